/*
 * Tests the fee library as the program loads it. A copy of the built library goes into a temporary
 * program folder and is registered through its own registration entry into the registry file
 * there. Its classes are then made through com::ComponentObject. For each test's lifetime the
 * fixture points ProgramFolder at that folder and opens a connection on a fresh database file kept
 * in a second folder. Plain dlopen calls with RTLD_NOLOAD check from outside whether the library
 * is loaded and what its unload entry answers, without loading it themselves.
 */
#include "ComponentEntryPoints.h"
#include "ComponentError.h"
#include "ComponentObject.h"
#include "FeeDatabase.h"
#include "IFeeManager.h"
#include "ProgramFolder.h"
#include "ScopedSeam.h"

#include <QDir>
#include <functional>
#include <dlfcn.h>

namespace {

// The class id every test makes the manager from; the fee and cashflow classes are made from
// FeeClassId and CashflowClassId at each use.
const QUuid FeeManagerClass = QUuid::fromString(QLatin1String(FeeManagerClassId));
const QString LibraryName = QStringLiteral("libledgrove.so");

// A program folder holding a copy of the built library, and a folder elsewhere.
class LedgroveLoadTest : public ::testing::Test {
protected:
    // Creates an empty database file before opening it, so the connection works on a file that
    // exists; no fee tables are made here, the tests get them from the library's UpdateDB.
    LedgroveLoadTest()
    {
        QFile database(databasePath());
        EXPECT_TRUE(database.open(QIODevice::WriteOnly));
        database.close();
        con.Open(databasePath());
    }
    QString inProgram(const QString& name) const { return m_program.filePath(name); }
    QString elsewhere(const QString& name) const { return m_elsewhere.filePath(name); }
    // The database sits outside the program folder, so that folder holds only what each test puts
    // there.
    QString databasePath() const { return elsewhere(QStringLiteral("tfdb.mdb")); }
    // Copies the built library from LEDGROVE_LIBRARY; a failed copy returns only from this void
    // helper, as gtest's ASSERT does, and the calling test carries on.
    static void copyLibraryTo(const QString& path) { ASSERT_TRUE(QFile::copy(LEDGROVE_LIBRARY, path)); }
    // Registers the library as the build does: through its own registration entry.
    static void registerLibrary(const QString& library, const QString& registry)
    {
        // RTLD_LOCAL keeps the library's symbols out of the global scope; the dlclose below gives
        // this reference back, so registering leaves no extra hold on the library.
        void* handle = dlopen(library.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        const auto entry = reinterpret_cast<com::RegisterEntry>(dlsym(handle, com::RegisterEntryName));
        ASSERT_NE(entry, nullptr);
        // The registration entry takes the registry file's path and answers 0 when it succeeded.
        EXPECT_EQ(entry(registry.toUtf8().constData()), 0);
        dlclose(handle);
    }
    static bool isLoaded(const QString& path)
    {
        // RTLD_NOLOAD returns a handle only when the library is already in the process and never
        // loads it; the dlclose gives back the reference that handle added, so asking does not
        // keep the library in.
        void* handle = dlopen(path.toUtf8().constData(), RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    }
    QStringList tables()
    {
        QStringList names;
        // Lists only the two fee tables from SQLite's catalogue, sorted, so the comparison does
        // not depend on other tables or their order.
        const auto rs = con.Execute(QStringLiteral("select name from sqlite_master where type='table' "
                                                   "and name in ('fees', 'cashflows') order by name"));
        for (; !rs->Eof(); rs->MoveNext())
            names << rs->Value(0).toText();
        return names;
    }

    ado::Connection con;

private:
    QTemporaryDir m_program;
    QTemporaryDir m_elsewhere;
    // For the fixture's lifetime ProgramFolder reports m_program's path. Declared after both
    // folders, this seam is made after them and undone before them, so the lambda never reads a
    // destroyed folder.
    ScopedSeam<QString()> m_folder{ProgramFolder::seam(), [this] { return m_program.path(); }};
};

TEST_F(LedgroveLoadTest, TheProgramMakesTheFeeClassesFromItsFolderAndTheLibraryLeavesWithThem)
{
    // A registry already holding a line for another library checks that registration adds to the
    // file rather than replacing it.
    const QString registry = inProgram(QLatin1String(com::ComponentRegistry::FileName));
    {
        QFile other(registry);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Text));
        other.write("{11111111-2222-3333-4444-555555555555}=libother.so\n");
    }
    copyLibraryTo(inProgram(LibraryName));
    registerLibrary(inProgram(LibraryName), registry);
    // Registering a second time must add nothing: the file ends with the other library's line plus
    // three of this library's, four in all.
    registerLibrary(inProgram(LibraryName), registry);
    QFile written(registry);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 4);

