/*
 * Tests how fees and their instalment schedules are written to and read back from the SQLite
 * tables fees and cashflows through ModMain, Fee::Save and AutoTran. Each test uses the connection
 * con inherited from FeeDatabase and reads the tables back as lines of text through rows, feeRows
 * and cashflowRows. Faults come from the connection's statement hook, which throws an AppError for
 * statements with a chosen start; a test clears it with an empty hook before its next step. The
 * rowversion column lets saves and deletions detect changes made by another copy of the program,
 * which the tests produce through AnotherCopy and inAnotherCopy.
 */
#include "AnotherCopy.h"
#include "AppError.h"
#include "AutoTran.h"
#include "FeeDatabase.h"
#include "ModCalc.h"
#include "TextConverter.h"

#include <QLocale>
#include <functional>
#include <limits>

namespace {

// Fixture that adds fee-building, fault-injecting and table-reading helpers to the database
// fixture, so each test can compare whole tables as lines.
class FeeStorageTest : public FeeDatabase {
protected:
    // A monthly fee of student 7 from 31 January to 1 June 2010, with its schedule.
    static std::unique_ptr<Fee> monthlyFee()
    {
        auto fee = std::make_unique<Fee>();
        fee->setStudentID(7);
        fee->setPaymentStartDate(day(2010, 1, 31));
        fee->setPaymentEndDate(day(2010, 6, 1));
        fee->setPaymentFrequency(MONTHS);
        fee->setNum(1);
        fee->setPaymentAmount(150.5);
        fee->setPaymentDaysPrior(3);
        fee->setPaymentMode(CHEQUE);
        // Fills the schedule before returning, so a save also writes instalments: monthly from 31
        // Jan to 1 Jun gives five, on 31 Jan, 28 Feb, 31 Mar, 30 Apr and 31 May, as the save test
        // reads back.
        ModCalc::CalculateCashflows(*fee);
        return fee;
    }
    // Makes the statements that start with the text fail, as a full disk or a lock would.
    void failStatementsStartingWith(const QString& start)
    {
        // The text is captured by value, so the hook keeps working after the caller's string is
        // gone; it stays installed until a test replaces it, for example with an empty hook.
        con.setStatementHook([start](const QString& sql) {
            if (sql.startsWith(start))
                throw AppError(AppError::DatabaseError, QStringLiteral("Database"), QStringLiteral("disk I/O error"));
        });
    }
    // Rows come in fee_id order with rowversion last, so each expected line ends with the row's
    // version.
    Lines feeRows() { return rows(QStringLiteral("select fee_id, student_id, start_date, end_date, frequency, num, "
                                                 "amount, days_prior, mode, rowversion from fees order by fee_id")); }
    // Ordered by rowid, so instalments read back in the order they were inserted.
    Lines cashflowRows() { return rows(QStringLiteral("select fee_id, start_date, amount from cashflows order by rowid")); }
};

TEST_F(FeeStorageTest, CreatingTheTablesTwiceChangesNothingAndRaisesNothing)
{
    // Snapshot of every schema object's name and SQL text, to show that the second creation
    // rewrites nothing.
    const Lines schema = rows(QStringLiteral("select name, sql from sqlite_master order by name"));
    // The fixture's database already holds both tables before the ensure calls below run again.
    ASSERT_EQ(rows(QStringLiteral("select name from sqlite_master where name in ('fees', 'cashflows') order by name")),
              (Lines{"cashflows", "fees"}));
    ModMain::EnsureFeesTable(con);
    ModMain::EnsureCashflowsTable(con);
    EXPECT_EQ(rows(QStringLiteral("select name, sql from sqlite_master order by name")), schema);
}

TEST_F(FeeStorageTest, TablesThatCannotBeMadeAreLeftForTheNextStartSilently)
{
    // With the table gone and every create statement failing, EnsureFeesTable must swallow the
    // error; the load then throws because the table is still missing, and the next ensure call,
    // without the fault, creates it empty.
    con.Execute(QStringLiteral("drop table fees"));
    failStatementsStartingWith(QStringLiteral("create"));
    EXPECT_NO_THROW(ModMain::EnsureFeesTable(con));
    con.setStatementHook({});
    EXPECT_THROW(ModMain::LoadFees(con, 7), AppError);
    ModMain::EnsureFeesTable(con);
    EXPECT_TRUE(ModMain::LoadFees(con, 7).empty());
}

TEST_F(FeeStorageTest, AnOlderFeesTableGetsItsRowVersion)
{
    con.Execute(QStringLiteral("drop table fees"));
    // An older layout: student_id comes first and there is no rowversion column.
    con.Execute(QStringLiteral("create table fees (student_id INTEGER, fee_id INTEGER PRIMARY KEY AUTOINCREMENT, "
                               "start_date TEXT, end_date TEXT, frequency INTEGER, num INTEGER, amount REAL, "
                               "days_prior INTEGER, mode INTEGER)"));
    con.Execute(QStringLiteral("insert into fees values (7, 1, '01 Mar 2010', '01 Jan 1900', 1, 1, 5, 0, 2)"));
    ModMain::EnsureFeesTable(con);
    // EnsureFeesTable adds rowversion and the existing row gets 0; the select names the columns,
    // so the old column order does not matter.
    EXPECT_EQ(feeRows(), (Lines{"1|7|01 Mar 2010|01 Jan 1900|1|1|5|0|2|0"}));
}

TEST_F(FeeStorageTest, SaveReloadAndSaveAgainKeepsOneRowAndOneSchedule)
{
    // Holds the default locale so it can be restored at the end; German is set to show that stored
    // amounts keep a decimal point and dates keep English month names.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto fee = monthlyFee();
    fee->Save(con);
    EXPECT_EQ(fee->FeeID(), 1);
    EXPECT_FALSE(fee->Dirty());
    const Lines stored = cashflowRows();
    // After the first save the row has version 0; MONTHS is stored as 4 and CHEQUE as 1.
    EXPECT_EQ(feeRows(), (Lines{"1|7|31 Jan 2010|01 Jun 2010|4|1|150.5|3|1|0"}));
    EXPECT_EQ(stored, (Lines{"1|31 Jan 2010|150.5", "1|28 Feb 2010|150.5", "1|31 Mar 2010|150.5",
                             "1|30 Apr 2010|150.5", "1|31 May 2010|150.5"}));
    // typeof checks the storage class SQLite gave each value: the amount is a REAL and the date is
    // TEXT.
    EXPECT_EQ(rows(QStringLiteral("select typeof(amount), typeof(start_date) from fees")), (Lines{"real|text"}));

    // A second save of the unchanged fee still writes the row, so its version becomes 1, which is
    // why the save after the reload leaves 2; the schedule is not doubled.
    fee->Save(con);
    auto loaded = ModMain::LoadFees(con, 7);
    ASSERT_EQ(loaded.size(), 1u);
    // A fee fresh from LoadFees reports itself dirty.
    EXPECT_TRUE(loaded[0]->Dirty());
    EXPECT_EQ(loaded[0]->FeeID(), 1);
    EXPECT_EQ(loaded[0]->PaymentEndDate(), day(2010, 6, 1));
    EXPECT_EQ(loaded[0]->PaymentAmount(), 150.5);
    EXPECT_EQ(loaded[0]->PaymentMode(), CHEQUE);
    EXPECT_EQ(loaded[0]->Cashflows().size(), 5u);
    loaded[0]->setPaymentAmount(99);
    loaded[0]->Save(con);
    // Changing the amount without recalculating leaves the loaded schedule as it was, so the
    // instalment rows still read 150.5.
    EXPECT_EQ(feeRows(), (Lines{"1|7|31 Jan 2010|01 Jun 2010|4|1|99|3|1|2"}));
    EXPECT_EQ(cashflowRows(), stored);
    // A student without fees gives an empty list, not an error.
    EXPECT_TRUE(ModMain::LoadFees(con, 8).empty());
    QLocale::setDefault(previous);
}

TEST_F(FeeStorageTest, MissingDatesReadAsNoDate)
{
    Fee single;
    single.setStudentID(7);
    single.setPaymentStartDate(day(2010, 3, 5));
    // NullDate is stored as the text '01 Jan 1900', as the next check reads back.
    single.setPaymentEndDate(ModMain::NullDate);
    single.setPaymentFrequency(SINGLE_PAYMENT);
    single.setNum(1);
    single.setPaymentMode(CASH);
    single.Save(con);
    EXPECT_EQ(rows(QStringLiteral("select end_date from fees")), (Lines{"01 Jan 1900"}));
    // A single payment whose schedule was never calculated writes no instalment rows.
    EXPECT_TRUE(cashflowRows().empty());

    // Two more rows whose end date is SQL null and an empty string, and an instalment with a null
    // date for fee 2.
    con.Execute(QStringLiteral("insert into fees (student_id, start_date, end_date, frequency, num, amount, days_prior, mode) "
                               "values (7, '06 Mar 2010', null, 1, 1, 0, 0, 2), (7, '07 Mar 2010', '', 1, 1, 0, 0, 2)"));
    con.Execute(QStringLiteral("insert into cashflows (fee_id, start_date, amount) values (2, null, 4)"));
    const auto fees = ModMain::LoadFees(con, 7);
    ASSERT_EQ(fees.size(), 3u);
    // Null, empty and '01 Jan 1900' all read back as NullDate.
    for (const auto& fee : fees)
        EXPECT_EQ(fee->PaymentEndDate(), ModMain::NullDate);
    ASSERT_EQ(fees[1]->Cashflows().size(), 1u);
    EXPECT_EQ(fees[1]->Cashflows()[0]->StartDate(), ModMain::NullDate);
    EXPECT_TRUE(fees[0]->Cashflows().empty());
}

TEST_F(FeeStorageTest, AFailureInsideASaveLeavesNothingOfItAndNoOpenTransaction)
{
    // A stored fee is needed for the case that saves a loaded fee.
    monthlyFee()->Save(con);
    struct Case {
        const char* name;
        bool newFee;
        const char* failing;
    };
    // Each case names the statement to fail: a new fee's first instalment insert, the deletion of
    // its old instalments, or a stored fee's instalment inserts.
    const Case cases[] = {
        {"new fee, its first instalment", true, "insert into cashflows"},
        {"new fee, clearing its instalments", true, "delete from cashflows"},
        {"stored fee, its instalments", false, "insert into cashflows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Lines feesBefore = feeRows();
        const Lines cashflowsBefore = cashflowRows();
        auto fee = c.newFee ? monthlyFee() : std::move(ModMain::LoadFees(con, 7).front());
        fee->setPaymentAmount(1);
        // Recalculating with amount 1 gives instalments that differ from the stored ones, so the
        // save has instalment rows to write.
        ModCalc::CalculateCashflows(*fee);
        // The fee's id before the save; a new fee must not keep an id from an insert that was
        // rolled back.
        const std::int32_t idBefore = fee->FeeID();
        failStatementsStartingWith(QString::fromLatin1(c.failing));
        EXPECT_THROW(fee->Save(con), AppError);
        con.setStatementHook({});
        // Level 0 shows that Save ended its transaction even though it threw.
        EXPECT_EQ(con.TransactionLevel(), 0);
        EXPECT_EQ(fee->FeeID(), idBefore);
        EXPECT_TRUE(fee->Dirty());
        EXPECT_EQ(feeRows(), feesBefore);
        EXPECT_EQ(cashflowRows(), cashflowsBefore);
        // The same fee saves once the fault is gone.
        EXPECT_NO_THROW(fee->Save(con));
    }
}

TEST_F(FeeStorageTest, ASaveOverAnotherCopysChangeOrDeletionIsRefused)
{
    monthlyFee()->Save(con);
    // Both copies are loaded at the same version; saving theirs raises the row's version, so mine
    // now holds a stale one.
    auto mine = std::move(ModMain::LoadFees(con, 7).front());
    auto theirs = std::move(ModMain::LoadFees(con, 7).front());
    theirs->setPaymentAmount(200);
    theirs->Save(con);

    mine->setPaymentAmount(300);
    try {
        mine->Save(con);
        ADD_FAILURE() << "the save went through";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), 666);
        EXPECT_EQ(error.description(), "The fee was changed in another copy of the program after you opened it. "
                                       "Nothing was saved: open it again and repeat your changes.");
    }
    // The refused save left the other copy's amount in place.
    EXPECT_EQ(rows(QStringLiteral("select amount from fees")), (Lines{"200"}));
    EXPECT_EQ(con.TransactionLevel(), 0);

