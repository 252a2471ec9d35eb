/*
 * Opens each window of the case table, tabs from where its focus starts to one control, presses
 * Enter or the keypad's Enter, and compares the buttons whose clicked signal fired with the one
 * expected. A case either builds its dialog directly or triggers a main-form menu item, whose
 * dialog the fixture's queued callback handles while the menu's call is still running. A second
 * test answers the real two-step delete question from a timer, sending a fresh Enter to the first
 * box and repeated Enters to the second.
 */
#include "Appointment.h"
#include "FormAppointment.h"
#include "FormDescription.h"
#include "MainWindowFixture.h"
#include "ModuleStartWindows.h"
#include "ProgramStartWindows.h"
#include "ScopedSeam.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <map>

namespace {

// Enter pressed on a control of a window, reached from where the window opens with Tab: which
// button it presses, if any, and what else it does there.
struct EnterCase {
    const char* name;
    // menuItem names the main form's action that opens the dialog, used only when build is empty.
    const char* menuItem;
    std::function<QDialog*()> build;
    const char* control;
    // The single button expected to be clicked, or null when Enter must click none.
    const char* pressed;
    std::function<void(QDialog*)> alsoCheck = {};
};

QDialog* NewAppointment()
{
    auto* dialog = new FormAppointment();
    dialog->setAppointment(std::make_shared<Appointment>());
    return dialog;
}

const EnterCase Cases[] = {
    {"journal description OK", nullptr, [] { return new FormDescription(); }, "btnSelect", "btnSelect"},
    {"journal description Close", nullptr, [] { return new FormDescription(); }, "btnCancel", "btnCancel"},
    {"journal description box", nullptr, [] { return new FormDescription(); }, "txtDesc", nullptr,
     [](QDialog* dialog) {
         // Enter in the description's text box adds a line break and leaves the dialog open.
         EXPECT_TRUE(dialog->findChild<QPlainTextEdit*>("txtDesc")->toPlainText().contains('\n'));
         EXPECT_TRUE(dialog->isVisible());
     }},
    {"appointment Save", nullptr, NewAppointment, "btnSave", "btnSave"},
    {"appointment Close", nullptr, NewAppointment, "btnCancel", "btnCancel"},
    {"new class Close", "mnuClass", nullptr, "btnCancel", "btnCancel"},
    {"new class school code", "mnuClass", nullptr, "txtSchoolCode", nullptr,
     [](QDialog* dialog) {
         // Enter in the school code moves the focus on to the teacher field instead of closing.
         EXPECT_EQ(QApplication::focusWidget(), dialog->findChild<QWidget*>("txtTeacher"));
         EXPECT_TRUE(dialog->isVisible());
     }},
    {"database path Cancel", "mnuDbPath", nullptr, "btnCancel", "btnCancel"},
    {"class list Cancel", "mnuClassList", nullptr, "btnCancel", "btnCancel"},
    {"teacher editor Close", "mnuTeacher", nullptr, "btnCancel", "btnCancel"},
};

class EnterOnButtonsTest : public MainWindowFixture {
protected:
    EnterOnButtonsTest()
    {
        // Each test starts from an upgraded database with one account logged in.
        UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
        UpgradedDatabase::AddAccounts({{"head", "chief", {4}}});
        UpgradedDatabase::LogIn({"head", "chief", {4}});
    }

    // Shows the dialog, moves the focus with Tab from where it opens to the case's control, presses
    // Enter there (the keypad's, or the main one) and gives the names of the buttons that were pressed.
    static QStringList pressEnter(QDialog* dialog, const EnterCase& c, bool keypad)
    {
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        QWindow* keys = dialog->windowHandle();
        // Stops after 80 tabs, or when nothing has focus, so a control Tab never reaches fails the
        // check below instead of hanging.
        for (int tabs = 0; tabs < 80 && QApplication::focusWidget()
                           && QApplication::focusWidget()->objectName() != QLatin1String(c.control);
             ++tabs)
            QTest::keyClick(keys, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog->findChild<QWidget*>(QLatin1String(c.control)));
        // Spies are attached just before the key, so only clicks this Enter causes are counted.
        std::map<QString, std::unique_ptr<QSignalSpy>> clicks;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            clicks[button->objectName()] = std::make_unique<QSignalSpy>(button, &QPushButton::clicked);
        if (keypad)
            QTest::keyClick(keys, Qt::Key_Enter, Qt::KeypadModifier);
        else
            QTest::keyClick(keys, Qt::Key_Return);
        QStringList pressed;
        // A button clicked twice appears twice, so the one-name expectation also catches a double
        // press; names come out in the map's sorted order.
        for (const auto& [name, spy] : clicks) {
            for (qsizetype click = 0; click < spy->count(); ++click)
                pressed << name;
        }
        if (c.alsoCheck)
            c.alsoCheck(dialog);
        return pressed;
    }

