#include "AltLetters.h"
#include "Clock.h"
#include "FeeManager.h"
#include "FeeWindowsTest.h"
#include "WindowTextCheck.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>

namespace {

class FeeWindowTextsTest : public FeeDatabase {
protected:
    // The faults of the window as it shows, left without a change.
    static QStringList faultsOf(QDialog* window)
    {
        QCoreApplication::processEvents();
        WindowTextCheck check(nullptr);
        check.Run(window);
        return check.Faults();
    }
    static void press(QDialog* window, const char* key)
    {
        auto* action = window->findChild<QAction*>(QLatin1String(key));
        ASSERT_NE(action, nullptr) << key;
        action->trigger();
    }

    MessageBoxRecorder boxes;
    ScriptedWindows windows;
    ScopedSeam<double()> clock{Clock::seam(), [] { return day(2010, 3, 5) + 0.4; }};
};

// The fee library's windows carry their own English texts: each shows them whole, the fee list
// with a fee listed and the fee dialog with every choice of its lists.
TEST_F(FeeWindowTextsTest, TheFeeWindowsShowTheirTextsWhole)
{
    windows.queue([&](QDialog* fees) {
        windows.queue([](QDialog* dialog) {
            WindowInput::Type(dialog, "txtPaymentStartDate", "31 Jan 2010");
            WindowInput::Type(dialog, "txtPaymentEndDate", "01 Apr 2010");
            dialog->findChild<QComboBox*>(QStringLiteral("cmbPaymentFrequency"))->setCurrentText("MONTHS");
            WindowInput::Type(dialog, "txtPaymentAmount", "150.5");
            WindowInput::Click(dialog, "btnSave");
        });
        press(fees, "add");
        const QStringList listFaults = faultsOf(fees);
        EXPECT_TRUE(listFaults.isEmpty()) << qPrintable(listFaults.join(QLatin1Char('\n')));
        windows.queue([](QDialog* dialog) {
            const QStringList dialogFaults = faultsOf(dialog);
            EXPECT_TRUE(dialogFaults.isEmpty()) << qPrintable(dialogFaults.join(QLatin1Char('\n')));
            dialog->reject();
        });
        press(fees, "add");
        fees->reject();
    });
    FeeManager().ShowFees(con, 7);
    EXPECT_EQ(windows.shown(), (QStringList{"FormFees", "FormFee", "FormFee"}));
}

// Alt and a letter act at once in the fee windows: each letter belongs to one control.
TEST_F(FeeWindowTextsTest, TheFeeWindowsGiveEachAltLetterToOneControl)
{
    QStringList clashes;
    windows.queue([&](QDialog* fees) {
        windows.queue([&](QDialog* dialog) {
            QCoreApplication::processEvents();
            clashes << AltLetters::Clashes(dialog);
            dialog->reject();
        });
        press(fees, "add");
        clashes << AltLetters::Clashes(fees);
        fees->reject();
    });
    FeeManager().ShowFees(con, 7);
    EXPECT_EQ(windows.shown(), (QStringList{"FormFees", "FormFee"}));
    EXPECT_TRUE(clashes.isEmpty()) << qPrintable(clashes.join(QLatin1Char('\n')));
}

}
