#include "AnotherCopy.h"
#include "AnotherWindow.h"
#include "Beep.h"
#include "ComponentObject.h"
#include "Connection.h"
#include "IFeeManager.h"
#include "KeyStrokes.h"
#include "ProgramFolder.h"
#include "Recordset.h"
#include "ScopedSeam.h"
#include "WidgetSeams.h"
#include "WindowInput.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <functional>
#include <string>
#include <gtest/gtest.h>

// The fee library as the program runs it: loaded from the built program folder through the
// component layer, with no seam but those the program's start installs (this binary's main does
// what the program's does, and no test replaces the message box), its windows and message boxes
// real and driven from the event loop.

namespace {

// Plays the user at the screen: each step waits until its kind of window is the one in front, then
// acts in it. Every message box shown is recorded, whether a step expected it or not.
class ScreenUser : public QObject {
public:
    using Act = std::function<void(QWidget*)>;

    ScreenUser()
    {
        qApp->installEventFilter(this);
        connect(&m_looking, &QTimer::timeout, this, [this] { step(); });
        m_looking.start(10);
    }
    ~ScreenUser() override
    {
        qApp->removeEventFilter(this);
        EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " steps not taken, the next in "
                                     << m_steps.front().first.toStdString();
    }

    // `kind` is a window's object name, or "QMessageBox" for a message box.
    void then(const char* kind, Act act) { m_steps.emplace_back(kind, std::move(act)); }
    // Every message box shown, each as title|icon|text, joined by " / ".
    std::string boxes() const { return m_boxes.join(QStringLiteral(" / ")).toStdString(); }
    int boxCount() const { return static_cast<int>(m_boxes.size()); }

    static void Press(QWidget* window, const char* key)
    {
        auto* action = window->findChild<QAction*>(QLatin1String(key));
        ASSERT_NE(action, nullptr) << key;
        action->trigger();
    }
    static void SelectFirstRow(QWidget* window)
    {
        auto* list = window->findChild<QTreeWidget*>(QStringLiteral("lstFees"));
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->topLevelItemCount(), 0);
        list->setCurrentItem(list->topLevelItem(0));
    }
    static void Answer(QWidget* window, QMessageBox::StandardButton button)
    {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->button(button), nullptr) << "the box has no such button";
        box->button(button)->click();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                m_boxes << box->windowTitle() + QLatin1Char('|') + QString::number(box->icon()) + QLatin1Char('|') + box->text();
        }
        return false;
    }

private:
    static bool isKind(const QWidget* window, const QString& kind)
    {
        return window->objectName() == kind || window->metaObject()->className() == kind;
    }

    // The act runs from an event of its own, so that this timer goes on looking while the act waits
    // in a window's modal loop.
    void step()
    {
        QWidget* front = QApplication::activeModalWidget();
        if (!front || !front->isVisible())
            return;
        if (m_steps.empty() || !isKind(front, m_steps.front().first)) {
            if (++m_waited > 500) {
                ADD_FAILURE() << "no step for " << front->metaObject()->className() << " " << front->objectName().toStdString()
                              << " \"" << front->windowTitle().toStdString() << "\": closed";
                m_waited = 0;
                front->close();
            }
            return;
        }
        m_waited = 0;
        Act act = std::move(m_steps.front().second);
        m_steps.pop_front();
        QTimer::singleShot(0, front, [window = QPointer<QWidget>(front), act] {
            if (window)
                act(window);
        });
    }

    std::deque<std::pair<QString, Act>> m_steps;
    QStringList m_boxes;
    QTimer m_looking;
    int m_waited = 0;
};

const QUuid FeeManagerClass = QUuid::fromString(QLatin1String(FeeManagerClassId));

// A fresh database with one fee of student 7, due monthly in two instalments, the tables made by
// the library itself.
class FeesInTheProgramTest : public ::testing::Test {
protected:
    FeesInTheProgramTest()
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        con.Open(path());
        manager()->UpdateDB(con);
        con.Execute(QStringLiteral("insert into fees (student_id, start_date, end_date, frequency, num, amount, days_prior, mode) "
                                   "values (7, '01 Mar 2026', '01 May 2026', 4, 1, 150, 0, 2)"));
        con.Execute(QStringLiteral("insert into cashflows (fee_id, start_date, amount) values "
                                   "(1, '01 Mar 2026', 150), (1, '01 Apr 2026', 150)"));
    }

    QString path() const { return m_folder.filePath(QStringLiteral("tfdb.mdb")); }
    static com::ComponentObject<IFeeManager> manager() { return com::ComponentObject<IFeeManager>::Create(FeeManagerClass); }
    // The fee list of student 7, as the student list's Fees button shows it.
    void showFees()
    {
        const auto fees = manager();
        fees.Call([&](IFeeManager& library) { library.ShowFees(con, 7); });
    }
    int count(const char* table)
    {
        return con.Execute(QStringLiteral("select count(*) from ") + QLatin1String(table))->Value(0).toInt();
    }
    QString amount() { return con.Execute(QStringLiteral("select amount from fees"))->Value(0).toText(); }
    // Another copy of the program on the same file.
    void inAnotherCopy(const QString& statement) { AnotherCopy::Save(path(), {statement}); }

    ado::Connection con;

