/*
 * Builds the login window: two labelled boxes, the password one hidden, with Login as the default
 * button. Login sets m_ok and closes the window. Cancel and the close button go through reject,
 * which clears m_ok. An event filter on both boxes selects their text when the focus comes from
 * another control of the window. After construction, ApplyLanguage hands the controls to
 * ModuleStart::ApplyLanguageLayout and replaces each shown text with the one looked up in the
 * login texts, passing the built-in text as the default.
 */
#include "FormLogin.h"

#include "FocusChange.h"
#include "LanguageTexts.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 140;

QLineEdit* makeBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(FormLogin::MaxLength);
    return box;
}

}

FormLogin::FormLogin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      labLogin(new QLabel(QStringLiteral("Login"), this)),
      txtLogin(makeBox(this, QStringLiteral("txtLogin"))),
      labPassword(new QLabel(QStringLiteral("Password"), this)),
      txtPassword(makeBox(this, QStringLiteral("txtPassword"))),
      btnLogin(new QPushButton(QStringLiteral("Login"), this)),
      btnCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("FormLogin"));
    setWindowTitle(QStringLiteral("Login"));
    setProperty("HelpContextID", HelpTopic);
    labLogin->setObjectName(QStringLiteral("labLogin"));
    labPassword->setObjectName(QStringLiteral("labPassword"));
    labLogin->setBuddy(txtLogin);
    labPassword->setBuddy(txtPassword);
    txtPassword->setEchoMode(QLineEdit::Password);
    btnLogin->setObjectName(QStringLiteral("btnLogin"));
    btnLogin->setDefault(true);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* fields = new QGridLayout();
    fields->addWidget(labLogin, 0, 0);
    fields->addWidget(txtLogin, 0, 1);
    fields->addWidget(labPassword, 1, 0);
    fields->addWidget(txtPassword, 1, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btnLogin);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Routes the boxes' focus events through eventFilter below, which never stops them.
    txtLogin->installEventFilter(this);
    txtPassword->installEventFilter(this);
    // Only this button sets m_ok; Enter reaches it too, as it is the default button.
    connect(btnLogin, &QPushButton::clicked, this, [this] {
        m_ok = true;
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &FormLogin::reject);

    // Runs last, after every child exists, so findChildren sees all the controls and each lookup
    // gets the built-in text as its default.
    ApplyLanguage();
}

QString FormLogin::LoginText() const
{
    return txtLogin->text();
}

QString FormLogin::PasswordText() const
{
    return txtPassword->text();
}

void FormLogin::PrepareRetry()
{
    // The login is kept, so only the password has to be typed again.
    txtPassword->clear();
    txtPassword->setFocus();
}

void FormLogin::reject()
{
    // Cleared here and not only at construction, so a window shown again after a Login press
    // reports false when it is then closed.
    m_ok = false;
    QDialog::reject();
}

bool FormLogin::eventFilter(QObject* watched, QEvent* event)
{
    // A box entered by a click selects its whole text once the click has placed the cursor. Coming
    // back from another window or a context menu is no entering: what is typed there goes on.
    if (event->type() == QEvent::FocusIn && FocusChange::IsBetweenControls(*static_cast<QFocusEvent*>(event))) {
        // Run at once, the selection would be undone by the click that sets the cursor. The zero
        // timer runs it after the pending events, and because it is tied to the box it is dropped
        // if the box is gone.
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    // Returns the base result, so the boxes still get every event.
    return QDialog::eventFilter(watched, event);
}

void FormLogin::ApplyLanguage()
{
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(), this);
    const LanguageTexts texts = LanguageTexts::ForWindow(QStringLiteral("login"));
    const QString form = QStringLiteral("Form");
    setWindowTitle(texts.Text(form, QStringLiteral("title"), windowTitle()));
    labLogin->setText(texts.Text(form, QStringLiteral("lab_login"), labLogin->text()));
    labPassword->setText(texts.Text(form, QStringLiteral("lab_password"), labPassword->text()));
    btnLogin->setText(texts.Text(form, QStringLiteral("btn_login"), btnLogin->text()));
    btnCancel->setText(texts.Text(form, QStringLiteral("btn_cancel"), btnCancel->text()));
}