    {
        auto manager = com::ComponentObject<IFeeManager>::Create(FeeManagerClass);
        // Called twice on the same database: the second call must neither fail nor add anything,
        // leaving exactly the two fee tables.
        manager->UpdateDB(con);
        manager->UpdateDB(con);
        EXPECT_EQ(tables(), (QStringList{"cashflows", "fees"}));

        auto fee = com::ComponentObject<IFee>::Create(QUuid::fromString(QLatin1String(FeeClassId)));
        fee->setStudentID(40000);
        fee->setPaymentStartDate(DayNumber::FromDate(QDate(2010, 3, 1)));
        fee->setPaymentEndDate(ModMain::NullDate);
        fee->setPaymentFrequency(SINGLE_PAYMENT);
        fee->setNum(1);
        fee->setPaymentMode(CASH);
        auto cashflow = com::ComponentObject<ICashflow>::Create(QUuid::fromString(QLatin1String(CashflowClassId)));
        cashflow->setStartDate(fee->PaymentStartDate());
        cashflow->setAmount(12.5);
        CashflowList schedule;
        // Each schedule entry is a plain Cashflow given the component cashflow through Ctor.
        schedule.push_back(std::make_unique<Cashflow>());
        schedule.back()->Ctor(*cashflow);
        fee->setCashflows(schedule);
        // Clearing the local list before the save checks that the fee kept its own instalments:
        // the saved fee is read back below with the amount 12.5.
        schedule.clear();
        fee->Save(con);

        FeeList fees = manager->GetFees(con, 40000);
        ASSERT_EQ(fees.size(), 1u);
        EXPECT_EQ(fees[0]->FeeID(), fee->FeeID());
        EXPECT_EQ(fees[0]->Cashflows().at(0)->Amount(), 12.5);
        // A student with no fees gets an empty list, not an error.
        EXPECT_TRUE(manager->GetFees(con, 1).empty());

        // Errors cross with their number and description.
        fee->setPaymentAmount(1);
        // Changing the stored rowversion under the fee object makes its next save meet a row other
        // than the one it saved. The library refuses that with 666, and the test checks that
        // number and description survive the trip out of the library.
        con.Execute(QStringLiteral("update fees set rowversion=5"));
        try {
            fee->Save(con);
            ADD_FAILURE() << "the save went through";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), 666);
            EXPECT_TRUE(error.description().startsWith("The fee was changed in another copy"));
        }
        // While the objects live the library stays in; once the block ends and every object made
        // in it is gone, it is no longer loaded, though no one asked for unused libraries to be
        // freed.
        EXPECT_TRUE(isLoaded(inProgram(LibraryName)));
    }
    EXPECT_FALSE(isLoaded(inProgram(LibraryName)));
}

