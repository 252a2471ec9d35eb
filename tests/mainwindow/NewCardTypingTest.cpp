#include "MainWindowFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {

// A card for a new record, opened as the user opens it: from a menu item, or from a list that the
// menu item opens and whose Add opens the card. Modal cards come through the dialog scripts.
struct NewCard {
    const char* name;
    const char* menuItem;
    const char* listAdd;
    bool modal;
    const char* firstField;
};

const NewCard Cards[] = {
    {"student card", "mnuStudent", nullptr, false, "txtFirstName"},
    {"teacher editor", "mnuTeacher", nullptr, true, "txtFirstname"},
    {"employee editor", "mnuAddEmployee", nullptr, true, "txtFirstname"},
    {"customer editor", "mnuAddCustomer", nullptr, true, "txtFirstname"},
    {"appointment", "mnuAppointments", "add", true, "txtCallerName"},
};

class NewCardTypingTest : public MainWindowFixture {
protected:
    NewCardTypingTest()
    {
        UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
        UpgradedDatabase::AddAccounts({{"head", "chief", {4}}});
        UpgradedDatabase::LogIn({"head", "chief", {4}});
    }

    // Shows the card as opening it does, types at once into whatever has the focus, as keys from the
    // keyboard reach the window, and gives what the card's first field then holds.
    static QString typedIntoFirstField(QWidget* card, const NewCard& c)
    {
        card->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(card));
        for (const char letter : QByteArray("Amal"))
            QTest::keyClick(card->windowHandle(), letter);
        auto* field = card->findChild<QLineEdit*>(QLatin1String(c.firstField));
        EXPECT_NE(field, nullptr);
        return field ? field->text() : QString();
    }

    QString openAndType(MainForm& form, const NewCard& c)
    {
        QString typed;
        open(form, c, [&](QWidget* card) { typed = typedIntoFirstField(card, c); });
        return typed;
    }

    // Opens the card as the user does and hands it to `use` before closing it.
    void open(MainForm& form, const NewCard& c, const std::function<void(QWidget*)>& use)
    {
        if (c.modal) {
            dialogs.queue([&](QDialog* card) {
                use(card);
                card->reject();
            });
        }
        const QWidgetList before = QApplication::topLevelWidgets();
        item(form, c.menuItem)->trigger();
        QCoreApplication::processEvents();
        if (c.listAdd) {
            // The list is a window of the main window's own.
            QAction* add = nullptr;
            for (QWidget* window : form.findChildren<QWidget*>()) {
                if (window->isWindow() && window->isVisible() && !add)
                    add = window->findChild<QAction*>(QLatin1String(c.listAdd));
            }
            EXPECT_NE(add, nullptr);
            if (add)
                add->trigger();
        }
        if (!c.modal) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (!before.contains(window) && window->isVisible())
                    use(window);
            }
        }
        closeWindowsOpenedSince(before, true);
    }
};

}

TEST_F(NewCardTypingTest, ANewCardTakesWhatIsTypedAtOnceInItsFirstField)
{
    MainForm form;
    form.show();
    QCoreApplication::processEvents();
    for (const NewCard& c : Cards) {
        SCOPED_TRACE(c.name);
        // The name boxes may set the letters' case as names are written.
        EXPECT_EQ(openAndType(form, c).toLower(), QStringLiteral("amal"));
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(NewCardTypingTest, EveryCardKeepsItsSaveAndCloseApartByTheSameGap)
{
    MainForm form;
    form.show();
    QCoreApplication::processEvents();
    int studentCardGap = -1;
    for (const NewCard& c : Cards) {
        SCOPED_TRACE(c.name);
        int gap = -1;
        open(form, c, [&gap](QWidget* card) {
            card->show();
            QCoreApplication::processEvents();
            auto* save = card->findChild<QPushButton*>(QStringLiteral("btnSave"));
            auto* close = card->findChild<QPushButton*>(QStringLiteral("btnCancel"));
            ASSERT_TRUE(save && close);
            ASSERT_EQ(save->y(), close->y()) << "the buttons stand in one row";
            const QRect first = save->x() < close->x() ? save->geometry() : close->geometry();
            const QRect second = save->x() < close->x() ? close->geometry() : save->geometry();
            gap = second.left() - first.right() - 1;
        });
        if (studentCardGap < 0)
            studentCardGap = gap;
        EXPECT_GT(gap, 0) << "the buttons touch";
        EXPECT_EQ(gap, studentCardGap) << "the student card's buttons stand " << studentCardGap << " apart";
    }
}
