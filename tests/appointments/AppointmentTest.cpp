/*
 * Tests Appointment's database work against the fixture's SQLite file. It covers the schema step
 * on empty and older tables, round trips of every field, large ids, numbers stored under a comma
 * locale, batch order, rowversion conflicts, failed inserts and refused dates. The helpers turn a
 * thrown AppError into a value, list the table's columns in order and reload a record by id
 * through LoadBatch. Each test starts from the fixture's empty table, so the row counts it checks
 * are exact.
 */
#include "AnotherCopy.h"
#include "AppError.h"
#include "AppointmentDatabase.h"
#include "Connection.h"
#include "DayNumber.h"
#include "ModuleActionHelper.h"
#include "QueryRows.h"
#include "RecordValueCases.h"

#include <QDateTime>
#include <QLocale>
#include <clocale>
#include <functional>
#include <gtest/gtest.h>

namespace {

class AppointmentTest : public AppointmentDatabase {
protected:
    // The error the work raised; number 0 when it raised none.
    static AppError raised(const std::function<void()>& work)
    {
        // Only AppError is caught; any other exception propagates out of the test.
        try {
            work();
        } catch (const AppError& error) {
            return error;
        }
        return AppError(0, QString(), QString());
    }

    static QStringList columns()
    {
        QStringList names;
        for (const std::string& row : rows("select name from pragma_table_info('Appointments')"))
            names << QString::fromStdString(row);
        return names;
    }

    // Every text field of the record, in the stored column order, with the day and time.
    static std::vector<Variant Appointment::*> textFields()
    {
        // The member pointers let one loop write each field and read it back by index, so the
        // index tags both the value and any failing check.
        return {&Appointment::CallerName,     &Appointment::FatherMobile,   &Appointment::MotherMobile,
                &Appointment::HomePhone,      &Appointment::Fax,            &Appointment::Email,
                &Appointment::FatherJob,      &Appointment::Notes,          &Appointment::NameOfStudent1,
                &Appointment::Grade1,         &Appointment::School1,        &Appointment::Notes1,
                &Appointment::SuggestedClass1, &Appointment::NameOfStudent2, &Appointment::Grade2,
                &Appointment::School2,        &Appointment::Notes2,         &Appointment::SuggestedClass2,
                &Appointment::NameOfStudent3, &Appointment::Grade3,         &Appointment::School3,
                &Appointment::Notes3,         &Appointment::SuggestedClass3, &Appointment::NameOfStudent4,
                &Appointment::Grade4,         &Appointment::School4,        &Appointment::Notes4,
                &Appointment::SuggestedClass4, &Appointment::HowHear,       &Appointment::SuitableTime};
    }

    static std::shared_ptr<Appointment> reload(qint64 id)
    {
        // Loads the whole batch and picks the record by id; gives nullptr when no row has that id,
        // as after a deletion.
        for (const auto& record : loadAll()) {
            if (record->id == id)
                return record;
        }
        return nullptr;
    }
};

const QStringList AllColumns = {
    "ID", "CallerName", "FatherMobile", "MotherMobile", "HomePhone", "Fax", "EMail", "FatherJob",
    "NameOfStudent1", "Grade1", "School1", "Notes1", "SuggestedClass1", "NameOfStudent2", "Grade2", "School2",
    "Notes2", "SuggestedClass2", "NameOfStudent3", "Grade3", "School3", "Notes3", "SuggestedClass3",
    "NameOfStudent4", "Grade4", "School4", "Notes4", "SuggestedClass4", "AppointmentTime", "AppointmentDate",
    "HowHear", "SuitableTime", "notes", "rowversion"};

}

// The fixture has already run UpdateDB once. The stored row then shows that the second run keeps
// its id, caller and rowversion of 0.
TEST_F(AppointmentTest, UpdateDbCreatesTheTableOnAnEmptyFileAndChangesNothingTheSecondTime)
{
    EXPECT_EQ(columns(), AllColumns);
    const qint64 id = store("Kept", day(0), 0.5);

    Appointment().UpdateDB();

    EXPECT_EQ(columns(), AllColumns);
    EXPECT_EQ(rows(QStringLiteral("select ID, CallerName, rowversion from Appointments")),
              Lines{std::to_string(id) + "|Kept|0"});
}

