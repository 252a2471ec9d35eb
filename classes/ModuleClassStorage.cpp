#include "ModuleClassStorage.h"

#include "AppError.h"
#include "Class.h"
#include "Command.h"

namespace ModuleClassStorage {

void CheckBeforeSave(const Class& record)
{
    const QString source = QStringLiteral("ModuleClassStorage");
    if (record.DateStart() > record.DateEnd())
        throw AppError(AppError::UserMessage, source, QStringLiteral("End date can't be less than start date."));
    if (record.level().isEmpty() && record.SchoolCode().isEmpty() && record.CollegeCode().isEmpty())
        throw AppError(AppError::UserMessage, source,
                       QStringLiteral("Not enough information.\nEnter 'Level', 'School Code' and 'College Code'."));
}

void AppendColumnParameters(ado::Command& command, const Class& record)
{
    using ado::ParameterType;
    command.AppendParameter(ParameterType::Text, record.level());
    command.AppendParameter(ParameterType::Text, record.CollegeCode());
    command.AppendParameter(ParameterType::Text, record.SchoolCode());
    command.AppendParameter(ParameterType::Date, Variant::FromDate(record.DateStart()));
    command.AppendParameter(ParameterType::Date, Variant::FromDate(record.DateEnd()));
    command.AppendParameter(ParameterType::Numeric, record.TeacherID());
    command.AppendParameter(ParameterType::Text, record.Days());
}

}
