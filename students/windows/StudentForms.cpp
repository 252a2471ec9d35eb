#include "StudentForms.h"

#include "Class.h"
#include "FormManager.h"
#include "FormMarksCert.h"
#include "FormPrintStudentID.h"
#include "FormStudent.h"
#include "ModalDialog.h"
#include "SecurityManager.h"
#include "Student.h"

#include <QPointer>

namespace {

// The one instance of each window; the close box deletes it, and the next opening creates it anew.
QPointer<FormStudent> card;
QPointer<FormMarksCert> marksDialog;

QWidget* OwnerOf(const Variant& value)
{
    return value.holds<QWidget*>() ? value.object<QWidget*>() : nullptr;
}

void OpenCard(const Variant& owner, const Variant& student, const Variant&, const Variant&)
{
    const bool newStudent = !student.holds<std::shared_ptr<Student>>();
    // A blank card stores a new student when saved, which only the office may do.
    if (newStudent)
        SecurityManager::instance().Demand(SecurityManager::Secretaries);
    if (!card)
        card = new FormStudent(OwnerOf(owner));
    card->setStudent(newStudent ? std::make_shared<Student>() : student.object<std::shared_ptr<Student>>());
    card->show();
    card->raise();
    card->activateWindow();
}

void OpenMarks(const Variant& student, const Variant& studentClass, const Variant& owner, const Variant&)
{
    if (!marksDialog)
        marksDialog = new FormMarksCert(OwnerOf(owner));
    marksDialog->Start(student.object<std::shared_ptr<Student>>(), studentClass.object<std::shared_ptr<Class>>(),
                       OwnerOf(owner), false);
}

// A new card each time, shown modally over the owner and gone when it closes.
void OpenIdCard(const Variant& student, const Variant& owner, const Variant&, const Variant&)
{
    FormPrintStudentID idCard(OwnerOf(owner));
    idCard.setStudent(student);
    ModalDialog::Exec(&idCard);
}

}

namespace StudentForms {

void Register()
{
    FormManager::instance().RegisterForm(QStringLiteral("FormStudent"), OpenCard);
    FormManager::instance().RegisterForm(QStringLiteral("FormMarksCert"), OpenMarks);
    FormManager::instance().RegisterForm(QStringLiteral("FormPrintStudentID"), OpenIdCard);
}

}
