#include "MainWindowFixture.h"

#include <QLineEdit>
#include <QTest>
#include <QWindow>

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
        if (c.modal) {
            dialogs.queue([&](QDialog* card) {
                typed = typedIntoFirstField(card, c);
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
                    typed = typedIntoFirstField(window, c);
            }
        }
        closeWindowsOpenedSince(before, true);
        return typed;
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
