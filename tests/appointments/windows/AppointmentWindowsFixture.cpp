/*
 * Logs in a teacher account over the appointment database and gives window tests small input
 * helpers. The helpers write language files beside the program, read the shipped ones, type text
 * one character at a time, find a line box by object name and send a focus-out.
 */
#include "AppointmentWindowsFixture.h"

#include "PhoneCtrl.h"
#include "ScriptedLogin.h"
#include "SecurityManager.h"
#include "Settings.h"
#include "TestAccounts.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

AppointmentWindowsFixture::AppointmentWindowsFixture()
{
    // The account rows are written before the login so that the scripted login finds a teacher
    // with this password.
    for (const QString& statement : TestAccounts::Table({{"teacher", "secret", {SecurityManager::Teachers}}}))
        execute(statement);
    EXPECT_TRUE(ScriptedLogin::LogIn("teacher", "secret"));
}

void AppointmentWindowsFixture::useLanguage(const QString& language,
                                            const std::vector<std::pair<QString, QString>>& files) const
{
    for (const auto& [name, text] : files) {
        QFile file(filePath(QStringLiteral("lang/") + name));
        // ASSERT_TRUE in a void helper returns from the helper on failure, so later files are not
        // written and the language is left unchanged.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    Settings::instance().setLanguageUsed(language);
}

QString AppointmentWindowsFixture::shippedFile(const QString& name)
{
    // The directory comes from the LANGUAGE_FILES macro; a file that will not open reads as empty
    // text, and its name goes into the failure message.
    QFile file(QStringLiteral(LANGUAGE_FILES "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

void AppointmentWindowsFixture::type(QWidget* box, const QString& text)
{
    // Each character is sent as a separate click with Key_unknown and the character as the event
    // text, so the box gets the text itself and not a key code.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

QLineEdit* AppointmentWindowsFixture::lineBox(QWidget* window, const QString& name)
{
    QWidget* found = window->findChild<QWidget*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    // A PhoneCtrl is a composite, so its inner QLineEdit is returned; otherwise the result is null
    // when the name is missing or the widget is not a QLineEdit.
    if (auto* phone = qobject_cast<PhoneCtrl*>(found))
        return phone->findChild<QLineEdit*>();
    return qobject_cast<QLineEdit*>(found);
}

void AppointmentWindowsFixture::leave(QWidget* box)
{
    // Sending the event straight to the box runs its leave handling without moving real focus.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &focusOut);
}
