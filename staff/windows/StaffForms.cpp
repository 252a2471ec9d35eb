#include "StaffForms.h"

#include "FormManager.h"
#include "FormProntEmploeeID.h"
#include "ModalDialog.h"
#include "Variant.h"

namespace {

// A new card each time, shown modally over the owner and gone when it closes.
void OpenIdCard(const Variant& person, const Variant& owner, const Variant&, const Variant&)
{
    FormProntEmploeeID idCard(owner.holds<QWidget*>() ? owner.object<QWidget*>() : nullptr);
    idCard.setTeacher(person);
    ModalDialog::Exec(&idCard);
}

}

namespace StaffForms {

void Register()
{
    FormManager::instance().RegisterForm(QStringLiteral("FormProntEmploeeID"), OpenIdCard);
}

}