    // Deleting through theirs removes the fee and its instalments; saving it afterwards is
    // refused, and no row comes back.
    ModMain::DeleteFee(con, *theirs);
    EXPECT_THROW(theirs->Save(con), AppError);
    EXPECT_TRUE(feeRows().empty());
    EXPECT_TRUE(cashflowRows().empty());
}

TEST_F(FeeStorageTest, DeletingAFeeRemovesBothTablesRowsOrNeither)
{
    monthlyFee()->Save(con);
    // Two fees, with ids 1 and 2, so the test can show that deleting one leaves the other.
    monthlyFee()->Save(con);
    const auto stored = ModMain::LoadFees(con, 7);
    ASSERT_EQ(stored.front()->FeeID(), 1);
    // Failing the fee row's deletion must also undo any instalment deletion done before it in the
    // same transaction.
    failStatementsStartingWith(QStringLiteral("delete from fees"));
    EXPECT_THROW(ModMain::DeleteFee(con, *stored.front()), AppError);
    con.setStatementHook({});
    EXPECT_EQ(con.TransactionLevel(), 0);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from cashflows where fee_id=1")), (Lines{"5"}));
    // Fee 1 keeps its five instalments and version 0, so the retry below is not refused as stale.
    EXPECT_EQ(rows(QStringLiteral("select rowversion from fees where fee_id=1")), (Lines{"0"}));

    ModMain::DeleteFee(con, *stored.front());
    EXPECT_EQ(rows(QStringLiteral("select fee_id from fees")), (Lines{"2"}));
    EXPECT_EQ(rows(QStringLiteral("select distinct fee_id from cashflows")), (Lines{"2"}));
}

