/*
 * Runs the interface-language command: it shows the chooser modally over the window passed in,
 * stores a confirmed choice in the settings, has the settings file checked, and tells the user the
 * change applies after a restart.
 */
#include "ActionUiLanguage.h"

#include "FormSelectUiLanguage.h"
#include "MessageBox.h"
#include "ModalDialog.h"
#include "ProductInfo.h"
#include "SecurityManager.h"
#include "Settings.h"
#include "SettingsFile.h"

#include <memory>

QString ActionUiLanguage::name() const
{
    return QStringLiteral("ActionUiLanguage");
}

void ActionUiLanguage::setName(const QString&)
{
}

void ActionUiLanguage::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    auto* owner = par.object<QWidget*>();
    const auto chooser = std::make_unique<FormSelectUiLanguage>(owner);
    ModalDialog::Exec(chooser.get());
    // Cancel, or OK with no language selected, leaves the stored language untouched and shows no
    // message.
    if (!chooser->OK())
        return;
    Settings::instance().setLanguageUsed(chooser->NewLanguage());
    SettingsFile::CheckStored();
    MessageBox::Show(QStringLiteral("New settings will take place after restarting the application"),
                     MessageBox::Buttons::Ok, MessageBox::Icon::Information, ProductInfo::Name, owner);
}