TEST_F(LedgroveLoadTest, ALibraryOutsideTheFolderOrForAnotherVersionIsRefused)
{
    const QString registry = inProgram(QLatin1String(com::ComponentRegistry::FileName));
    copyLibraryTo(elsewhere(LibraryName));
    QFile file(registry);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    // The registry entry names a full path outside the program folder; creation is refused with
    // CannotCreateObject and, as checked after, the library is never even loaded.
    file.write((QLatin1String(FeeManagerClassId) + QLatin1Char('=') + elsewhere(LibraryName)).toUtf8());
    file.close();
    try {
        com::ComponentObject<IFeeManager>::Create(FeeManagerClass);
        ADD_FAILURE() << "a library outside the program folder was loaded";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), com::CannotCreateObject);
    }
    EXPECT_FALSE(isLoaded(elsewhere(LibraryName)));

    copyLibraryTo(inProgram(LibraryName));
    try {
        // Loading with an interface version one above the one IFeeManager declares is refused, and
        // the failed load does not leave the library loaded.
        com::ComponentLibrary::Load(inProgram(LibraryName), IFeeManager::InterfaceVersion + 1);
        ADD_FAILURE() << "a library for another interface version was loaded";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), com::CannotCreateObject);
        EXPECT_TRUE(error.description().contains(QStringLiteral("interface version")));
    }
    EXPECT_FALSE(isLoaded(inProgram(LibraryName)));
    // Loaded with the right version, the library still refuses when the manager class is asked for
    // IFee's interface id.
    const auto library = com::ComponentLibrary::Load(inProgram(LibraryName), IFeeManager::InterfaceVersion);
    EXPECT_THROW(library->CreateInstance(FeeManagerClass, IFee::InterfaceId), AppError);
}

}

namespace {

// The library's own answer to whether it may be unloaded, asked of the loaded copy; -1 when the
// library is not loaded.
int canUnloadNow(const QString& path)
{
    void* handle = dlopen(path.toUtf8().constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return -1;
    const auto entry = reinterpret_cast<com::CanUnloadNowEntry>(dlsym(handle, com::CanUnloadNowEntryName));
    // -2 marks a loaded library without the entry; the tests read the entry's 1 as objects of the
    // library still alive and its 0 as free to unload.
    const int answer = entry ? entry() : -2;
    dlclose(handle);
    return answer;
}

// The registry file's non-empty lines; a missing or unreadable file gives an empty list.
QStringList registryLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}

TEST_F(LedgroveLoadTest, UnregisteringTakesOnlyTheLibrarysClassesOutOfTheRegistry)
{
    const QString registry = inProgram(QLatin1String(com::ComponentRegistry::FileName));
    const QString other = QStringLiteral("{11111111-2222-3333-4444-555555555555}=libother.so");
    {
        QFile file(registry);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write((other + QLatin1Char('\n')).toUtf8());
    }
    copyLibraryTo(inProgram(LibraryName));
    registerLibrary(inProgram(LibraryName), registry);
    // One line of the other library plus three of this library's.
    ASSERT_EQ(registryLines(registry).size(), 4);
    // The class can be made before unregistering, so the refusal at the end comes from
    // unregistering alone.
    EXPECT_NO_THROW(com::ComponentObject<IFeeManager>::Create(FeeManagerClass));

    // The test holds its own handle for the unregister calls and lets it go only after them.
    void* handle = dlopen(inProgram(LibraryName).toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    const auto unregister = reinterpret_cast<com::UnregisterEntry>(dlsym(handle, com::UnregisterEntryName));
    ASSERT_NE(unregister, nullptr);
    // Both passes must succeed and leave the same single foreign line: the second finds nothing of
    // its own to take out.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(unregister(registry.toUtf8().constData()), 0);
        EXPECT_EQ(registryLines(registry), QStringList{other});
    }
    const QString missing = inProgram(QStringLiteral("missing.list"));
    // A registry file that does not exist counts as having nothing to take out: the entry answers
    // 0 and does not create the file.
    EXPECT_EQ(unregister(missing.toUtf8().constData()), 0) << "nothing to take out";
    EXPECT_FALSE(QFile::exists(missing));
    dlclose(handle);

    try {
        com::ComponentObject<IFeeManager>::Create(FeeManagerClass);
        ADD_FAILURE() << "an unregistered class was created";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), com::CannotCreateObject);
    }
}

