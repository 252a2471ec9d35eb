/*
 * Tests the fee list window and the fee dialog as FeeManager::ShowFees opens them on the fixture's
 * database for student 7. Each modal window takes the next script queued in windows. A test
 * therefore queues a script for the list, and that script queues a script for each dialog before
 * it presses the action that opens it. Message boxes are recorded by boxes, and any answer must be
 * queued before the box appears. The clock reads as 5 Mar 2010, which the tests expect as the
 * default start date. The checks compare the rows the list shows with the rows stored in fees and
 * cashflows.
 */
#include "AppError.h"
#include "Clock.h"
#include "FeeManager.h"
#include "FeeWindowsTest.h"
#include "ModCalc.h"
#include "RefusedSave.h"
#include "ScopedDefaultLocale.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

class FormFeesTest : public FeeDatabase {
protected:
    // The fee list of the window, found by object name; the helpers below expect it to exist.
    static QTreeWidget* list(QDialog* window) { return window->findChild<QTreeWidget*>(QStringLiteral("lstFees")); }
    // Joins the first seven columns of each row with '|', for example "31 Jan 2010|01 Apr
    // 2010|150.5|MONTHS|1|CASH|0". An empty list gives an empty list, and columns past the seventh
    // are not compared.
    static QStringList listed(QDialog* window)
    {
        QStringList rows;
        for (int i = 0; i < list(window)->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int column = 0; column < 7; ++column)
                cells << list(window)->topLevelItem(i)->text(column);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // A failed ASSERT here returns only from press, so the script goes on and the test is reported
    // failed.
    static void press(QDialog* window, const char* key)
    {
        auto* action = window->findChild<QAction*>(QLatin1String(key));
        ASSERT_NE(action, nullptr) << key;
        action->trigger();
    }
    static void selectRow(QDialog* window, int row) { list(window)->setCurrentItem(list(window)->topLevelItem(row)); }
    // Chooses the frequency by the text the list shows, such as "MONTHS" or "DAYS".
    static void setFrequency(QDialog* dialog, const QString& text)
    {
        dialog->findChild<QComboBox*>(QStringLiteral("cmbPaymentFrequency"))->setCurrentText(text);
    }
    static QString boxText(QDialog* dialog, const char* box)
    {
        return dialog->findChild<QLineEdit*>(QLatin1String(box))->text();
    }
    // Fills the dialog with a monthly fee and saves it.
    static ScriptedWindows::Script monthlyFee(const QString& amount)
    {
        // The amount is captured by value because the script runs later, when the dialog opens.
        // The dates 31 Jan 2010 to 01 Apr 2010 give the three instalments 31 Jan, 28 Feb and 31
        // Mar that the first test checks.
        return [amount](QDialog* dialog) {
            WindowInput::Type(dialog, "txtPaymentStartDate", "31 Jan 2010");
            WindowInput::Type(dialog, "txtPaymentEndDate", "01 Apr 2010");
            setFrequency(dialog, "MONTHS");
            WindowInput::Type(dialog, "txtPaymentAmount", amount);
            WindowInput::Click(dialog, "btnSave");
        };
    }

    MessageBoxRecorder boxes;
    ScriptedWindows windows;
    // A fixed clock, so a fee saved without a start date starts on 05 Mar 2010 (see the unchanged
    // save and the DAYS fee below).
    ScopedSeam<double()> clock{Clock::seam(), [] { return day(2010, 3, 5) + 0.4; }};
};

TEST_F(FormFeesTest, AStudentsFeeIsAddedEditedAndDeleted)
{
    windows.queue([&](QDialog* fees) {
        EXPECT_EQ(fees->windowTitle(), "Fees");
        EXPECT_TRUE(listed(fees).isEmpty());
        // With the list empty and nothing selected, edit and delete open no dialog and no box. No
        // script is queued for a dialog here, and only the two delete prompts are counted at the
        // end.
        press(fees, "edit");
        press(fees, "delete");

        // The dialog's script is queued before add is pressed, because the press runs the dialog's
        // modal loop and returns only once it has closed.
        windows.queue(monthlyFee("150.5"));
        press(fees, "add");
        EXPECT_EQ(listed(fees), (QStringList{"31 Jan 2010|01 Apr 2010|150.5|MONTHS|1|CASH|0"}));
        EXPECT_EQ(rows("select start_date, amount from cashflows order by rowid"),
                  (Lines{"31 Jan 2010|150.5", "28 Feb 2010|150.5", "31 Mar 2010|150.5"}));

        selectRow(fees, 0);
        windows.queue([](QDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Fee Details");
            EXPECT_EQ(boxText(dialog, "txtPaymentEndDate"), "01 Apr 2010");
            WindowInput::Type(dialog, "txtPaymentAmount", "99");
            WindowInput::Click(dialog, "btnSave");
        });
        press(fees, "edit");
        EXPECT_EQ(listed(fees), (QStringList{"31 Jan 2010|01 Apr 2010|99|MONTHS|1|CASH|0"}));
        // The schedule is computed again from what was saved.
        EXPECT_EQ(rows("select distinct amount from cashflows"), (Lines{"99"}));

        selectRow(fees, 0);
        // No answer is queued for this prompt and the fee stays listed, so only a queued Yes
        // deletes.
        press(fees, "delete");
        EXPECT_EQ(listed(fees).size(), 1);
        boxes.queueAnswer(MessageBox::Answer::Yes);
        selectRow(fees, 0);
        press(fees, "delete");
        EXPECT_TRUE(listed(fees).isEmpty());
    });
    FeeManager().ShowFees(con, 7);

    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].prompt, "Do you want to delete fee");
    EXPECT_EQ(boxes.shown()[0].buttons, MessageBox::Buttons::YesNo);
    EXPECT_EQ(boxes.shown()[0].icon, MessageBox::Icon::Question);
    EXPECT_TRUE(rows("select * from fees").empty());
    EXPECT_TRUE(rows("select * from cashflows").empty());
    // No transaction is left open by the adds, the edit or the deletions.
    EXPECT_EQ(con.TransactionLevel(), 0);
}

