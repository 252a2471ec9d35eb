/*
 * Builds the new-account dialog: a login box and two hidden password boxes, each watched as typed
 * against its own length limit, with Save and Close buttons. Save runs through a handled
 * connection, checks the password pair and only then closes with m_ok set. The user list reads
 * LoginText and PasswordText afterwards.
 */
#include "FormNewUser.h"

#include "DialogLayout.h"
#include "FormLogin.h"
#include "HandledConnection.h"
#include "NewPassword.h"
#include "ValidatorTextbox.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Source = QStringLiteral("FormNewUser");
constexpr int HelpTopic = 160;
// Logins take at most 10 characters. Passwords take FormLogin::MaxLength, so a new password can
// always be typed at login.
constexpr qint32 LoginLength = 10;

QLineEdit* makeBox(QWidget* parent, const QString& name, qint32 maxLength, bool hidden)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (hidden)
        box->setEchoMode(QLineEdit::Password);
    ValidatorTextbox::WatchAsTyped(box, maxLength);
    return box;
}

}

FormNewUser::FormNewUser(QWidget* owner)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      txtLogin(makeBox(this, QStringLiteral("txtLogin"), LoginLength, false)),
      txtPwd(makeBox(this, QStringLiteral("txtPwd"), FormLogin::MaxLength, true)),
      txtConfirmPwd(makeBox(this, QStringLiteral("txtConfirmPwd"), FormLogin::MaxLength, true)),
      btnSave(DialogLayout::SaveButton(this)),
      btnCancel(DialogLayout::CloseButton(this))
{
    setObjectName(QStringLiteral("FormNewUser"));
    setWindowTitle(QStringLiteral("New User"));
    setProperty("HelpContextID", HelpTopic);

    auto* fields = new QFormLayout();
    fields->addRow(QStringLiteral("Login"), txtLogin);
    fields->addRow(QStringLiteral("Password"), txtPwd);
    fields->addRow(QStringLiteral("Confirm password"), txtConfirmPwd);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(DialogLayout::ButtonRow({btnSave, btnCancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ConnectHandled(btnSave, &QPushButton::clicked, this, &FormNewUser::Save);
    connect(btnCancel, &QPushButton::clicked, this, &FormNewUser::reject);
}

QString FormNewUser::LoginText() const
{
    return txtLogin->text();
}

QString FormNewUser::PasswordText() const
{
    return txtPwd->text();
}

void FormNewUser::reject()
{
    // Cleared on every close other than Save, so the user list adds nothing.
    m_ok = false;
    QDialog::reject();
}

void FormNewUser::Save()
{
    // When Check raises, m_ok and accept are skipped, so the dialog stays open with what was
    // typed.
    NewPassword::Check(txtPwd->text(), txtConfirmPwd->text(), Source);
    m_ok = true;
    accept();
}
