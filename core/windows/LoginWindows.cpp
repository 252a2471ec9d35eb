/*
 * Shows the login and first-administrator windows modally and hands back what was typed, or false
 * when the window was not confirmed.
 */
#include "LoginWindows.h"

#include "FormFirstAdministrator.h"
#include "FormLogin.h"
#include "MessageBox.h"
#include "ModalDialog.h"
#include "ProductInfo.h"

LoginWindows::LoginWindows() = default;

LoginWindows::~LoginWindows()
{
    // The login window has no parent, so it is deleted here; data() is null when it was already
    // unloaded, and deleting null does nothing.
    delete m_login.data();
}

bool LoginWindows::AskLogin(QString& login, QString& password)
{
    // Made on the first call, or made again after it was unloaded, which nulls the guarded
    // pointer.
    if (!m_login)
        m_login = new FormLogin();
    ModalDialog::Exec(m_login.data());
    if (!m_login->OK())
        return false;
    login = m_login->LoginText();
    password = m_login->PasswordText();
    return true;
}

void LoginWindows::RejectLogin()
{
    // The login window is passed as the box's parent.
    MessageBox::Show(QStringLiteral("Invalid login or password"), MessageBox::Buttons::Ok,
                     MessageBox::Icon::Exclamation, ProductInfo::Name, m_login.data());
    m_login->PrepareRetry();
}

bool LoginWindows::AskFirstAdministrator(QString& login, QString& password)
{
    FormFirstAdministrator form;
    ModalDialog::Exec(&form);
    if (!form.OK())
        return false;
    login = form.LoginText();
    password = form.PasswordText();
    return true;
}