TEST_F(FormFeesTest, ARejectedFeeKeepsItsDialogAndInput)
{
    windows.queue([&](QDialog* fees) {
        windows.queue([&](QDialog* dialog) {
            // There is no end date while the frequency is DAYS, so the save is refused in a box,
            // and the dialog stays open with what was typed.
            WindowInput::Type(dialog, "txtPaymentAmount", "12");
            setFrequency(dialog, "DAYS");
            WindowInput::Click(dialog, "btnSave");
            EXPECT_EQ(boxes.prompts(), (QStringList{"End date cannot be empty if frequency is not SINGLE_PAYMENT"}));
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(boxText(dialog, "txtPaymentAmount"), "12");
            EXPECT_TRUE(rows("select * from fees").empty());

            // With the end date given, the same dialog saves and closes. The fee starts today, and
            // its daily schedule from 05 Mar to 08 Mar holds 05, 06 and 07 Mar, as the check after
            // ShowFees shows.
            WindowInput::Type(dialog, "txtPaymentEndDate", "08 Mar 2010");
            WindowInput::Click(dialog, "btnSave");
            EXPECT_FALSE(dialog->isVisible());
        });
        press(fees, "add");
        EXPECT_EQ(listed(fees), (QStringList{"05 Mar 2010|08 Mar 2010|12|DAYS|1|CASH|0"}));

        // A change that is rejected and then closed leaves the stored fee as it was.
        selectRow(fees, 0);
        windows.queue([](QDialog* dialog) {
            // A negative amount is refused, and Cancel then closes the dialog with the stored fee
            // unchanged.
            WindowInput::Type(dialog, "txtPaymentAmount", "-1");
            WindowInput::Click(dialog, "btnSave");
            WindowInput::Click(dialog, "btnCancel");
        });
        press(fees, "edit");
        EXPECT_EQ(listed(fees), (QStringList{"05 Mar 2010|08 Mar 2010|12|DAYS|1|CASH|0"}));

        // A new fee that is cancelled adds nothing, so the list still holds one row.
        windows.queue([](QDialog* dialog) { WindowInput::Click(dialog, "btnCancel"); });
        press(fees, "add");
        EXPECT_EQ(listed(fees).size(), 1);
    });
    FeeManager().ShowFees(con, 7);
    EXPECT_EQ(boxes.prompts().last(), "Amount cannot be negative");
    EXPECT_EQ(rows("select start_date from cashflows order by rowid"),
              (Lines{"05 Mar 2010", "06 Mar 2010", "07 Mar 2010"}));
}

