/*
 * Tests FeeDetailsCtrl, the form that shows a Fee in line edits, two combo boxes and a schedule
 * list; UpdateData(true) reads the form back, and the Calculate button computes the schedule. The
 * fixture sets the German locale as the default, so amounts show and are typed with a decimal
 * comma while dates keep English month names; the destructor resets it to C. Tests find widgets by
 * object name, type and click through WindowInput, and read the message boxes and beeps that
 * MessageBoxRecorder collects. The last test checks ErrorManager's display of a pending AppError.
 */
#include "AppError.h"
#include "ErrorManager.h"
#include "FeeDetailsCtrl.h"
#include "FeeWindowsTest.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLocale>
#include <QTreeWidget>

namespace {

class FeeDetailsCtrlTest : public ::testing::Test {
protected:
    FeeDetailsCtrlTest() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~FeeDetailsCtrlTest() override { QLocale::setDefault(QLocale::c()); }

    // A fee as the fee list makes a new one: today, no end date, a single payment in cash.
    void showNewFee()
    {
        // The start date carries 0.4 of a day; the form shows and reads back only the day.
        fee.setPaymentStartDate(day(2010, 3, 5) + 0.4);
        fee.setPaymentEndDate(ModMain::NullDate);
        fee.setPaymentFrequency(SINGLE_PAYMENT);
        fee.setNum(1);
        fee.setPaymentMode(CASH);
        ctrl.setFee(fee);
    }
    // findChild looks up the widget by object name inside the form.
    QLineEdit* edit(const char* name) const { return ctrl.findChild<QLineEdit*>(QLatin1String(name)); }
    QComboBox* combo(const char* name) const { return ctrl.findChild<QComboBox*>(QLatin1String(name)); }
    QStringList texts() const
    {
        QStringList shown;
        for (const char* name : {"txtPaymentStartDate", "txtPaymentEndDate", "txtNotificationDaysPrior", "txtNum",
                                 "txtPaymentAmount"})
            shown << edit(name)->text();
        // Five edit texts in a fixed order, then the frequency and mode selections.
        return shown << combo("cmbPaymentFrequency")->currentText() << combo("cmbPaymentMode")->currentText();
    }
    QStringList cashflowRows() const
    {
        QStringList rows;
        auto* list = ctrl.findChild<QTreeWidget*>(QStringLiteral("lstCashflows"));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            // One line per instalment: its number, date and amount joined by "|".
            rows << item->text(0) + "|" + item->text(1) + "|" + item->text(2);
        }
        return rows;
    }
    // Sends the focus event straight to the box, so its focus handlers run without moving real
    // keyboard focus.
    static void focus(QLineEdit* box, QEvent::Type type)
    {
        QFocusEvent event(type, Qt::TabFocusReason);
        QApplication::sendEvent(box, &event);
    }
    // The Base colour is the edit's background, which a refused text turns red.
    static QColor backColor(QLineEdit* box) { return box->palette().color(QPalette::Base); }

    MessageBoxRecorder boxes;
    Fee fee;
    FeeDetailsCtrl ctrl;
};

TEST_F(FeeDetailsCtrlTest, ShowsANewFeeAndReadsItBack)
{
    showNewFee();
    // An empty end date shows as an empty box, and days prior and amount show as 0.
    EXPECT_EQ(texts(), (QStringList{"05 Mar 2010", "", "0", "1", "0", "SINGLE_PAYMENT", "CASH"}));
    EXPECT_TRUE(cashflowRows().isEmpty());
    ctrl.UpdateData(true);
    EXPECT_EQ(fee.PaymentStartDate(), day(2010, 3, 5));
    EXPECT_EQ(fee.PaymentEndDate(), ModMain::NullDate);
    EXPECT_EQ(fee.PaymentMode(), CASH);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(FeeDetailsCtrlTest, CashflowsValidatesComputesAndShowsTheSchedule)
{
    showNewFee();
    WindowInput::Type(&ctrl, "txtPaymentStartDate", "31 Jan 2010");
    WindowInput::Type(&ctrl, "txtPaymentEndDate", "01 Apr 2010");
    combo("cmbPaymentFrequency")->setCurrentText("MONTHS");
    // The amount is typed with the German decimal comma and shown the same way in the schedule.
    WindowInput::Type(&ctrl, "txtPaymentAmount", "150,5");
    WindowInput::Click(&ctrl, "btnCalculate");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(cashflowRows(), (QStringList{"1|31 Jan 2010|150,5", "2|28 Feb 2010|150,5", "3|31 Mar 2010|150,5"}));

    // An end date before the start date gives one critical box; both the list and the fee keep the
    // earlier three instalments.
    WindowInput::Type(&ctrl, "txtPaymentEndDate", "01 Jan 2010");
    WindowInput::Click(&ctrl, "btnCalculate");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt, "Start date cannot be greater than End date");
    EXPECT_EQ(boxes.shown()[0].icon, MessageBox::Icon::Critical);
    EXPECT_EQ(boxes.shown()[0].title, "Tallowfield");
    EXPECT_EQ(cashflowRows().size(), 3);
    EXPECT_EQ(fee.Cashflows().size(), 3u);
}

