/*
 * Writes a class's times of day to table CL01, keyed by the class id in column cl01, and asks for
 * a class through the "Select Class" action. Start and end times go in cl02 and cl03.
 */
#include "ModuleActionHelperClasses.h"

#include "ActionManager.h"
#include "Class.h"
#include "ClassViewerData.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "RowStatements.h"

namespace {

ado::ColumnValues times(const Class& record)
{
    return {{QStringLiteral("cl02"), ado::ParameterType::Date, Variant::FromDate(record.TimeStart())},
            {QStringLiteral("cl03"), ado::ParameterType::Date, Variant::FromDate(record.TimeEnd())}};
}

ado::ColumnValues classKey(const Class& record)
{
    return {{QStringLiteral("cl01"), ado::ParameterType::Numeric, record.id()}};
}

}

namespace ModuleActionHelper {

void InsertClassTimes(const Class& record)
{
    ado::ColumnValues row = classKey(record);
    const ado::ColumnValues values = times(record);
    // The row is the key followed by the times, so the insert writes cl01, cl02 and cl03.
    row.insert(row.end(), values.begin(), values.end());
    ado::RowStatements::Insert(GetConnection(), QStringLiteral("CL01"), row);
}

void SaveClassTimes(const Class& record)
{
    // Only a live CL01 row of the class is updated; a class without one gets a new row.
    ado::RowStatements::UpdateElseInsert(GetConnection(), QStringLiteral("CL01"), times(record), classKey(record),
                                         QStringLiteral("[deleted]=false"));
}

std::shared_ptr<Class> SelectClass(QObject* parent, qint32 mode, qint32 filter, const std::vector<qint32>& excludeClasses)
{
    auto request = std::make_shared<ClassViewerData>();
    request->Mode = mode;
    request->Filter = filter;
    request->parent = parent;
    request->ExcludeClasses = excludeClasses;
    // The action receives this same request object, and the choice is read back from it after
    // Execute returns.
    ActionManager::instance().Execute(QStringLiteral("Select Class"), Variant::FromObject(request));
    return request->SelectedClass;
}

}
