/*
 * Gives the transcript action its command name; running it only reads a student pointer out of the
 * argument.
 */
#include "ActionPrintTranscript.h"

#include "ReportCommands.h"
#include "Student.h"

#include <memory>

QString ActionPrintTranscript::name() const
{
    return QLatin1String(ReportCommands::PrintTranscript);
}

void ActionPrintTranscript::setName(const QString&)
{
}

void ActionPrintTranscript::Execute(Variant par)
{
    par.object<std::shared_ptr<Student>>();
}
