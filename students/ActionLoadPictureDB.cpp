/*
 * Reads the [picture] column of the Students row with the set id into the caller's holder, after
 * the Secretaries demand; a Null column clears the holder, and the first row of the result is the
 * one read.
 */
#include "ActionLoadPictureDB.h"

#include "Command.h"
#include "ModuleActionHelper.h"
#include "PictureHolder.h"
#include "RecordSetWrapper.h"
#include "SecurityManager.h"

void ActionLoadPictureDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const auto holder = par.object<std::shared_ptr<PictureHolder>>();
    ado::Command command(ModuleActionHelper::GetConnection(), QStringLiteral("select [picture] from Students where [id]=?"));
    command.AppendParameter(ado::ParameterType::Numeric, m_studentId);
    RecordSetWrapper result(command.Execute());
    if (result.Bof() || result.Eof())
        return;
    result.MoveFirst();
    const std::optional<Variant> picture = result.ValueObj(QStringLiteral("picture"));
    if (picture)
        holder->picture = picture->toBytes();
    else
        holder->picture.reset();
}
