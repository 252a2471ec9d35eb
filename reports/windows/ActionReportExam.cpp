/*
 * Asks for a class and writes its exam results as a list report, with first name, surname and
 * score for each live student's exam.
 */
#include "ActionReportExam.h"

#include "Class.h"
#include "ClassViewerData.h"
#include "ModuleActionHelperClasses.h"
#include "ModuleListReport.h"
#include "SecurityManager.h"

#include <QWidget>

void ActionReportExam::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    // The chooser gets the widget carried in par as its owner, or no owner when par holds none.
    QWidget* owner = par.holds<QWidget*>() ? par.object<QWidget*>() : nullptr;
    const std::shared_ptr<Class> chosen =
        ModuleActionHelper::SelectClass(owner, ClassViewerData::Chooser, ClassViewerData::AllClasses, {});
    // No chosen class means no report.
    if (!chosen)
        return;
    // First name and surname are aliased to the field names the columns ask for; the score comes
    // from Exams.* under its own name.
    ModuleListReport::Write(QStringLiteral("select Students.firstname as firstname, Students.surname "
                                           "as surname, Exams.* "
                                           "from Exams inner join Students on (Students.id = "
                                           "Exams.idstudent and Students.deleted=false) "
                                           "where Exams.[deleted]=false and Exams.[idclass]=%1")
                                .arg(chosen->id()),
                            {{"First Name", "firstname"}, {"Surname", "surname"}, {"Exam Score", "score"}});
}
