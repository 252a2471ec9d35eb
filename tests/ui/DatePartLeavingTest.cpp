#include "AnotherWindow.h"
#include "DatePicker.h"
#include "KeyStrokes.h"
#include "MessageBoxRecorder.h"
#include "ScopedDefaultLocale.h"
#include "WindowFixture.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QMenu>
#include <QVBoxLayout>

namespace {

using KeyStrokes::Escape;
using KeyStrokes::Tab;

// The ways a user leaves a window while a date is half typed in it.
enum class Leave { AnotherWindow, Popup, Minimised, Closed, Rejected, Hidden };

const char* Name(Leave leave)
{
    switch (leave) {
    case Leave::AnotherWindow:
        return "another window activated";
    case Leave::Popup:
        return "a popup";
    case Leave::Minimised:
        return "the window minimised";
    case Leave::Closed:
        return "the window closed";
    case Leave::Rejected:
        return "the window rejected";
    case Leave::Hidden:
        return "the window hidden";
    }
    return "";
}

// A box as the program's windows make them, under a system locale.
struct Box {
    const char* name;
    QLocale system;
    // The display format; the system's own short date (or time) when empty.
    QString format;
    bool time;
};

// What is typed before leaving, and what finishes it on coming back.
struct State {
    const char* name;
    QStringList typed;
    QStringList finish;
    // The date or time stored after the finish, from the box showing 3 Feb 2001 at 08:00.
    QDateTime stored;
    // The typing is held as no date while the user is away.
    bool pending;
};

const QDateTime Shown(QDate(2001, 2, 3), QTime(8, 0));

// A dialog holding a box between two text boxes, the active window the user types into.
class DatePartLeavingTest : public WindowFixture {
protected:
    QDateTimeEdit* open(const Box& box)
    {
        dialog = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(dialog.get());
        before = new QLineEdit(dialog.get());
        layout->addWidget(before);
        QDateTimeEdit* picker = nullptr;
        if (box.time) {
            picker = new QDateTimeEdit(dialog.get());
            const QString format = box.format.isEmpty() ? QLocale().timeFormat(QLocale::ShortFormat) : box.format;
            DatePicker::SetUpTime(picker, format);
        } else {
            auto* datePicker = new QDateEdit(dialog.get());
            DatePicker::SetUp(datePicker, box.format);
            picker = datePicker;
        }
        picker->setDateTime(Shown);
        layout->addWidget(picker);
        after = new QLineEdit(dialog.get());
        layout->addWidget(after);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), picker);
        return picker;
    }

    // Leaves the dialog and comes back to it as the user does: the window is shown again where it
    // was closed or hidden.
    void leaveAndComeBack(Leave leave, QDateTimeEdit* picker, const State& state, const QString& typedText)
    {
        switch (leave) {
        case Leave::AnotherWindow:
            VisitAnotherWindow(dialog.get(), [&] { expectKept(picker, state, typedText, "while another window is active"); });
            break;
        case Leave::Popup: {
            QMenu menu(dialog.get());
            menu.addAction(QStringLiteral("Copy"));
            menu.popup(picker->mapToGlobal(QPoint(0, picker->height())));
            EXPECT_EQ(QApplication::activePopupWidget(), &menu);
            expectKept(picker, state, typedText, "while a popup is open");
            menu.close();
            break;
        }
        case Leave::Minimised:
            dialog->showMinimized();
            QApplication::setActiveWindow(nullptr);
            expectKept(picker, state, typedText, "while the window is minimised");
            dialog->showNormal();
            QApplication::setActiveWindow(dialog.get());
            break;
        case Leave::Closed:
            dialog->close();
            break;
        case Leave::Rejected:
            dialog->reject();
            break;
        case Leave::Hidden:
            dialog->hide();
            break;
        }
        if (!dialog->isVisible()) {
            expectDropped(picker, state);
            dialog->show();
            QApplication::setActiveWindow(dialog.get());
        }
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    // A window the program closed or hid holds nothing of the typing while it is away: finishing
    // its boxes stores nothing, and no box is marked.
    void expectDropped(QDateTimeEdit* picker, const State& state)
    {
        const QColor normal = dialog->palette().color(QPalette::Base);
        DatePicker::FinishTyping(dialog.get());
        EXPECT_EQ(picker->dateTime(), state.pending ? Shown : state.stored) << "the hidden window kept what was typed";
        EXPECT_EQ(picker->palette().color(QPalette::Base), normal) << "the hidden window kept its box marked";
    }

    void expectKept(QDateTimeEdit* picker, const State& state, const QString& typedText, const char* when)
    {
        EXPECT_EQ(picker->text(), typedText) << "the box goes on showing what is typed " << when;
        if (state.pending)
            EXPECT_EQ(picker->dateTime(), Shown) << "nothing is stored " << when;
    }

    std::unique_ptr<QDialog> dialog;
    QLineEdit* before = nullptr;
    QLineEdit* after = nullptr;
};

}