TEST_F(AppointmentTest, UpdateDbAddsNotesAndRowVersionToAnOlderTableKeepingItsRows)
{
    // Replaces the table with one that lacks notes and rowversion, to see UpdateDB add both.
    execute("drop table Appointments");
    execute("create table Appointments (ID INTEGER PRIMARY KEY AUTOINCREMENT, CallerName TEXT, FatherMobile TEXT, "
            "MotherMobile TEXT, HomePhone TEXT, Fax TEXT, EMail TEXT, FatherJob TEXT, NameOfStudent1 TEXT, Grade1 TEXT, "
            "School1 TEXT, Notes1 TEXT, SuggestedClass1 TEXT, NameOfStudent2 TEXT, Grade2 TEXT, School2 TEXT, "
            "Notes2 TEXT, SuggestedClass2 TEXT, NameOfStudent3 TEXT, Grade3 TEXT, School3 TEXT, Notes3 TEXT, "
            "SuggestedClass3 TEXT, NameOfStudent4 TEXT, Grade4 TEXT, School4 TEXT, Notes4 TEXT, SuggestedClass4 TEXT, "
            "AppointmentTime REAL, AppointmentDate REAL, HowHear TEXT, SuitableTime TEXT)");
    execute("insert into Appointments (CallerName) values ('Older')");

    Appointment().UpdateDB();

    EXPECT_EQ(columns(), AllColumns);
    EXPECT_EQ(rows(QStringLiteral("select CallerName, notes, rowversion from Appointments")), Lines{"Older|NULL|0"});
    const auto loaded = loadAll();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(loaded[0]->Notes.isEmpty()) << "a Null column loads as an empty field";
}

TEST_F(AppointmentTest, EveryFieldSurvivesAStoreAndALoadWithApostrophesAndOtherScripts)
{
    Appointment record;
    const std::vector<Variant Appointment::*> fields = textFields();
    for (std::size_t index = 0; index < fields.size(); ++index)
        record.*fields[index] = QStringLiteral("O'Brien-Zoë-محمد '; drop table Appointments; -- %1").arg(index);
    record.AppointmentDate = day(3);
    record.AppointmentTime = 0.6875;

    record.UpdateInDB();

    ASSERT_GT(record.id, 0);
    // A first insert starts rowversion at 0, and each later save adds one, which gives 1 and then
    // 2 below.
    EXPECT_EQ(record.rowversion, 0);
    std::shared_ptr<Appointment> loaded = reload(record.id);
    ASSERT_NE(loaded, nullptr);
    for (std::size_t index = 0; index < fields.size(); ++index)
        EXPECT_EQ((*loaded.*fields[index]).toText(), (record.*fields[index]).toText()) << index;
    EXPECT_EQ(loaded->AppointmentDate.toDouble(), day(3));
    EXPECT_EQ(loaded->AppointmentTime.toDouble(), 0.6875);

    loaded->CallerName = QStringLiteral("D'Arcy");
    loaded->UpdateInDB();
    EXPECT_EQ(loaded->rowversion, 1);
    loaded->Notes4 = QStringLiteral("second change");
    loaded->UpdateInDB();
    EXPECT_EQ(rows(QStringLiteral("select count(*), CallerName, Notes4, rowversion from Appointments")),
              Lines{"1|D'Arcy|second change|2"});
}