TEST_F(FeeStorageTest, ValuesTheTablesCannotHoldAreRefusedNamingTheirCaptionAndNeverStored)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Day numbers of dates outside years 1 to 9999, which the date checks must refuse.
    const double year10000 = DayNumber::FromDate(QDate(10000, 1, 1));
    const double yearMinus50 = DayNumber::FromDate(QDate(-50, 3, 1));
    using Setter = void (*)(Fee&, double);
    const Setter start = [](Fee& fee, double value) { fee.setPaymentStartDate(value); };
    const Setter end = [](Fee& fee, double value) { fee.setPaymentEndDate(value); };
    const Setter amount = [](Fee& fee, double value) { fee.setPaymentAmount(value); };
    // Changes the last instalment in a copy of the list and hands the list back; the case only
    // needs one of the two calls to throw.
    const Setter instalmentDate = [](Fee& fee, double value) {
        CashflowList schedule = fee.Cashflows();
        schedule.back()->setStartDate(value);
        fee.setCashflows(schedule);
    };
    const Setter instalmentAmount = [](Fee& fee, double value) {
        CashflowList schedule = fee.Cashflows();
        schedule.front()->setAmount(value);
        fee.setCashflows(schedule);
    };
    // Suffix shared by every date message in the cases below.
    const QString dateRange = QStringLiteral(" value, should be a date from 01 Jan 0001 to 31 Dec 9999");
    const struct {
        const char* property;
        Setter set;
        double value;
        QString message;
    } cases[] = {
        {"PaymentStartDate", start, year10000, "ERROR: invalid Payment Start Date" + dateRange},
        {"PaymentStartDate", start, yearMinus50, "ERROR: invalid Payment Start Date" + dateRange},
        {"PaymentStartDate", start, 1e308, "ERROR: invalid Payment Start Date" + dateRange},
        {"PaymentStartDate", start, nan, "ERROR: invalid Payment Start Date" + dateRange},
        {"PaymentEndDate", end, year10000, "ERROR: invalid Payment End Date" + dateRange},
        {"PaymentEndDate", end, -1e308, "ERROR: invalid Payment End Date" + dateRange},
        {"PaymentAmount", amount, nan, "ERROR: invalid Payment Amount value, should be a number"},
        {"PaymentAmount", amount, infinity, "ERROR: invalid Payment Amount value, should be a number"},
        {"PaymentAmount", amount, -infinity, "ERROR: invalid Payment Amount value, should be a number"},
        {"StartDate", instalmentDate, yearMinus50, "ERROR: invalid Date" + dateRange},
        {"StartDate", instalmentDate, 1e308, "ERROR: invalid Date" + dateRange},
        {"Amount", instalmentAmount, nan, "ERROR: invalid Amount value, should be a number"},
    };
    // Leaves out rowversion, since each save in the loop raises it while the other values must
    // stay the same.
    const QString feeValues = QStringLiteral("select fee_id, student_id, start_date, end_date, frequency, num, amount, "
                                             "days_prior, mode from fees");
    monthlyFee()->Save(con);
    const Lines storedFees = rows(feeValues);
    const Lines storedCashflows = cashflowRows();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " " + std::to_string(c.value));
        // Each case starts from a fresh load, so no earlier case's value can carry over.
        auto loaded = std::move(ModMain::LoadFees(con, 7).front());
        try {
            c.set(*loaded, c.value);
            ADD_FAILURE() << "the value was taken";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), 666);
            EXPECT_EQ(error.description(), c.message);
        }
        // What the fee holds is still storable: saving it writes back what was loaded.
        loaded->Save(con);
        EXPECT_EQ(rows(feeValues), storedFees);
        EXPECT_EQ(cashflowRows(), storedCashflows);
        EXPECT_EQ(ModMain::LoadFees(con, 7).size(), 1u);
    }
}

