#include "ActionEditStudent.h"

#include "ActionManager.h"
#include "ActionUpdateStudentDB.h"
#include "AppError.h"
#include "FormStudent.h"
#include "ModalDialog.h"
#include "SecurityManager.h"
#include "Student.h"

namespace {

AppError ObjectRequired()
{
    return AppError(AppError::ObjectRequired, QStringLiteral("ActionEditStudent"), QStringLiteral("Object required"));
}

}

void ActionEditStudent::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    if (!m_student)
        throw ObjectRequired();
    auto card = std::make_unique<FormStudent>(par.holds<QWidget*>() ? par.object<QWidget*>() : nullptr);
    // This card is unloaded here, not by its close box, so that it is still there to read after it closes.
    card->setAttribute(Qt::WA_DeleteOnClose, false);
    card->setStudent(m_student);
    ModalDialog::Exec(card.get());
    if (!card->OK())
        return;
    // The card's Save has stored the student already, through the same road with the same parts:
    // this update claims the version that save stored and writes the same values again.
    auto* update = dynamic_cast<ActionUpdateStudentDB*>(ActionManager::instance().action(QStringLiteral("Old Student DB")));
    if (!update)
        throw ObjectRequired();
    // The card saved its own copy; the command's student takes the saved state.
    *m_student = *card->Student();
    update->setOldStudent(m_student);
    update->Execute(Variant::FromObject(m_student));
}

Variant ActionEditStudent::Student() const
{
    return Variant::FromObject(m_student);
}

void ActionEditStudent::setStudent(Variant student)
{
    m_student = student.object<std::shared_ptr<::Student>>();
}