TEST_F(FormFeesTest, ABoxTheFeeCannotTakeIsNamedAndNothingIsStored)
{
    const QString notADate = QStringLiteral(" is not a date, should be DD MMM YYYY (15 Jul 2010)");
    const struct {
        const char* box;
        const char* typed;
        QString message;
    } cases[] = {
        {"txtPaymentAmount", "NaN", R"(ERROR: "NaN" in Payment Amount is not a number)"},
        {"txtPaymentAmount", "inf", R"(ERROR: "inf" in Payment Amount is not a number)"},
        {"txtPaymentAmount", "1e400", R"(ERROR: "1e400" in Payment Amount is not a number)"},
        {"txtPaymentAmount", "twelve", R"(ERROR: "twelve" in Payment Amount is not a number)"},
        {"txtPaymentStartDate", "31 Feb 2026", R"(ERROR: "31 Feb 2026" in Payment Start Date)" + notADate},
        {"txtPaymentStartDate", "01 Jan -050", R"(ERROR: "01 Jan -050" in Payment Start Date)" + notADate},
        {"txtPaymentEndDate", "01 Jan 10000", R"(ERROR: "01 Jan 10000" in Payment End Date)" + notADate},
        {"txtNum", "1e308", R"(ERROR: "1e308" in Num is not a whole number from -2147483648 to 2147483647)"},
        {"txtNum", "2147483648", R"(ERROR: "2147483648" in Num is not a whole number from -2147483648 to 2147483647)"},
        {"txtNotificationDaysPrior", "NaN",
         R"(ERROR: "NaN" in Notification Days Prior is not a whole number from -32768 to 32767)"},
    };
    // Each case opens its own dialog with add. c is captured by reference, which holds because the
    // press runs the dialog before the loop moves on.
    windows.queue([&](QDialog* fees) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.typed);
            windows.queue([&](QDialog* dialog) {
                const qsizetype before = boxes.prompts().size();
                // Valid values for the end date and the amount come first, then the box under test
                // is overwritten. Only that box can be at fault, even when it is the amount box
                // itself.
                WindowInput::Type(dialog, "txtPaymentEndDate", "01 Apr 2010");
                WindowInput::Type(dialog, "txtPaymentAmount", "10");
                WindowInput::Type(dialog, c.box, QString::fromLatin1(c.typed));
                WindowInput::Click(dialog, "btnSave");
                // Exactly one box appears per case. It names the field and the text, and the focus
                // is put back on the box at fault.
                EXPECT_EQ(boxes.prompts().mid(before), QStringList{c.message});
                EXPECT_TRUE(dialog->isVisible());
                EXPECT_EQ(boxText(dialog, c.box), QString::fromLatin1(c.typed));
                EXPECT_EQ(dialog->focusWidget(), dialog->findChild<QLineEdit*>(QLatin1String(c.box)));
                WindowInput::Click(dialog, "btnCancel");
            });
            press(fees, "add");
            EXPECT_TRUE(listed(fees).isEmpty());
        }
    });
    FeeManager().ShowFees(con, 7);
    // Not one case stored a fee or an instalment.
    EXPECT_EQ(rows("select count(*) from fees union all select count(*) from cashflows"), (Lines{"0", "0"}));
}