// A date or time half typed, whole or refused, in boxes whose parts have two digits, under the
// system locales whose short dates have them: leaving the window, whichever way, neither ends the
// program nor stores what the user did not finish. Back from another window or a popup, the user
// finds what was typed and goes on with it; a window closed, rejected or hidden drops it, and
// shows again with the date it stores.
TEST_F(DatePartLeavingTest, LeavingTheWindowWhateverIsTypedEndsNothingTheUserDidNotFinish)
{
    MessageBoxRecorder boxes;
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    const QLocale german(QLocale::German, QLocale::Germany);
    const Box boxesToType[] = {
        {"the short date", british, QString(), false},
        {"the short date", german, QString(), false},
        {"the appointment's date", british, QStringLiteral("dd MMM yyyy"), false},
        {"the appointment's time", german, QStringLiteral("HH:mm"), true},
        {"the class dialog's time", british, QString(), true},
        {"the class dialog's time", german, QString(), true},
    };
    const State dateStates[] = {
        {"one digit", {"1"}, {Tab, Tab, Tab}, {{2001, 2, 1}, {8, 0}}, true},
        {"a whole part", {"14"}, {Tab, Tab, Tab}, {{2001, 2, 14}, {8, 0}}, true},
        {"a whole date", {"14", Tab, "3", Tab, "2027"}, {Tab}, {{2027, 3, 14}, {8, 0}}, false},
        {"a refused date", {"31", Tab, "4", Tab, "2027"}, {Escape, Tab}, Shown, true},
    };
    const State timeStates[] = {
        {"one digit", {"1"}, {Tab, Tab}, {{2001, 2, 3}, {1, 0}}, true},
        {"a whole part", {"19"}, {Tab, Tab}, {{2001, 2, 3}, {19, 0}}, true},
        {"a whole time", {"19", Tab, "30"}, {Tab}, {{2001, 2, 3}, {19, 30}}, false},
    };
    for (const Box& box : boxesToType) {
        const ScopedDefaultLocale system(box.system);
        for (const Leave leave : {Leave::AnotherWindow, Leave::Popup, Leave::Minimised, Leave::Closed, Leave::Rejected, Leave::Hidden}) {
            const auto* first = box.time ? std::begin(timeStates) : std::begin(dateStates);
            const auto* last = box.time ? std::end(timeStates) : std::end(dateStates);
            for (const State* state = first; state != last; ++state) {
                SCOPED_TRACE(QStringLiteral("%1 under %2, %3, %4")
                                 .arg(box.name, box.system.name(), state->name, Name(leave))
                                 .toStdString());
                QDateTimeEdit* picker = open(box);
                const QColor normal = picker->palette().color(QPalette::Base);
                KeyStrokes::Press(state->typed);
                const QString typedText = picker->text();
                leaveAndComeBack(leave, picker, *state, typedText);
                const bool goesOn = leave == Leave::AnotherWindow || leave == Leave::Popup || leave == Leave::Minimised;
                if (goesOn) {
                    EXPECT_EQ(QApplication::focusWidget(), picker);
                    EXPECT_EQ(picker->text(), typedText) << "the typing goes on";
                    if (state->pending)
                        EXPECT_EQ(picker->dateTime(), Shown) << "nothing was stored while the user was away";
                } else {
                    EXPECT_EQ(picker->dateTime(), state->pending ? Shown : state->stored) << "only a finished date is kept";
                    EXPECT_EQ(picker->text(), QLocale().toString(picker->dateTime(), picker->displayFormat()));
                    EXPECT_EQ(picker->palette().color(QPalette::Base), normal) << "no mark is left on the box";
                    // The user types it anew, and nothing of the dropped typing gets in the way.
                    picker->setDateTime(Shown);
                    before->setFocus(Qt::OtherFocusReason);
                    QTest::keyClick(before, Qt::Key_Tab);
                    ASSERT_EQ(QApplication::focusWidget(), picker);
                    KeyStrokes::Press(state->typed);
                }
                KeyStrokes::Press(state->finish);
                EXPECT_EQ(picker->dateTime(), state->stored);
                EXPECT_EQ(picker->text(), QLocale().toString(picker->dateTime(), picker->displayFormat()));
                EXPECT_EQ(after->text(), QString());
                dialog.reset();
            }
        }
    }
}