TEST_F(LedgroveLoadTest, TheLibraryStaysLoadedWhileAnObjectItMadeLivesAndLeavesAfterTheLast)
{
    const QString library = inProgram(LibraryName);
    copyLibraryTo(library);
    registerLibrary(library, inProgram(QLatin1String(com::ComponentRegistry::FileName)));
    // Declared outside the block so the fees outlive the manager that handed them out.
    FeeList fees;
    {
        auto manager = com::ComponentObject<IFeeManager>::Create(FeeManagerClass);
        // While the manager lives, the library answers 1.
        EXPECT_EQ(canUnloadNow(library), 1) << "the manager lives";
        manager->UpdateDB(con);
        auto fee = com::ComponentObject<IFee>::Create(QUuid::fromString(QLatin1String(FeeClassId)));
        fee->setStudentID(7);
        fee->setPaymentStartDate(DayNumber::FromDate(QDate(2010, 3, 1)));
        fee->setPaymentEndDate(ModMain::NullDate);
        fee->setPaymentFrequency(SINGLE_PAYMENT);
        fee->setNum(1);
        fee->setPaymentMode(CASH);
        fee->Save(con);
        fees = manager->GetFees(con, 7);
    }
    // The manager and its library were let go; the fees it handed out still need the library's code.
    ASSERT_EQ(fees.size(), 1u);
    EXPECT_TRUE(isLoaded(library));
    EXPECT_EQ(canUnloadNow(library), 1);
    EXPECT_EQ(fees[0]->StudentID(), 7);
    // Freeing unused libraries leaves it in while its answer is still 1.
    com::ComponentLibrary::FreeUnusedLibraries();
    EXPECT_TRUE(isLoaded(library));

    fees.clear();
    // With the last fee gone the answer turns 0, and only then does FreeUnusedLibraries unload it.
    EXPECT_EQ(canUnloadNow(library), 0);
    com::ComponentLibrary::FreeUnusedLibraries();
    EXPECT_FALSE(isLoaded(library));
}

// These tests run without the window system, so nothing installed the program's message box: the
// fee windows, whose every message goes through that box, refuse to open rather than leave their
// questions unseen. (A library carrying a seam of its own would be refused the same way.)
TEST_F(LedgroveLoadTest, WithoutTheProgramsMessageBoxTheFeeWindowsRefuseToOpen)
{
    const QString library = inProgram(LibraryName);
    copyLibraryTo(library);
    registerLibrary(library, inProgram(QLatin1String(com::ComponentRegistry::FileName)));
    const auto manager = com::ComponentObject<IFeeManager>::Create(FeeManagerClass);
    manager->UpdateDB(con);
    const auto fee = com::ComponentObject<IFee>::Create(QUuid::fromString(QLatin1String(FeeClassId)));
    // ShowFees and ShowFeeForm, each as a call on the manager, so one loop tries both windows the
    // same way through Call.
    const std::function<void(IFeeManager&)> windows[] = {
        [&](IFeeManager& fees) { fees.ShowFees(con, 7); },
        [&](IFeeManager& fees) { fees.ShowFeeForm(*fee); },
    };
    for (const auto& window : windows) {
        try {
            manager.Call(window);
            ADD_FAILURE() << "a fee window opened";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), AppError::InternalError);
            EXPECT_TRUE(error.description().contains(QStringLiteral("message box is not installed for the fee library")))
                << error.description().toStdString();
        }
    }
}