TEST_F(FormFeesTest, DigitsOfAnyScriptAreTakenAndStoredInLatinDigits)
{
    // The default locale is English, whose decimal separator is '.'. The digits and separators of
    // the other scripts must still be taken.
    const ScopedDefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    // The fee as typed in Latin digits; each case types it in the digits of its script.
    const std::pair<const char*, QString> fields[] = {
        {"txtPaymentStartDate", "15 Jul 2010"}, {"txtPaymentEndDate", "15 Oct 2010"},
        {"txtNotificationDaysPrior", "3"},      {"txtNum", "1"},
        {"txtPaymentAmount", "12.5"},
    };
    const struct {
        const char* script;
        char16_t zero;
        QChar decimalSeparator;
    } scripts[] = {
        {"Arabic-Indic", u'\u0660', QChar(0x066B)},
        {"Extended Arabic-Indic", u'\u06F0', QChar(0x066B)},
        {"Devanagari", u'\u0966', QLatin1Char('.')},
    };
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.script);
        // Maps each digit to the script's zero plus its value, and '.' to the script's separator.
        // For example, "12.5" in Arabic-Indic becomes U+0661 U+0662 U+066B U+0665.
        const auto inScript = [&](QString text) {
            for (QChar& character : text) {
                if (character.isDigit())
                    character = QChar(script.zero + character.digitValue());
                else if (character == QLatin1Char('.'))
                    character = script.decimalSeparator;
            }
            return text;
        };
        // Both tables are cleared for each script, so the rows checked below are only the fee this
        // pass saved.
        con.Execute("delete from fees");
        con.Execute("delete from cashflows");
        windows.queue([&](QDialog* fees) {
            windows.queue([&](QDialog* dialog) {
                // Each box is typed into and then left with Tab, so the check it makes on leaving
                // runs for every field. A beep would mean a box refused its text.
                for (const auto& [box, latin] : fields)
                    TypeAndLeave(dialog, box, inScript(latin));
                EXPECT_EQ(boxes.beeps(), 0) << "a box refused what was typed";
                setFrequency(dialog, "MONTHS");
                ClickWithTheMouse(dialog, "btnSave");
                EXPECT_FALSE(dialog->isVisible());
            });
            press(fees, "add");
        });
        FeeManager().ShowFees(con, 7);
        EXPECT_TRUE(boxes.prompts().isEmpty()) << boxes.prompts().join('\n').toStdString();
        EXPECT_EQ(rows("select start_date, end_date, days_prior, frequency, num, amount from fees"),
                  (Lines{"15 Jul 2010|15 Oct 2010|3|4|1|12.5"}));
        EXPECT_EQ(rows("select start_date from cashflows order by rowid"),
                  (Lines{"15 Jul 2010", "15 Aug 2010", "15 Sep 2010"}));
    }
}

TEST_F(FormFeesTest, ADateInNumbersTypedInArabicIndicDigitsIsTakenByItsBoxAsInLatinDigits)
{
    const ScopedDefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    // The same date is typed in Latin digits and in Arabic-Indic digits. Neither may make the box
    // beep or change its base colour. Cancel closes the dialog, so nothing is stored.
    for (const QString typed : {QStringLiteral("15/07/2010"), QStringLiteral("١٥/٠٧/٢٠١٠")}) {
        SCOPED_TRACE(typed.toStdString());
        windows.queue([&](QDialog* fees) {
            windows.queue([&](QDialog* dialog) {
                auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("txtPaymentStartDate"));
                const QColor normal = box->palette().color(QPalette::Base);
                const int beeps = boxes.beeps();
                TypeAndLeave(dialog, "txtPaymentStartDate", typed);
                EXPECT_EQ(boxes.beeps(), beeps) << "the box refused the date";
                EXPECT_EQ(box->palette().color(QPalette::Base), normal) << "the box is marked as wrong";
                ClickWithTheMouse(dialog, "btnCancel");
            });
            press(fees, "add");
        });
        FeeManager().ShowFees(con, 7);
    }
}

