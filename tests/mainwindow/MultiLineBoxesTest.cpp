#include "Appointment.h"
#include "FormAppointment.h"
#include "FormDescription.h"
#include "MainWindowFixture.h"

#include <QAbstractScrollArea>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <functional>

namespace {

// A window of the program that takes text of several lines, with the names of its boxes of several
// lines: opened from a menu item, modally or beside the main window, or built on its own.
struct BoxWindow {
    const char* name;
    QStringList boxes;
    const char* menuItem;
    bool modal = false;
    std::function<QWidget*()> build = {};
};

// Checks one editable box of several lines of a shown window.
using BoxCheck = std::function<void(QWidget* window, QWidget* box)>;

class MultiLineBoxesTest : public MainWindowFixture {
protected:
    MultiLineBoxesTest()
    {
        UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
        UpgradedDatabase::AddAccounts({{"head", "chief", {4}}});
        UpgradedDatabase::LogIn({"head", "chief", {4}});
    }

    // The names of the editable boxes of several lines that the window's case opens, each checked.
    QStringList boxesOf(MainForm& form, const BoxWindow& window, const BoxCheck& check)
    {
        QStringList checked;
        if (!window.menuItem) {
            const std::unique_ptr<QWidget> built(window.build());
            return checkBoxes(built.get(), check);
        }
        if (window.modal) {
            dialogs.queue([&checked, &check](QDialog* dialog) {
                checked += checkBoxes(dialog, check);
                dialog->reject();
            });
            item(form, window.menuItem)->trigger();
            return checked;
        }
        const QWidgetList before = QApplication::topLevelWidgets() + form.findChildren<QWidget*>();
        item(form, window.menuItem)->trigger();
        QCoreApplication::processEvents();
        QWidgetList opened;
        for (QWidget* shown : form.findChildren<QWidget*>() + QApplication::topLevelWidgets()) {
            if (shown->isWindow() && shown->isVisible() && !before.contains(shown) && !opened.contains(shown))
                opened << shown;
        }
        for (QWidget* shown : opened)
            checked += checkBoxes(shown, check);
        closeWindowsOpenedSince(before, true);
        return checked;
    }

    // Runs the check on each editable box of several lines of the window, its page in front.
    static QStringList checkBoxes(QWidget* window, const BoxCheck& check)
    {
        window->show();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QStringList checked;
        for (QWidget* box : window->findChildren<QWidget*>()) {
            if (!(box->inherits("QPlainTextEdit") || box->inherits("QTextEdit")) || box->property("readOnly").toBool())
                continue;
            checked << box->objectName();
            SCOPED_TRACE(box->objectName().toStdString());
            bringToFront(window, box);
            EXPECT_TRUE(box->isVisible());
            check(window, box);
        }
        return checked;
    }

    // The box passes Tab and Shift+Tab on to another field, and neither key changes its text.
    static void passesTabOn(QWidget* window, QWidget* box)
    {
        EXPECT_TRUE(box->property("tabChangesFocus").toBool());
        for (const bool forward : {true, false}) {
            SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
            box->setFocus(Qt::MouseFocusReason);
            // Some boxes select their text only once the focus has settled.
            QCoreApplication::processEvents();
            QTest::keyClicks(box, "Seen");
            const QString typed = box->property("plainText").toString();
            if (forward)
                QTest::keyClick(box, Qt::Key_Tab);
            else
                QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_NE(QApplication::focusWidget(), box);
            EXPECT_TRUE(window->isAncestorOf(QApplication::focusWidget()));
            EXPECT_EQ(box->property("plainText").toString(), typed);
        }
    }

    // The left and right ends of what the box shows, as the caret stands at the start and at the end
    // of its text, in the box's view.
    static std::pair<int, int> textEnds(QWidget* box)
    {
        const int start = caretAt(box, 0);
        const int end = caretAt(box, documentOf(box)->characterCount() - 1);
        return {std::min(start, end), std::max(start, end)};
    }

    // Where the caret stands, in the box's view, before the character at that place in its text.
    static int caretAt(QWidget* box, int position)
    {
        QTextCursor cursor(documentOf(box));
        cursor.setPosition(position);
        if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
            return plain->cursorRect(cursor).center().x();
        return qobject_cast<QTextEdit*>(box)->cursorRect(cursor).center().x();
    }