TEST_F(FeeDetailsCtrlTest, AReadBackStopsAtTheFirstFieldThatDoesNotConvert)
{
    showNewFee();
    WindowInput::Type(&ctrl, "txtPaymentEndDate", "01 Jun 2010");
    WindowInput::Type(&ctrl, "txtNotificationDaysPrior", "4");
    WindowInput::Type(&ctrl, "txtNum", "2");
    WindowInput::Type(&ctrl, "txtPaymentAmount", "");
    WindowInput::Click(&ctrl, "btnCalculate");
    // Fields are read in order, so the end date, days prior and num are already stored when the
    // empty amount stops the read and the amount stays 0.
    ASSERT_EQ(boxes.prompts(), (QStringList{R"(ERROR: "" in Payment Amount is not a number)"}));
    EXPECT_EQ(fee.PaymentEndDate(), day(2010, 6, 1));
    EXPECT_EQ(fee.PaymentDaysPrior(), 4);
    EXPECT_EQ(fee.Num(), 2);
    EXPECT_EQ(fee.PaymentAmount(), 0);
    WindowInput::Type(&ctrl, "txtNum", "40000");
    WindowInput::Type(&ctrl, "txtPaymentAmount", "1");
    ctrl.UpdateData(true);
    EXPECT_EQ(fee.Num(), 40000) << "a count of 32 bits";

    // The box accepts this text when it loses focus, as the next test shows, yet UpdateData
    // refuses it.
    WindowInput::Type(&ctrl, "txtPaymentStartDate", "15/07/2010");
    try {
        ctrl.UpdateData(true);
        ADD_FAILURE() << "a ten-character date was read";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), 666);
    }
    WindowInput::Type(&ctrl, "txtPaymentStartDate", "15 Jul 2010");
    WindowInput::Type(&ctrl, "txtPaymentAmount", "0");
    WindowInput::Type(&ctrl, "txtNum", "3000000000");
    EXPECT_THROW(ctrl.UpdateData(true), AppError);
    // The start date was stored before the num of 3000000000 failed to convert.
    EXPECT_EQ(fee.PaymentStartDate(), day(2010, 7, 15));
}

TEST_F(FeeDetailsCtrlTest, LeavingABoxThatDoesNotConvertBeepsAndTurnsItRed)
{
    showNewFee();
    struct Case {
        const char* box;
        const char* text;
        bool accepted;
    };
    // Each case gives a box, the text typed into it, and whether leaving the box accepts the text.
    const Case cases[] = {
        {"txtNum", "abc", false},   {"txtNum", "40000", true}, {"txtNum", "3000000000", false},
        {"txtNum", "2,5", false},   {"txtNotificationDaysPrior", "40000", false},
        {"txtPaymentAmount", "", false}, {"txtPaymentAmount", "1,5", true},
        {"txtPaymentStartDate", "15/07/2010", true}, {"txtPaymentStartDate", "31 Feb 2010", false},
        {"txtPaymentEndDate", "", true}, {"txtNotificationDaysPrior", "x", false},
        {"txtPaymentAmount", "NaN", false}, {"txtPaymentAmount", "inf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        QLineEdit* box = edit(c.box);
        const QColor normal = backColor(box);
        const int beeps = boxes.beeps();
        focus(box, QEvent::FocusIn);
        box->setText(QString::fromUtf8(c.text));
        focus(box, QEvent::FocusOut);
        // A refused text gives exactly one beep and a red background.
        EXPECT_EQ(boxes.beeps() - beeps, c.accepted ? 0 : 1);
        EXPECT_EQ(backColor(box), c.accepted ? normal : QColor(255, 0, 0));
        // Entering the box again restores its normal colour and selects all of its text; leaving
        // it again checks the same text and turns it red again.
        focus(box, QEvent::FocusIn);
        EXPECT_EQ(backColor(box), normal);
        EXPECT_EQ(box->selectedText(), box->text());
        focus(box, QEvent::FocusOut);
        EXPECT_EQ(backColor(box), c.accepted ? normal : QColor(255, 0, 0));
        focus(box, QEvent::FocusIn);
    }
}

TEST_F(FeeDetailsCtrlTest, AComboIsSelectedByItsExactText)
{
    struct Case {
        const char* combo;
        const char* text;
        int index;
    };
    const Case cases[] = {
        {"cmbPaymentMode", "CASH", 1},      {"cmbPaymentMode", "CHECUE", 0},
        {"cmbPaymentMode", "cash", 1},      {"cmbPaymentFrequency", "SINGLE_PAYMENT", 0},
        {"cmbPaymentFrequency", "YEARS", 4}, {"cmbPaymentFrequency", "NEVER", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.combo) + " " + c.text);
        QComboBox* list = combo(c.combo);
        // Starting from the last item means any expected index below it shows the selection was
        // moved.
        list->setCurrentIndex(list->count() - 1);
        FeeDetailsCtrl::SelectComboByText(list, QString::fromLatin1(c.text));
        EXPECT_EQ(list->currentIndex(), c.index);
    }
    EXPECT_EQ(combo("cmbPaymentFrequency")->count(), 5);
}

TEST(FeeErrorManagerTest, ShowsThePendingErrorsDescriptionAlone)
{
    MessageBoxRecorder boxes;
    // With no error pending, HandleError shows nothing.
    ErrorManager::Instance().HandleError();
    EXPECT_TRUE(boxes.shown().empty());
    try {
        // The empty second argument leaves only the description to show, in a critical box with an
        // OK button.
        throw AppError(777, QString(), QStringLiteral("Amount cannot be negative"));
    } catch (...) {
        ErrorManager::Instance().HandleError();
    }
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt, "Amount cannot be negative");
    EXPECT_EQ(boxes.shown()[0].buttons, MessageBox::Buttons::Ok);
    EXPECT_EQ(boxes.shown()[0].icon, MessageBox::Icon::Critical);
    EXPECT_EQ(boxes.shown()[0].title, "Tallowfield");
}

}