TEST_F(FormFeesTest, WhatTheScheduleCannotTakeIsRefusedInPlainWordsAndNothingChanges)
{
    const ScopedDefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString notWhole = QStringLiteral(" is not a whole number from -2147483648 to 2147483647");
    const QString notSmallWhole = QStringLiteral(" is not a whole number from -32768 to 32767");
    const QString tooLarge = QStringLiteral("] is too large for the schedule: its dates would run past 31 Dec 9999");
    const struct {
        const char* box;
        QString typed;
        const char* frequency;
        const char* endDate;
        // When marked is false, the box takes the text on leaving, and the schedule refuses it
        // only on Calculate and on Save.
        bool marked; // the box itself refuses the text when it is left
        QString message;
    } cases[] = {
        {"txtNum", "2.6", "MONTHS", "01 Apr 2010", true, R"(ERROR: "2.6" in Num)" + notWhole},
        {"txtNum", "٢٫٥", "MONTHS", "01 Apr 2010", true, R"(ERROR: "٢٫٥" in Num)" + notWhole},
        {"txtNotificationDaysPrior", "2.5", "MONTHS", "01 Apr 2010", true,
         R"(ERROR: "2.5" in Notification Days Prior)" + notSmallWhole},
        {"txtNotificationDaysPrior", "٢٫٥", "MONTHS", "01 Apr 2010", true,
         R"(ERROR: "٢٫٥" in Notification Days Prior)" + notSmallWhole},
        {"txtNum", "4682", "WEEKS", "31 Dec 9999", false, "Number of [WEEKS" + tooLarge},
        {"txtNum", "600000", "WEEKS", "31 Dec 9999", false, "Number of [WEEKS" + tooLarge},
        {"txtNum", "3000000", "DAYS", "31 Dec 9999", false, "Number of [DAYS" + tooLarge},
        {"txtNum", "100000", "MONTHS", "31 Dec 9999", false, "Number of [MONTHS" + tooLarge},
        {"txtNum", "8000", "YEARS", "31 Dec 9999", false, "Number of [YEARS" + tooLarge},
    };
    // Snapshots the fees rows and then the cashflows rows, each instalment prefixed so the two
    // cannot be confused.
    const auto stored = [this] {
        Lines all = rows("select * from fees order by rowid");
        for (const std::string& row : rows("select * from cashflows order by rowid"))
            all.push_back("cashflow: " + row);
        return all;
    };
    windows.queue([&](QDialog* fees) {
        // One monthly fee of 10 is saved first. Every case then edits it and must leave its fee
        // row and its three instalments as they were.
        windows.queue(monthlyFee("10"));
        press(fees, "add");
        const Lines before = stored();
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                             .arg(QLatin1String(c.box), c.typed, QLatin1String(c.frequency))
                             .toStdString());
            selectRow(fees, 0);
            windows.queue([&](QDialog* dialog) {
                const auto* schedule = dialog->findChild<QTreeWidget*>(QStringLiteral("lstCashflows"));
                const qsizetype shownBefore = boxes.prompts().size();
                const int beepsBefore = boxes.beeps();
                // The end date and the frequency are set before the box under test, so they are
                // already in place when that box is left.
                TypeAndLeave(dialog, "txtPaymentEndDate", QString::fromLatin1(c.endDate));
                setFrequency(dialog, QString::fromLatin1(c.frequency));
                TypeAndLeave(dialog, c.box, c.typed);
                auto* box = dialog->findChild<QLineEdit*>(QLatin1String(c.box));
                // Only a box that refuses on leaving beeps once and turns its base red (255, 0,
                // 0).
                EXPECT_EQ(boxes.beeps() - beepsBefore, c.marked ? 1 : 0);
                EXPECT_EQ(box->palette().color(QPalette::Base) == QColor(255, 0, 0), c.marked);

                // Calculate must refuse without replacing the three instalments already shown.
                ClickWithTheMouse(dialog, "btnCalculate");
                EXPECT_EQ(schedule->topLevelItemCount(), 3) << "the schedule shown changed";
                ClickWithTheMouse(dialog, "btnSave");
                // The same message comes twice, once for Calculate and once for Save.
                EXPECT_EQ(boxes.prompts().mid(shownBefore), (QStringList{c.message, c.message}));
                EXPECT_TRUE(dialog->isVisible());
                EXPECT_EQ(box->text(), c.typed);
                EXPECT_EQ(stored(), before);
                ClickWithTheMouse(dialog, "btnCancel");
            });
            press(fees, "edit");
        }
    });
    FeeManager().ShowFees(con, 7);
    // One fee row plus its three instalments gives four rows.
    EXPECT_EQ(stored().size(), 4u);
}