TEST_F(FeeStorageTest, LoadingRaisesForDamagedRows)
{
    // Student 7 has no start date, 8 a num of 40000, 9 a num of 3000000000 and 10 a days_prior of
    // 40000.
    con.Execute(QStringLiteral("insert into fees (student_id, start_date, end_date, frequency, num, amount, days_prior, mode) "
                               "values (7, null, '01 Jan 1900', 1, 1, 0, 0, 2), (8, '01 Mar 2010', '01 Jan 1900', 1, 40000, 0, 0, 2), "
                               "(9, '01 Mar 2010', '01 Jan 1900', 1, 3000000000, 0, 0, 2), "
                               "(10, '01 Mar 2010', '01 Jan 1900', 1, 1, 0, 40000, 2)"));
    try {
        ModMain::LoadFees(con, 7);
        ADD_FAILURE() << "a fee without a start date loaded";
    } catch (const AppError& error) {
        // A null start date is refused as a type mismatch, not read as NullDate.
        EXPECT_EQ(error.number(), AppError::TypeMismatch);
    }
    // Num is a 32-bit count; the days before a payment stay 16-bit.
    const auto wide = ModMain::LoadFees(con, 8);
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(wide[0]->Num(), 40000);
    // 3000000000 is above the 32-bit maximum of 2147483647, and 40000 is above the 16-bit maximum
    // of 32767, so both loads must raise Overflow.
    for (const std::int32_t student : {9, 10}) {
        SCOPED_TRACE(student);
        try {
            ModMain::LoadFees(con, student);
            ADD_FAILURE() << "a value beyond its width loaded";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), AppError::Overflow);
        }
    }
}