private:
    QTemporaryDir m_folder;
    // Where the program's folder is; its libraries and registry are used as they were built.
    ScopedSeam<QString()> m_programFolder{ProgramFolder::seam(), [] { return QStringLiteral(PROGRAM_FOLDER); }};
};

// A box as recorded: the library's title, the icon and the text.
std::string box(QMessageBox::Icon icon, const QString& text)
{
    return QStringLiteral("Tallowfield|%1|%2").arg(static_cast<int>(icon)).arg(text).toStdString();
}

TEST_F(FeesInTheProgramTest, DeletingAFeeAsksOnceAndTheAnswerDecides)
{
    const struct {
        QMessageBox::StandardButton answer;
        int fees;
        int cashflows;
    } cases[] = {{QMessageBox::No, 1, 2}, {QMessageBox::Yes, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer == QMessageBox::Yes ? "Yes" : "No");
        ScreenUser user;
        user.then("FormFees", [](QWidget* fees) {
            ScreenUser::SelectFirstRow(fees);
            ScreenUser::Press(fees, "delete");
        });
        user.then("QMessageBox", [&](QWidget* box) { ScreenUser::Answer(box, c.answer); });
        user.then("FormFees", [](QWidget* fees) { fees->close(); });
        showFees();
        EXPECT_EQ(user.boxes(), box(QMessageBox::Question, "Do you want to delete fee"));
        EXPECT_EQ(count("fees"), c.fees);
        EXPECT_EQ(count("cashflows"), c.cashflows);
    }
}

TEST_F(FeesInTheProgramTest, ASaveOverAnotherCopysChangeIsRefusedInABoxAndTheDialogStaysOpen)
{
    ScreenUser user;
    user.then("FormFees", [](QWidget* fees) {
        ScreenUser::SelectFirstRow(fees);
        ScreenUser::Press(fees, "edit");
    });
    user.then("FormFee", [this](QWidget* dialog) {
        WindowInput::Type(dialog, "txtPaymentAmount", "99");
        inAnotherCopy(QStringLiteral("update fees set rowversion=rowversion+1"));
        WindowInput::Click(dialog, "btnSave");
    });
    user.then("QMessageBox", [](QWidget* box) { ScreenUser::Answer(box, QMessageBox::Ok); });
    user.then("FormFee", [](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("txtPaymentAmount"))->text(), "99");
        WindowInput::Click(dialog, "btnCancel");
    });
    user.then("FormFees", [](QWidget* fees) { fees->close(); });
    showFees();
    EXPECT_EQ(user.boxCount(), 1) << user.boxes();
    EXPECT_EQ(user.boxes().rfind(box(QMessageBox::Critical, "The fee was changed in another copy of the program"), 0), 0u)
        << user.boxes();
    EXPECT_EQ(amount(), "150");
}