    static QTextDocument* documentOf(QWidget* box)
    {
        if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
            return plain->document();
        return qobject_cast<QTextEdit*>(box)->document();
    }

    // The empty box's caret, and Arabic typed into it, stand on the side where the window's reading
    // starts: the right in a mirrored window, the left otherwise.
    static BoxCheck readsFromItsWindowsStart(bool rightToLeft)
    {
        return [rightToLeft](QWidget* window, QWidget* box) {
            EXPECT_EQ(window->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            const int middle = static_cast<QAbstractScrollArea*>(box)->viewport()->width() / 2;
            const auto onStartSide = [&](int x) { return rightToLeft ? x > middle : x < middle; };
            box->setProperty("plainText", QString());
            box->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            EXPECT_TRUE(onStartSide(textEnds(box).first)) << "empty, caret at " << textEnds(box).first;
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUtf8("سلام"), Qt::NoModifier);
            EXPECT_EQ(box->property("plainText").toString(), QString::fromUtf8("سلام"));
            const auto [left, right] = textEnds(box);
            EXPECT_TRUE(onStartSide(left) && onStartSide(right)) << "typed, from " << left << " to " << right;
            // A text of both scripts reads in the window's direction whichever it starts with: its
            // first word stands on the side where the window's reading starts.
            for (const QString words : {QString::fromUtf8("Amal سلام"), QString::fromUtf8("سلام Amal")}) {
                box->setProperty("plainText", words);
                const int first = caretAt(box, 2);
                const int second = caretAt(box, static_cast<int>(words.size()) - 2);
                EXPECT_TRUE(rightToLeft ? first > second : first < second)
                    << qPrintable(words) << ": first word at " << first << ", second at " << second;
            }
        };
    }

    // Turns the window's tabs until the box's page is in front.
    static void bringToFront(QWidget* window, QWidget* box)
    {
        for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
            for (int index = 0; index < tabs->count() && !box->isVisible(); ++index) {
                tabs->setCurrentIndex(index);
                QCoreApplication::processEvents();
            }
        }
    }
};

const BoxWindow Windows[] = {
    {"student card", {"txtNote", "txtSpec", "txtSpec2", "txtWorkAddress", "txtWorkAddress"}, "mnuStudent"},
    {"teacher editor", {"txtQualification"}, "mnuTeacher", true},
    {"employee editor", {"txtQualification"}, "mnuAddEmployee", true},
    {"customer editor", {"txtQualification"}, "mnuAddCustomer", true},
    {"journal description", {"txtDesc"}, nullptr, false, [] { return new FormDescription(); }},
    {"appointment", {"txtNotes", "txtNotes1", "txtNotes2", "txtNotes3", "txtNotes4"}, nullptr, false,
     [] {
         auto* dialog = new FormAppointment();
         dialog->setAppointment(std::make_shared<Appointment>());
         return dialog;
     }},
};
}

TEST_F(MultiLineBoxesTest, TabAndShiftTabLeaveEveryBoxOfSeveralLinesAndTypeNothingIntoIt)
{
    MainForm form;
    form.show();
    QCoreApplication::processEvents();
    for (const BoxWindow& window : Windows) {
        SCOPED_TRACE(window.name);
        QStringList checked = boxesOf(form, window, passesTabOn);
        QStringList expected = window.boxes;
        std::sort(checked.begin(), checked.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(checked, expected);
    }
}

TEST_F(MultiLineBoxesTest, EveryBoxOfSeveralLinesStartsItsTextWhereItsWindowReadsFrom)
{
    for (const char* language : {"English", "Arabic"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        const bool arabic = QLatin1String(language) == QLatin1String("Arabic");
        MainForm form;
        form.show();
        QCoreApplication::processEvents();
        for (const BoxWindow& window : Windows) {
            SCOPED_TRACE(window.name);
            EXPECT_EQ(boxesOf(form, window, readsFromItsWindowsStart(arabic)).size(), window.boxes.size());
        }
    }
}