namespace {

// A caller that keeps fee ids of its own makes a fee object, names a stored fee by its id and saves
// it, without loading it first.
TEST_F(LedgroveLoadTest, AFeeObjectNamingAStoredFeeByIdSavesOverThatRowAsItStands)
{
    copyLibraryTo(inProgram(LibraryName));
    registerLibrary(inProgram(LibraryName), inProgram(QLatin1String(com::ComponentRegistry::FileName)));
    auto manager = com::ComponentObject<IFeeManager>::Create(FeeManagerClass);
    manager->UpdateDB(con);
    // Makes an unsaved single payment fee for the given student and amount, every other field
    // fixed.
    const auto newFee = [](std::int32_t student, double amount) {
        auto fee = com::ComponentObject<IFee>::Create(QUuid::fromString(QLatin1String(FeeClassId)));
        fee->setStudentID(student);
        fee->setPaymentStartDate(DayNumber::FromDate(QDate(2010, 3, 1)));
        fee->setPaymentEndDate(ModMain::NullDate);
        fee->setPaymentFrequency(SINGLE_PAYMENT);
        fee->setNum(1);
        fee->setPaymentAmount(amount);
        fee->setPaymentMode(CASH);
        return fee;
    };
    // Each stored fee as "id:amount"; SQLite writes a real as text with a decimal point, so 20
    // reads back as "20.0".
    const auto storedAmounts = [&] {
        QStringList amounts;
        for (const auto rs = con.Execute(QStringLiteral("select fee_id || ':' || amount from fees order by fee_id"));
             !rs->Eof(); rs->MoveNext())
            amounts << rs->Value(0).toText();
        return amounts;
    };
    auto first = newFee(7, 10);
    first->Save(con);
    // Saving twice keeps one row and one id; the id is read after, for the objects that name it.
    first->Save(con);
    const std::int32_t id = first->FeeID();

    // Saved again and again, the named fee stays the one row, and the object that made it learns
    // that someone else has saved it since.
    auto named = newFee(7, 20);
    // Naming that id on a new object, with no load, makes its save overwrite the row rather than
    // add one.
    named->setFeeID(id);
    named->Save(con);
    EXPECT_EQ(storedAmounts(), QStringList{QStringLiteral("%1:20.0").arg(id)});
    named->setPaymentAmount(30);
    named->Save(con);
    EXPECT_EQ(storedAmounts(), QStringList{QStringLiteral("%1:30.0").arg(id)});
    // After its save the named object has no unsaved changes.
    EXPECT_FALSE(named->Dirty());
    // The object that first saved the row still holds the state from before the named object's
    // saves, so its save is refused as a change made in another copy.
    first->setPaymentAmount(40);
    try {
        first->Save(con);
        ADD_FAILURE() << "the save over the named fee's save went through";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), 666);
        EXPECT_TRUE(error.description().startsWith("The fee was changed in another copy")) << error.description().toStdString();
    }

    // An id no stored fee of that student has is refused: nothing is made up in its place.
    for (const auto& [student, missing] : {std::pair<std::int32_t, std::int32_t>{7, id + 1}, {8, id}}) {
        auto stray = newFee(student, 50);
        stray->setFeeID(missing);
        try {
            stray->Save(con);
            ADD_FAILURE() << "a fee that is not stored was saved";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), 666);
            EXPECT_EQ(error.description(), "The fee no longer exists; it may have been deleted.");
        }
        EXPECT_TRUE(stray->Dirty());
        EXPECT_EQ(con.TransactionLevel(), 0);
    }
    // The refused saves changed nothing: the one row still holds 30.
    EXPECT_EQ(storedAmounts(), QStringList{QStringLiteral("%1:30.0").arg(id)});
}

}

