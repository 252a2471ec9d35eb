/*
 * A dialog with one text box that adds a nationality. OK with a non-blank name asks
 * ModuleNationalities::Add to store the name and keeps the returned id. A blank name, an existing
 * name and Cancel all go through reject, which clears m_ok, so the opener finds OK false and
 * should ignore id.
 */
#include "FormNewNationality.h"

#include "DialogLayout.h"
#include "HandledConnection.h"
#include "LanguageTexts.h"
#include "MessageBox.h"
#include "ModuleNationalities.h"
#include "ModuleStartWindows.h"
#include "ProductInfo.h"
#include "ValidatorTextbox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 250;
constexpr qint32 NameLength = 20;

}

FormNewNationality::FormNewNationality(QWidget* owner)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      txtNationality(new QLineEdit(this)),
      btnSelect(DialogLayout::Button(this, QStringLiteral("btnSelect"), QStringLiteral("&OK"))),
      btnCancel(DialogLayout::Button(this, QStringLiteral("btnCancel"), QStringLiteral("&Cancel")))
{
    setObjectName(QStringLiteral("FormNewNationality"));
    setWindowTitle(QStringLiteral("Add New Nationality"));
    setProperty("HelpContextID", HelpTopic);
    txtNationality->setObjectName(QStringLiteral("txtNationality"));
    txtNationality->setMinimumWidth(240);
    auto* validator = new ValidatorTextbox(txtNationality);
    // Typing is limited to 20 characters.
    validator->setMaxLen(NameLength);
    validator->setControl(TextBox(txtNationality));
    btnSelect->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtNationality);
    layout->addLayout(DialogLayout::ButtonRow({btnSelect, btnCancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The dialog's texts in the student card's language file.
    const LanguageTexts texts = LanguageTexts::ForWindow(QStringLiteral("student"));
    const QString section = QStringLiteral("Nationality");
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(Qt::FindDirectChildrenOnly), this);
    setWindowTitle(texts.Text(section, QStringLiteral("title"), windowTitle()));
    btnSelect->setText(texts.Text(section, QStringLiteral("ok"), btnSelect->text()));
    btnCancel->setText(texts.Text(section, QStringLiteral("cancel"), btnCancel->text()));

    ConnectHandled(btnSelect, &QPushButton::clicked, this, &FormNewNationality::Select);
    connect(btnCancel, &QPushButton::clicked, this, &FormNewNationality::reject);
}

void FormNewNationality::reject()
{
    // Escape and the title bar's close button also call this override, so every way of leaving
    // without a stored name reports not OK.
    m_ok = false;
    QDialog::reject();
}

// A failure leaves the dialog open with the name typed, so that it can be tried again.
void FormNewNationality::Select()
{
    // A name of only spaces is treated like Cancel. A non-blank name is passed to Add untrimmed.
    if (txtNationality->text().trimmed().isEmpty()) {
        reject();
        return;
    }
    const std::optional<qint32> added = ModuleNationalities::Add(txtNationality->text());
    // An empty result means the name is listed already.
    if (!added) {
        MessageBox::Show(QStringLiteral("The specified nationality exists"), MessageBox::Buttons::Ok,
                         MessageBox::Icon::Information, ProductInfo::Name, this);
        reject();
        return;
    }
    // The id is set before accept so that the opener can read it once the dialog has ended.
    m_id = *added;
    m_ok = true;
    accept();
}
