/*
 * Builds the first-administrator window: a note, a login box and two hidden password boxes, with
 * OK and Cancel. OK runs Save through a handled connection, which checks the password pair and
 * only then closes with m_ok set. The caller reads LoginText and PasswordText afterwards. Cancel
 * and the close button leave m_ok false.
 */
#include "FormFirstAdministrator.h"

#include "FormLogin.h"
#include "HandledConnection.h"
#include "NewPassword.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Source = QStringLiteral("FormFirstAdministrator");

// Every box takes FormLogin::MaxLength characters, so a password set here can always be typed in
// the login window.
QLineEdit* makeBox(QWidget* parent, const QString& name, QLineEdit::EchoMode echo)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(FormLogin::MaxLength);
    box->setEchoMode(echo);
    return box;
}

}

FormFirstAdministrator::FormFirstAdministrator(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      txtLogin(makeBox(this, QStringLiteral("txtLogin"), QLineEdit::Normal)),
      txtPassword(makeBox(this, QStringLiteral("txtPassword"), QLineEdit::Password)),
      txtConfirmPassword(makeBox(this, QStringLiteral("txtConfirmPassword"), QLineEdit::Password)),
      btnSave(new QPushButton(QStringLiteral("OK"), this)),
      btnCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("FormFirstAdministrator"));
    setWindowTitle(QStringLiteral("First Administrator"));
    btnSave->setObjectName(QStringLiteral("btnSave"));
    // Enter in any box presses OK.
    btnSave->setDefault(true);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* note = new QLabel(
        QStringLiteral("No user account exists yet. Enter the login and password of the first administrator."),
        this);
    note->setWordWrap(true);
    auto* fields = new QFormLayout();
    fields->addRow(QStringLiteral("Login"), txtLogin);
    fields->addRow(QStringLiteral("Password"), txtPassword);
    fields->addRow(QStringLiteral("Confirm password"), txtConfirmPassword);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ConnectHandled(btnSave, &QPushButton::clicked, this, &FormFirstAdministrator::Save);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString FormFirstAdministrator::LoginText() const
{
    return txtLogin->text();
}

QString FormFirstAdministrator::PasswordText() const
{
    return txtPassword->text();
}

void FormFirstAdministrator::Save()
{
    // When Check raises, m_ok and accept are never reached, so the window stays open with what was
    // typed.
    NewPassword::Check(txtPassword->text(), txtConfirmPassword->text(), Source);
    m_ok = true;
    accept();
}
