#include "ModuleActionHelperClasses.h"

#include "ActionManager.h"
#include "Class.h"
#include "ClassViewerData.h"
#include "Command.h"
#include "Connection.h"
#include "ModuleActionHelper.h"

namespace {

void AppendTimes(ado::Command& command, const Class& record)
{
    command.AppendParameter(ado::ParameterType::Date, Variant::FromDate(record.TimeStart()));
    command.AppendParameter(ado::ParameterType::Date, Variant::FromDate(record.TimeEnd()));
}

}

namespace ModuleActionHelper {

void InsertClassTimes(const Class& record)
{
    ado::Command insert(GetConnection(), QStringLiteral("insert into CL01 ([cl01],[cl02],[cl03])values(?,?,?)"));
    insert.AppendParameter(ado::ParameterType::Numeric, record.id());
    AppendTimes(insert, record);
    insert.Execute();
}

void SaveClassTimes(const Class& record)
{
    ado::Command update(GetConnection(), QStringLiteral("update CL01 set [cl02]=?, [cl03]=? where [deleted]=false and [cl01]=")
                                             + QString::number(record.id()));
    AppendTimes(update, record);
    qint64 changed = 0;
    update.Execute(&changed);
    if (changed == 0)
        InsertClassTimes(record);
}

std::shared_ptr<Class> SelectClass(QObject* parent, qint32 mode, qint32 filter, const std::vector<qint32>& excludeClasses)
{
    auto request = std::make_shared<ClassViewerData>();
    request->Mode = mode;
    request->Filter = filter;
    request->parent = parent;
    request->ExcludeClasses = excludeClasses;
    ActionManager::instance().Execute(QStringLiteral("Select Class"), Variant::FromObject(request));
    return request->SelectedClass;
}

}