TEST_F(FeeStorageTest, AutoTranEndsItsTransactionWithItsScope)
{
    {
        // Without BeginTransaction, Execute returns nullptr.
        AutoTran nothing;
        EXPECT_EQ(nothing.Execute(QStringLiteral("delete from fees")), nullptr);
    }
    {
        // No commit flag is set, so leaving the scope rolls back: the insert reports one affected
        // row, yet the table is empty afterwards.
        AutoTran tran;
        tran.BeginTransaction(con);
        qint64 affected = 0;
        tran.Execute(QStringLiteral("insert into cashflows values (1, '01 Mar 2010', 5)"), &affected);
        EXPECT_EQ(affected, 1);
    }
    EXPECT_EQ(con.TransactionLevel(), 0);
    EXPECT_TRUE(cashflowRows().empty());
    {
        AutoTran tran;
        tran.BeginTransaction(con);
        tran.Execute(QStringLiteral("insert into cashflows values (1, '01 Mar 2010', 5)"));
        // With the flag set, the end of the scope keeps the insert.
        tran.setCommitFlag(true);
    }
    EXPECT_EQ(cashflowRows(), (Lines{"1|01 Mar 2010|5"}));
}

}

namespace {

TEST_F(FeeStorageTest, AnotherCopysSaveBetweenTheQueriesNeverMixesIntoOneLoad)
{
    monthlyFee()->Save(con);
    std::vector<std::unique_ptr<Fee>> fees;
    // The other copy stores a new amount in the fee's row and its instalments after the row was
    // read and before the instalments are.
    AnotherCopy::SaveBetweenParts(con, path(), "from cashflows",
                                  {"update fees set amount=200, rowversion=rowversion+1", "update cashflows set amount=200"},
                                  [&] { fees = ModMain::LoadFees(con, 7); });
    ASSERT_EQ(fees.size(), 1u);
    // The load sees 150.5 in the fee and in every instalment, so the update made between the two
    // reads did not reach it.
    EXPECT_EQ(fees[0]->PaymentAmount(), 150.5);
    for (const auto& cashflow : fees[0]->Cashflows())
        EXPECT_EQ(cashflow->Amount(), 150.5);
    EXPECT_EQ(con.TransactionLevel(), 0);
    // A fresh load after the other copy's save sees its amount of 200.
    EXPECT_EQ(ModMain::LoadFees(con, 7).at(0)->Cashflows().at(0)->Amount(), 200);
}

TEST_F(FeeStorageTest, ADeletionOverAnotherCopysSaveIsRefusedAndDeletesNothing)
{
    monthlyFee()->Save(con);
    // Mine holds the version from before the other copy's save below raises it.
    const auto mine = std::move(ModMain::LoadFees(con, 7).front());
    AnotherCopy::Save(path(), {"update fees set amount=200, rowversion=rowversion+1", "update cashflows set amount=200"});
    // DeleteRefused gets the deletion, a function that reads both tables, and the connection; the
    // test needs it to return true.
    EXPECT_TRUE(AnotherCopy::DeleteRefused([&] { ModMain::DeleteFee(con, *mine); },
                                           [&] {
                                               Lines stored = feeRows();
                                               const Lines instalments = cashflowRows();
                                               // Fee rows followed by instalment rows, so one
                                               // comparison covers both tables.
                                               stored.insert(stored.end(), instalments.begin(), instalments.end());
                                               return stored;
                                           },
                                           con));
}

}

