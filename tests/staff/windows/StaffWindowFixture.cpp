/*
 * Implements the staff window fixture's helpers. The constructor registers the staff window
 * commands, and the destructor puts the default locale back to C so that a locale chosen by one
 * test does not carry into the next. The type and click helpers find a widget by object name and
 * drive it through QTest.
 */
#include "StaffWindowFixture.h"

#include "ActionManager.h"
#include "Settings.h"
#include "StaffWindows.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QTest>

StaffWindowFixture::StaffWindowFixture()
{
    RegisterCommands(StaffWindows::Commands());
}

StaffWindowFixture::~StaffWindowFixture()
{
    QLocale::setDefault(QLocale::c());
}

void StaffWindowFixture::type(QWidget* window, const char* box, const QString& text)
{
    auto* named = control<QWidget>(window, box);
    ASSERT_NE(named, nullptr);
    auto* edit = qobject_cast<QLineEdit*>(named);
    // A named digits box can wrap its line edit, so when the named widget is not a QLineEdit
    // itself, its first QLineEdit child is typed into.
    if (!edit)
        edit = named->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr) << box;
    edit->setFocus();
    edit->selectAll();
    // Selecting all and deleting first means the text replaces what the box held rather than being
    // added to it.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    // A synthetic focus-out event makes the box act as if the user tabbed away, because typing
    // alone never moves the focus.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &leave);
}

void StaffWindowFixture::click(QWidget* window, const char* button)
{
    auto* push = control<QAbstractButton>(window, button);
    ASSERT_NE(push, nullptr);
    QTest::mouseClick(push, Qt::LeftButton);
}

void StaffWindowFixture::useLanguageFile(const QString& name, const QString& language) const
{
    // QFile::copy returns false when the target already exists, so a test can use each language
    // file only once per program folder.
    EXPECT_TRUE(QFile::copy(QStringLiteral(LANGUAGE_FILES "/") + name, filePath(QStringLiteral("lang/") + name)));
    Settings::instance().setLanguageUsed(language);
}