    QStringList run(MainForm& form, const EnterCase& c, bool keypad)
    {
        // A built dialog is owned here and deleted on return; a menu's dialog is handled by the
        // queued callback, which presses Enter and rejects it so the trigger returns with pressed
        // filled.
        if (c.build) {
            const std::unique_ptr<QDialog> dialog(c.build());
            return pressEnter(dialog.get(), c, keypad);
        }
        QStringList pressed;
        dialogs.queue([&](QDialog* dialog) {
            pressed = pressEnter(dialog, c, keypad);
            dialog->reject();
        });
        item(form, c.menuItem)->trigger();
        return pressed;
    }

    // The program's own keyboard handling of every window, as at a real start.
    ProgramStartWindows windows{[] { return nullptr; }};
};

}

TEST_F(EnterOnButtonsTest, EnterOnAFocusedButtonPressesItAndInAFieldKeepsItsOwnMeaning)
{
    MainForm form;
    form.show();
    QCoreApplication::processEvents();
    for (const bool keypad : {false, true}) {
        SCOPED_TRACE(keypad ? "the keypad's Enter" : "Enter");
        for (const EnterCase& c : Cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(run(form, c, keypad), c.pressed ? QStringList{c.pressed} : QStringList{});
        }
    }
}

TEST_F(EnterOnButtonsTest, EnterHeldOnTheFirstDeleteQuestionLeavesTheSecondForItsOwnAnswer)
{
    // The questions are the real boxes, answered from the keyboard.
    const ScopedSeam<MessageBox::Answer(const MessageBox::Request&)> realBoxes(MessageBox::seam(), nullptr);
    // Sends a key press straight to the focused widget, repeated marking it as autorepeat, so a
    // held key is imitated without the keyboard.
    const auto enter = [](bool repeated) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeated);
        if (QWidget* focus = QApplication::focusWidget())
            QApplication::sendEvent(focus, &press);
    };
    const auto shownBox = [](const QString& prompt) -> QMessageBox* {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (box && box->isVisible() && box->text().startsWith(prompt))
                return box;
        }
        return nullptr;
    };
    bool firstAnswered = false;
    bool secondStillAsked = false;
    QTimer keys;
    keys.setInterval(10);
    // Polls every 10 ms because the questions are modal: this slot runs inside their event loops
    // and waits until the expected box is shown and active.
    QObject::connect(&keys, &QTimer::timeout, [&] {
        QMessageBox* box = shownBox(firstAnswered ? QStringLiteral("Are you sure?") : QStringLiteral("Do you want"));
        if (!box || !QTest::qWaitForWindowActive(box))
            return;
        if (!firstAnswered) {
            // The key goes down on the first question...
            firstAnswered = true;
            enter(false);
            return;
        }
        // ...and its repeats reach the second, which the first answer brought.
        keys.stop();
        for (int repeat = 0; repeat < 3; ++repeat)
            enter(true);
        secondStillAsked = box->isVisible();
        // Closing the second box with No makes ConfirmTwice return false, as the test expects.
        box->done(QMessageBox::No);
    });
    keys.start();
    EXPECT_FALSE(ModuleStart::ConfirmTwice(QStringLiteral("Do you want to delete 'Ann Lee' ?")));
    EXPECT_TRUE(firstAnswered);
    EXPECT_TRUE(secondStillAsked) << "the held key answered \"Are you sure?\"";
}