TEST_F(AppointmentTest, AnIdAbove32767IsStoredLoadedUpdatedAndDeleted)
{
    // With seq at 40000, the next id is 40001, above the 16-bit signed maximum of 32767. Storing,
    // loading, updating and deleting all use that id.
    continueIdsFrom(40000);
    Appointment record;
    record.CallerName = QStringLiteral("Late caller");

    record.UpdateInDB();

    EXPECT_EQ(record.id, 40001);
    std::shared_ptr<Appointment> loaded = reload(40001);
    ASSERT_NE(loaded, nullptr);
    loaded->CallerName = QStringLiteral("Changed");
    loaded->UpdateInDB();
    EXPECT_EQ(rows(QStringLiteral("select ID, CallerName from Appointments")), Lines{"40001|Changed"});
    // The delete removes the row but leaves the object's fields, as the last check shows.
    loaded->DeleyeFromDB();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from Appointments")), Lines{"0"});
    EXPECT_EQ(loaded->CallerName.toText(), "Changed") << "the record keeps its fields";
}

TEST_F(AppointmentTest, DaysAndTimesAreStoredAsNumbersUnderACommaDecimalLocale)
{
    // The Qt default locale and the C numeric locale both switch to German, where the decimal mark
    // is a comma, only around the save.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string previousNumeric = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    Appointment record;
    record.AppointmentDate = day(1);
    record.AppointmentTime = 0.5625;
    record.UpdateInDB();
    std::setlocale(LC_NUMERIC, previousNumeric.c_str());
    QLocale::setDefault(previous);

    // A typeof of real shows the values went in as numbers, not as text such as 0,5625.
    EXPECT_EQ(rows(QStringLiteral("select typeof(AppointmentDate), typeof(AppointmentTime) from Appointments")),
              Lines{"real|real"});
    const std::shared_ptr<Appointment> loaded = reload(record.id);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->AppointmentDate.toDouble(), day(1));
    EXPECT_EQ(loaded->AppointmentTime.toDouble(), 0.5625);
}

TEST_F(AppointmentTest, ANeverSetDayAndTimeAreStoredAsZero)
{
    Appointment record;
    record.UpdateInDB();
    // A record that was never touched still writes REAL zeros, not Null, for its day and time.
    EXPECT_EQ(rows(QStringLiteral("select AppointmentDate, AppointmentTime, typeof(AppointmentDate) from Appointments")),
              Lines{"0|0|real"});
}

TEST_F(AppointmentTest, TheBatchIsOrderedByDayThenByTheLaterTimeFirst)
{
    // The rows are inserted out of order, so the result order comes from LoadBatch alone.
    store("tomorrow morning", day(1), 0.375);
    store("today morning", day(0), 0.375);
    store("today evening", day(0), 0.75);
    store("yesterday", day(-1), 0.5);

    QStringList order;
    for (const auto& record : loadAll())
        order << record->CallerName.toText();

    // Days ascend, and within today 0.75 comes before 0.375, so the later time is first.
    EXPECT_EQ(order, (QStringList{"yesterday", "today evening", "today morning", "tomorrow morning"}));
}

TEST_F(AppointmentTest, ASaveOverAnotherCopysChangeOrOverADeletedRowIsRefusedAndChangesNothing)
{
    // Two copies are loaded at rowversion 0. The first save moves the row to 1, so the second
    // copy, still at 0, is refused with a user message and the row keeps the first copy's text.
    const qint64 id = store("Original", day(0), 0.5);
    std::shared_ptr<Appointment> first = reload(id);
    std::shared_ptr<Appointment> second = reload(id);
    first->CallerName = QStringLiteral("First copy");
    first->UpdateInDB();

    second->CallerName = QStringLiteral("Second copy");
    const AppError stale = raised([&] { second->UpdateInDB(); });

    EXPECT_EQ(stale.number(), AppError::UserMessage);
    EXPECT_TRUE(stale.description().contains("changed in another copy")) << stale.description().toStdString();
    EXPECT_EQ(rows(QStringLiteral("select ID, CallerName, rowversion from Appointments")),
              Lines{std::to_string(id) + "|First copy|1"});

    // After the delete, a save of the first copy is refused too, rather than inserting the row
    // again.
    first->DeleyeFromDB();
    const AppError gone = raised([&] { first->UpdateInDB(); });
    EXPECT_EQ(gone.number(), AppError::UserMessage);
    EXPECT_TRUE(gone.description().contains("no longer exists")) << gone.description().toStdString();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from Appointments")), Lines{"0"}) << "no row is made anew";
}

