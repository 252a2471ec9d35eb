/*
 * Adds, loads and saves the four initial-score columns of a student's row in Students. Each score
 * is read through ShortInteger and written as an integer. A save is skipped unless the scores were
 * loaded first, so a student whose scores were never read does not blank the stored ones.
 */
#include "ModuleInitialScores.h"

#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleSchema.h"
#include "ModuleStudentStorage.h"
#include "RecordSetWrapper.h"
#include "Student.h"

using ado::ParameterType;
using ModuleStudentStorage::ShortInteger;

namespace ModuleInitialScores {

void EnsureScoreColumns()
{
    // A single probe covers all four columns, so they are added together.
    ModuleSchema::Ensure("select lscore,gscore,rscore,vscore from students",
                         ModuleSchema::AddColumns("Students", {"lscore INTEGER", "gscore INTEGER", "rscore INTEGER",
                                                               "vscore INTEGER"}));
}


void LoadScores(Student& student)
{
    RecordSetWrapper row(ModuleActionHelper::GetConnection().Execute(
        QStringLiteral("select lscore,gscore,rscore,vscore from students where deleted=false and id = %1").arg(student.id())));
    if (!row.Ready())
        return;
    // Columns are looked up by name, so the order of the select list does not matter here.
    student.setScoreListening(ShortInteger(row.Value(QStringLiteral("lscore"))));
    student.setScoreGrammar(ShortInteger(row.Value(QStringLiteral("gscore"))));
    student.setScoreReading(ShortInteger(row.Value(QStringLiteral("rscore"))));
    student.setScoreVacabulary(ShortInteger(row.Value(QStringLiteral("vscore"))));
}

void SaveScores(Student& student)
{
    if (!student.ScoresLoaded())
        return;
    ModuleStudentStorage::UpdateLiveRows(
        QStringLiteral("Students"),
        {{QStringLiteral("lscore"), ParameterType::Integer, student.ScoreListening()},
         {QStringLiteral("gscore"), ParameterType::Integer, student.ScoreGrammar()},
         {QStringLiteral("rscore"), ParameterType::Integer, student.ScoreReading()},
         {QStringLiteral("vscore"), ParameterType::Integer, student.ScoreVacabulary()}},
        {{QStringLiteral("id"), ParameterType::Integer, student.id()}});
}

}