// The library keeps its own range of days, those its date texts write: from 01 Jan 0001 to
// 31 Dec 9999. Each limit is tried from both sides through the objects the loaded library makes.
TEST_F(LedgroveLoadTest, FeeDatesRunFromTheFirstDayOfYearOneToTheLastOf9999AndNoDayFurther)
{
    copyLibraryTo(inProgram(LibraryName));
    registerLibrary(inProgram(LibraryName), inProgram(QLatin1String(com::ComponentRegistry::FileName)));
    auto manager = com::ComponentObject<IFeeManager>::Create(FeeManagerClass);
    manager->UpdateDB(con);
    auto fee = com::ComponentObject<IFee>::Create(QUuid::fromString(QLatin1String(FeeClassId)));
    fee->setStudentID(7);
    fee->setPaymentFrequency(YEARS);
    fee->setNum(1);
    fee->setPaymentMode(CASH);
    // The fee spans the whole range, from DayNumber::FirstDay to LastDay, yearly.
    fee->setPaymentStartDate(DayNumber::FirstDay);
    fee->setPaymentEndDate(DayNumber::LastDay);
    {
        // One component cashflow is reused: each pass sets its date and then fills a fresh
        // Cashflow from it through Ctor, so the list gets one instalment at each limit.
        auto cashflow = com::ComponentObject<ICashflow>::Create(QUuid::fromString(QLatin1String(CashflowClassId)));
        CashflowList schedule;
        for (const double day : {DayNumber::FirstDay, DayNumber::LastDay}) {
            cashflow->setStartDate(day);
            schedule.push_back(std::make_unique<Cashflow>());
            schedule.back()->Ctor(*cashflow);
        }
        fee->setCashflows(schedule);
    }
    fee->Save(con);
    // The fee row as "start|end", then each cashflow's start date in insertion order; FieldCount
    // tells the two-column query from the one-column one.
    const auto stored = [this] {
        QStringList lines;
        for (const char* sql : {"select start_date, end_date from fees", "select start_date from cashflows order by rowid"}) {
            for (const auto rs = con.Execute(QLatin1String(sql)); !rs->Eof(); rs->MoveNext())
                lines << rs->Value(0).toText() + (rs->FieldCount() > 1 ? "|" + rs->Value(1).toText() : QString());
        }
        return lines;
    };
    // Dates are stored as DD MMM YYYY texts with a four-digit year, 0001 included.
    const QStringList edges = {"01 Jan 0001|31 Dec 9999", "01 Jan 0001", "31 Dec 9999"};
    EXPECT_EQ(stored(), edges);
    {
        // Reading back gives the same day numbers at both limits.
        const FeeList fees = manager->GetFees(con, 7);
        ASSERT_EQ(fees.size(), 1u);
        EXPECT_EQ(fees[0]->PaymentStartDate(), DayNumber::FirstDay);
        EXPECT_EQ(fees[0]->PaymentEndDate(), DayNumber::LastDay);
        const CashflowList schedule = fees[0]->Cashflows();
        ASSERT_EQ(schedule.size(), 2u);
        EXPECT_EQ(schedule[0]->StartDate(), DayNumber::FirstDay);
        EXPECT_EQ(schedule[1]->StartDate(), DayNumber::LastDay);
    }

    // Every refusal ends with this range; only the caption before " value" differs between the
    // three dates.
    const QString range = QStringLiteral(" value, should be a date from 01 Jan 0001 to 31 Dec 9999");
    using Setter = std::function<void(double)>;
    const std::pair<const char*, Setter> captions[] = {
        {"Payment Start Date", [&](double day) { fee->setPaymentStartDate(day); }},
        {"Payment End Date", [&](double day) { fee->setPaymentEndDate(day); }},
        {"Date", [&](double day) { fee->Cashflows().front()->setStartDate(day); }},
    };
    for (const auto& [caption, set] : captions) {
        // One day outside each limit, for each of the three dates.
        for (const double day : {DayNumber::FirstDay - 1, DayNumber::LastDay + 1}) {
            SCOPED_TRACE(std::string(caption) + " " + std::to_string(day));
            try {
                set(day);
                ADD_FAILURE() << "the day was taken";
            } catch (const AppError& error) {
                EXPECT_EQ(error.number(), 666);
                EXPECT_EQ(error.description(), QStringLiteral("ERROR: invalid %1").arg(QLatin1String(caption)) + range);
            }
            // A refused day must leave the fee as it was: saving after each refusal still stores
            // exactly the edge dates.
            fee->Save(con);
            EXPECT_EQ(stored(), edges);
        }
    }
}