TEST_F(AppointmentTest, AFailedInsertRaisesLeavesNoRowAndTheRecordNewSoThatItCanBeSavedAgain)
{
    Appointment record;
    record.CallerName = QStringLiteral("Retry");
    // The hook throws on the insert itself, so the checks see what UpdateInDB leaves: the id still
    // NotStoredId, no row and no open transaction.
    failInserts(true);

    const AppError error = raised([&] { record.UpdateInDB(); });

    EXPECT_EQ(error.number(), AppError::DatabaseError);
    EXPECT_EQ(record.id, ado::NotStoredId);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from Appointments")), Lines{"0"});
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0) << "nothing is left open";

    // Without the hook, the same object saves normally, which shows the failed save left it
    // usable.
    failInserts(false);
    record.UpdateInDB();
    EXPECT_GT(record.id, 0);
    EXPECT_EQ(rows(QStringLiteral("select CallerName from Appointments")), Lines{"Retry"});
}

TEST_F(AppointmentTest, ADayOrTimeThatIsNoDayABoxTakesIsRefusedNamingItAndNothingIsWritten)
{
    // Gives RefusedNaming the table's rows as the state that a refusal must leave unchanged.
    const auto appointments = [] { return TableRows({"Appointments"}); };
    const std::pair<const char*, Variant Appointment::*> properties[] = {
        {"Date", &Appointment::AppointmentDate}, {"Time", &Appointment::AppointmentTime}};
    for (const auto& [property, field] : properties) {
        // Each value that is not a record date goes into Date and then into Time. It is tried on a
        // record never saved and on one already stored, which covers the insert path and the
        // update path.
        for (const DateCase& c : NotRecordDates()) {
            SCOPED_TRACE(std::string(property) + " " + c.name);
            Appointment fresh;
            Appointment edited;
            edited.CallerName = "Zoë";
            edited.UpdateInDB();
            fresh.*field = c.value;
            edited.*field = c.value;
            const QString named = DateRefusal(property);
            EXPECT_TRUE(RefusedNaming([&] { fresh.UpdateInDB(); }, named, appointments));
            // The refused new record must not have picked up an id.
            EXPECT_EQ(fresh.id, ado::NotStoredId);
            EXPECT_TRUE(RefusedNaming([&] { edited.UpdateInDB(); }, named, appointments));
        }
    }
    // Each accepted edge date must come back exactly, with 16:45 on that same day as its time.
    for (const DateCase& c : EdgeRecordDates()) {
        SCOPED_TRACE(c.name);
        const double time = DayNumber::FromDateTime(QDateTime(DayNumber::ToDate(c.value), QTime(16, 45)));
        Appointment record;
        record.AppointmentDate = c.value;
        record.AppointmentTime = time;
        record.UpdateInDB();
        const std::shared_ptr<Appointment> again = reload(record.id);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->AppointmentDate.toDouble(), c.value);
        EXPECT_EQ(again->AppointmentTime.toDouble(), time);
    }
}

TEST_F(AppointmentTest, ADeletionOverAnotherCopysSaveIsRefusedAndDeletesNothing)
{
    const qint64 id = store("Original", day(0), 0.5);
    const std::shared_ptr<Appointment> mine = reload(id);
    // The update bumps rowversion the way the record's own saves do, so mine still holds the old
    // version.
    AnotherCopy::Save(databasePath(), {QStringLiteral("update Appointments set CallerName='Other', "
                                                      "rowversion=rowversion+1 where ID=%1").arg(id)});
    EXPECT_TRUE(AnotherCopy::DeleteRefused([&] { mine->DeleyeFromDB(); },
                                           [] { return rows("select ID, CallerName from Appointments"); },
                                           ModuleActionHelper::GetConnection()));
}