TEST_F(FormFeesTest, AFeeSavedUnchangedIsASinglePaymentOfZeroToday)
{
    windows.queue([&](QDialog* fees) {
        // Save is clicked with nothing typed.
        windows.queue([](QDialog* dialog) { WindowInput::Click(dialog, "btnSave"); });
        press(fees, "add");
    });
    FeeManager().ShowFees(con, 7);
    // The fee is stored with today's start, an end of 01 Jan 1900, frequency 1, num 1, amount 0,
    // days prior 0 and mode 2, and it has one instalment of 0 on 05 Mar 2010. No box is shown.
    EXPECT_EQ(rows("select student_id, start_date, end_date, frequency, num, amount, days_prior, mode from fees"),
              (Lines{"7|05 Mar 2010|01 Jan 1900|1|1|0|0|2"}));
    EXPECT_EQ(rows("select start_date, amount from cashflows"), (Lines{"05 Mar 2010|0"}));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(FormFeesTest, AFailedSaveIsShownAndTheDialogStaysOpen)
{
    windows.queue([&](QDialog* fees) {
        windows.queue([&](QDialog* dialog) {
            // Every statement that inserts instalments throws as a database error. The fee row
            // written before them must not remain, and no transaction may stay open.
            con.setStatementHook([](const QString& sql) {
                if (sql.startsWith(QLatin1String("insert into cashflows")))
                    throw AppError(AppError::DatabaseError, QStringLiteral("Database"), QStringLiteral("disk is full"));
            });
            monthlyFee("10")(dialog);
            // The box shows the message of the error thrown, and the dialog stays open.
            EXPECT_EQ(boxes.prompts(), (QStringList{"disk is full"}));
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(con.TransactionLevel(), 0);
            EXPECT_TRUE(rows("select * from fees").empty());
            // With the hook removed, a second Save of the same dialog succeeds, and the fee gets
            // its three monthly instalments.
            con.setStatementHook({});
            WindowInput::Click(dialog, "btnSave");
            EXPECT_FALSE(dialog->isVisible());
        });
        press(fees, "add");
        EXPECT_EQ(listed(fees).size(), 1);
    });
    FeeManager().ShowFees(con, 7);
    EXPECT_EQ(rows("select count(*) from cashflows"), (Lines{"3"}));
}

TEST_F(FormFeesTest, ARefusedOrFailedEditIsShownOnceAndKeepsTheDialogWithWhatWasTyped)
{
    // What goes wrong between the opening and the save: another copy of the program saves or
    // deletes the fee, or the database refuses its instalments.
    const SaveMishap mishaps[] = {
        {"saved by another copy", "update fees set rowversion=rowversion+1", nullptr,
         "The fee was changed in another copy of the program"},
        {"deleted by another copy", "delete from fees", nullptr, "The fee no longer exists"},
        {"refused by the database", nullptr, "insert into cashflows", "disk I/O error"},
    };
    const auto stored = [this] {
        Lines all = rows("select * from fees order by rowid");
        for (const std::string& row : rows("select * from cashflows order by rowid"))
            all.push_back("cashflow: " + row);
        return all;
    };
    for (const auto& m : mishaps) {
        SCOPED_TRACE(m.name);
        // Each mishap starts from empty tables and adds one monthly fee of 10, which its dialog
        // then edits.
        con.Execute("delete from fees");
        con.Execute("delete from cashflows");
        windows.queue([&](QDialog* fees) {
            windows.queue(monthlyFee("10"));
            press(fees, "add");
            selectRow(fees, 0);
            windows.queue([&](QDialog* dialog) {
                WindowInput::Type(dialog, "txtPaymentAmount", "99");
                // The other copy changes the fee after the dialog has read it and before Save is
                // clicked.
                if (m.anotherCopy)
                    inAnotherCopy(QLatin1String(m.anotherCopy));
                // The snapshot is taken after the other copy's change, so the comparison checks
                // only that this save stored nothing.
                const Lines before = stored();
                // The save is made as a user makes it, by a mouse click on btnSave. m.failing,
                // when set, names the statement the database is to refuse.
                ASSERT_TRUE(SaveReportedOnce(boxes, con, m.failing, m.message, [dialog] {
                    QTest::mouseClick(dialog->findChild<QPushButton*>("btnSave"), Qt::LeftButton);
                }));
                EXPECT_TRUE(dialog->isVisible());
                EXPECT_EQ(boxText(dialog, "txtPaymentAmount"), "99");
                EXPECT_EQ(stored(), before);
                EXPECT_EQ(con.TransactionLevel(), 0);
                WindowInput::Click(dialog, "btnCancel");
            });
            press(fees, "edit");
        });
        FeeManager().ShowFees(con, 7);
    }
}

TEST_F(FormFeesTest, ARefusedDeletionKeepsTheFeeSelectedWhileTheListShowsItAsStored)
{
    // Three fees of student 7; this window selects the second, another copy of the program changes
    // or deletes it, and this window then deletes it, answering Yes.
    con.Execute("insert into fees (student_id, start_date, end_date, frequency, num, amount, days_prior, mode) values "
                "(7, '01 Jan 2010', '01 Jan 2010', 1, 1, 100, 0, 2), (7, '01 Feb 2010', '01 Feb 2010', 1, 1, 200, 0, 2), "
                "(7, '01 Mar 2010', '01 Mar 2010', 1, 1, 300, 0, 2)");
    con.Execute("insert into cashflows (fee_id, start_date, amount) values "
                "(1, '01 Jan 2010', 100), (2, '01 Feb 2010', 200), (3, '01 Mar 2010', 300)");
    // The second case runs on what the first left stored: fee 2 with amount 250, which it then
    // deletes.
    const struct {
        const char* name;
        QStringList anotherCopy;
        QString refusal;
        QStringList listedAmounts;
        QString selectedAmount;
    } cases[] = {
        {"changed", {"update fees set amount=250, rowversion=rowversion+1 where fee_id=2"},
         "The fee was changed in another copy of the program after you opened it. Nothing was deleted: the list now "
         "shows what is stored.",
         {"100", "250", "300"}, "250"},
        {"deleted", {"delete from cashflows where fee_id=2", "delete from fees where fee_id=2"},
         "The fee no longer exists; it may have been deleted.", {"100", "300"}, ""},
    };
    const auto stored = [this] {
        Lines all = rows("select * from fees order by fee_id");
        for (const std::string& row : rows("select * from cashflows order by rowid"))
            all.push_back("cashflow: " + row);
        return all;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Row 1 is the second fee, the one the other copy changes or deletes.
        windows.queue([&](QDialog* fees) {
            selectRow(fees, 1);
            AnotherCopy::Save(path(), c.anotherCopy);
            // The snapshot is taken after the other copy's change, so it checks that the refused
            // deletion stored nothing itself.
            const Lines before = stored();
            const qsizetype boxesBefore = boxes.prompts().size();
            boxes.queueAnswer(MessageBox::Answer::Yes);
            press(fees, "delete");
            // The prompt is answered Yes, and the refusal follows it as the second box.
            EXPECT_EQ(boxes.prompts().mid(boxesBefore), (QStringList{"Do you want to delete fee", c.refusal}));
            EXPECT_EQ(stored(), before);
            QStringList listedAmounts;
            for (int row = 0; row < list(fees)->topLevelItemCount(); ++row)
                listedAmounts << list(fees)->topLevelItem(row)->text(2);
            EXPECT_EQ(listedAmounts, c.listedAmounts);
            // After a refusal the changed fee stays selected and current, with its stored amount
            // of 250. A deleted fee leaves no selection and no current row.
            QStringList selectedAmounts;
            for (const QTreeWidgetItem* row : list(fees)->selectedItems())
                selectedAmounts << row->text(2);
            EXPECT_EQ(selectedAmounts.join(' '), c.selectedAmount);
            const QTreeWidgetItem* current = list(fees)->currentItem();
            EXPECT_EQ(current ? current->text(2) : QString(), c.selectedAmount);
        });
        FeeManager().ShowFees(con, 7);
    }
}

TEST_F(FormFeesTest, WithoutTheFeeTablesNoWindowIsShown)
{
    // Without the fees table, ShowFees throws AppError and opens no window, so no script is
    // needed.
    con.Execute("drop table fees");
    EXPECT_THROW(FeeManager().ShowFees(con, 7), AppError);
    EXPECT_TRUE(windows.shown().isEmpty());
}

TEST_F(FormFeesTest, TheFeeFormEditsTheCallersFeeInPlace)
{
    // A fee not in the database: monthly from 31 Jan 2010 to 01 Mar 2010, amount 5, paid by
    // cheque.
    Fee fee;
    fee.setPaymentStartDate(day(2010, 1, 31));
    fee.setPaymentEndDate(day(2010, 3, 1));
    fee.setPaymentFrequency(MONTHS);
    fee.setNum(1);
    fee.setPaymentAmount(5);
    fee.setPaymentMode(CHEQUE);
    windows.queue([](QDialog* dialog) {
        // The typed amount and the schedule that Calculate makes go into the caller's fee even
        // though the dialog is cancelled.
        WindowInput::Type(dialog, "txtPaymentAmount", "7");
        WindowInput::Click(dialog, "btnCalculate");
        WindowInput::Click(dialog, "btnCancel");
    });
    // Cancel returns false, yet the fee holds amount 7 and two instalments.
    EXPECT_FALSE(FeeManager().ShowFeeForm(fee));
    EXPECT_EQ(fee.PaymentAmount(), 7);
    EXPECT_EQ(fee.Cashflows().size(), 2u);

    // Save returns true, and ShowFeeForm writes nothing to the database.
    windows.queue([](QDialog* dialog) { WindowInput::Click(dialog, "btnSave"); });
    EXPECT_TRUE(FeeManager().ShowFeeForm(fee));
    EXPECT_TRUE(rows("select * from fees").empty());
}

}
