#include "Appointment.h"
#include "FormAppointment.h"
#include "FormDescription.h"
#include "MainWindowFixture.h"

#include <QTabBar>
#include <QTest>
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

class MultiLineBoxesTest : public MainWindowFixture {
protected:
    MultiLineBoxesTest()
    {
        UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
        UpgradedDatabase::AddAccounts({{"head", "chief", {4}}});
        UpgradedDatabase::LogIn({"head", "chief", {4}});
    }

    // The names of the editable boxes of several lines that the window's case opens, each checked.
    QStringList boxesOf(MainForm& form, const BoxWindow& window)
    {
        QStringList checked;
        if (!window.menuItem) {
            const std::unique_ptr<QWidget> built(window.build());
            return checkBoxes(built.get());
        }
        if (window.modal) {
            dialogs.queue([&checked](QDialog* dialog) {
                checked += checkBoxes(dialog);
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
            checked += checkBoxes(shown);
        closeWindowsOpenedSince(before, true);
        return checked;
    }

    // Each editable box of several lines of the window passes Tab and Shift+Tab on to another
    // field, and neither key changes its text.
    static QStringList checkBoxes(QWidget* window)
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
            EXPECT_TRUE(box->property("tabChangesFocus").toBool());
            bringToFront(window, box);
            EXPECT_TRUE(box->isVisible());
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
        return checked;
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
        QStringList checked = boxesOf(form, window);
        QStringList expected = window.boxes;
        std::sort(checked.begin(), checked.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(checked, expected);
    }
}