TEST_F(FeesInTheProgramTest, ARefusedDeletionIsShownInABoxAndTheListShowsWhatIsStored)
{
    // The other copy saves after the list was read and before the deletion; the second case runs on
    // what the first left stored.
    const struct {
        const char* name;
        QStringList otherCopy;
        const char* refusal;
        QStringList listedAmounts;
        int fees;
        int cashflows;
    } cases[] = {
        {"changed", {"update fees set amount=200, rowversion=rowversion+1"},
         "The fee was changed in another copy of the program after you opened it. Nothing was deleted: the list now "
         "shows what is stored.",
         {"200"}, 1, 2},
        {"deleted", {"delete from cashflows", "delete from fees"}, "The fee no longer exists", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList listedAmounts;
        ScreenUser user;
        user.then("FormFees", [&](QWidget* fees) {
            ScreenUser::SelectFirstRow(fees);
            AnotherCopy::Save(path(), c.otherCopy);
            ScreenUser::Press(fees, "delete");
        });
        user.then("QMessageBox", [](QWidget* box) { ScreenUser::Answer(box, QMessageBox::Yes); });
        user.then("QMessageBox", [](QWidget* box) { ScreenUser::Answer(box, QMessageBox::Ok); });
        user.then("FormFees", [&](QWidget* fees) {
            const auto* list = fees->findChild<QTreeWidget*>(QStringLiteral("lstFees"));
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                listedAmounts << list->topLevelItem(row)->text(2);
            fees->close();
        });
        showFees();
        EXPECT_EQ(user.boxCount(), 2) << user.boxes();
        EXPECT_NE(user.boxes().find(" / " + box(QMessageBox::Critical, c.refusal)), std::string::npos) << user.boxes();
        EXPECT_EQ(listedAmounts, c.listedAmounts);
        EXPECT_EQ(count("fees"), c.fees);
        EXPECT_EQ(count("cashflows"), c.cashflows);
    }
}

TEST_F(FeesInTheProgramTest, AnAmountThatIsNoNumberIsNamedInABoxAndNothingIsStored)
{
    ScreenUser user;
    user.then("FormFees", [](QWidget* fees) { ScreenUser::Press(fees, "add"); });
    user.then("FormFee", [](QWidget* dialog) {
        WindowInput::Type(dialog, "txtPaymentAmount", "NaN");
        WindowInput::Click(dialog, "btnSave");
    });
    user.then("QMessageBox", [](QWidget* box) { ScreenUser::Answer(box, QMessageBox::Ok); });
    user.then("FormFee", [](QWidget* dialog) { WindowInput::Click(dialog, "btnCancel"); });
    user.then("FormFees", [](QWidget* fees) { fees->close(); });
    showFees();
    EXPECT_EQ(user.boxes(), box(QMessageBox::Critical, R"(ERROR: "NaN" in Payment Amount is not a number)"));
    EXPECT_EQ(count("fees"), 1);
}

TEST_F(FeesInTheProgramTest, WhatIsTypedInAFeeBoxGoesOnAfterAVisitToAnotherWindowOrAContextMenu)
{
    int beeps = 0;
    const ScopedSeam<void()> beep{Beep::seam(), [&] { ++beeps; }};
    const auto isRed = [](const QLineEdit* box) { return box->palette().color(QPalette::Base) == QColor(255, 0, 0); };
    const struct {
        const char* name;
        std::function<void(QWidget*, QLineEdit*)> visit;
    } cases[] = {
        {"another window",
         [&](QWidget* dialog, QLineEdit* box) {
             const int before = beeps;
             VisitAnotherWindow(dialog, [&] {
                 // The other window has come to the front by the time the user looks back.
                 QApplication::processEvents();
                 EXPECT_EQ(beeps, before);
                 EXPECT_FALSE(isRed(box));
             });
         }},
        {"context menu", [](QWidget*, QLineEdit* box) { VisitAContextMenu(box); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        beeps = 0;
        ScreenUser user;
        user.then("FormFees", [](QWidget* fees) { ScreenUser::Press(fees, "add"); });
        user.then("FormFee", [&](QWidget* dialog) {
            QApplication::setActiveWindow(dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            auto* amount = dialog->findChild<QLineEdit*>(QStringLiteral("txtPaymentAmount"));
            auto* start = dialog->findChild<QLineEdit*>(QStringLiteral("txtPaymentStartDate"));
            const auto typeAcrossAVisit = [&](QLineEdit* box, const QString& before, const QString& after) {
                KeyStrokes::Press({before});
                c.visit(dialog, box);
                // The keys come once the window has done what its coming back asks.
                QApplication::processEvents();
                KeyStrokes::Press({after});
                EXPECT_EQ(box->text(), before + after);
                EXPECT_FALSE(isRed(box));
            };
            amount->setFocus(Qt::TabFocusReason);
            typeAcrossAVisit(amount, "45", "0");
            start->setFocus(Qt::TabFocusReason);
            typeAcrossAVisit(start, "05 Jan", "");
            EXPECT_EQ(beeps, 0);

            // Leaving the half-typed date for another control of the window is refused at once;
            // coming back to it selects it for typing anew.
            KeyStrokes::Press({KeyStrokes::Tab});
            EXPECT_EQ(beeps, 1);
            EXPECT_TRUE(isRed(start));
            KeyStrokes::Press({KeyStrokes::ShiftTab});
            EXPECT_FALSE(isRed(start));
            EXPECT_EQ(start->selectedText(), "05 Jan");
            typeAcrossAVisit(start, "05 Jan", " 2027");
            EXPECT_EQ(beeps, 1);
            QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
        });
        user.then("FormFees", [](QWidget* fees) { fees->close(); });
        showFees();
        EXPECT_EQ(user.boxes(), "");
        const auto saved = con.Execute(QStringLiteral("select start_date, amount from fees order by rowid desc"));
        EXPECT_EQ(saved->Value(0).toText(), "05 Jan 2027");
        EXPECT_EQ(saved->Value(1).toText(), "450");
    }
}

}

int main(int argc, char** argv)
{
    // Test discovery runs the executable outside CTest's environment; never ask for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    WidgetSeams::Install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