namespace {

TEST_F(FeeStorageTest, AFeePointedAtAnotherStoredRowSavesOverThatRowAsItStands)
{
    // Each case's fee holds a version of its own row; the other row has been saved three times.
    const std::pair<const char*, std::function<std::unique_ptr<Fee>()>> fees[] = {
        {"loaded", [&] { return std::move(ModMain::LoadFees(con, 7).front()); }},
        {"saved", [&] {
             auto fee = monthlyFee();
             fee->Save(con);
             return fee;
         }},
    };
    for (const auto& [name, make] : fees) {
        SCOPED_TRACE(name);
        con.Execute(QStringLiteral("delete from fees"));
        con.Execute(QStringLiteral("delete from cashflows"));
        monthlyFee()->Save(con);
        const auto other = monthlyFee();
        other->Save(con);
        // Another copy sets the other row's version to 3, so the fee cannot hold that row's
        // current version by chance.
        inAnotherCopy(QStringLiteral("update fees set rowversion=3 where fee_id=%1").arg(other->FeeID()));
        const std::unique_ptr<Fee> fee = make();
        ASSERT_NE(fee->FeeID(), other->FeeID());
        ASSERT_TRUE(fee->RowVersion());

        // Pointing the fee at the other row makes the save write over that row at its stored
        // version 3, which becomes 4.
        fee->setFeeID(other->FeeID());
        fee->setPaymentAmount(99);
        EXPECT_NO_THROW(fee->Save(con));
        EXPECT_EQ(rows(QStringLiteral("select amount, rowversion from fees where fee_id=%1").arg(other->FeeID())),
                  Lines{"99|4"});
        // Only one row holds 99, so the fee's own row was left alone.
        EXPECT_EQ(rows(QStringLiteral("select count(*) from fees where amount=99")), Lines{"1"});
        EXPECT_EQ(fee->RowVersion(), 4);
        // The fee now holds that row's version, so its next save is claimed over it as usual.
        fee->setPaymentAmount(98);
        EXPECT_NO_THROW(fee->Save(con));
    }
}

}
