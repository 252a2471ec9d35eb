/*
 * Builds the grid model of one class's journal from the database and writes back what the user
 * changed in it. Build fixes the class days, then reads students, end results and attendance under
 * one read transaction and fills the Matrix. It keeps a copy of every loaded cell in
 * m_loadedAttendance and m_loadedMarks. Save compares each shown cell with that copy and, inside
 * one write transaction, either records a refusal or updates and inserts the differing rows. The
 * copies take the written values only when no refusal was recorded, so Build must run before Save.
 */
#include "ClassJournalData.h"

#include "AppError.h"
#include "Class.h"
#include "Command.h"
#include "Connection.h"
#include "DayNumber.h"
#include "ModuleActionHelper.h"
#include "ModuleClassStorage.h"
#include "ReadTransaction.h"
#include "RecordSetWrapper.h"
#include "RecordValue.h"
#include "RowClaim.h"
#include "Transaction.h"

#include <QLocale>
#include <cmath>
#include <limits>

using ado::ParameterType;
using ModuleActionHelper::AttendanceKey;
using ModuleActionHelper::StoredAttendance;
using ModuleActionHelper::StoredExam;

namespace {

// Index i names both the Exams column of grid column Mark1Column + i and LoadedMarks::values[i];
// saveMarks builds its set clause and its insert from this order.
const char* const MarkColumns[] = {"score", "score2", "sertno"};
const QString Source = QStringLiteral("ClassJournalData");

// Flooring gives every fraction of a day the same key, e.g. 45000.75 gives 45000, and -0.5 gives
// -1 where a plain cast would give 0.
qint64 dayKey(double day)
{
    return static_cast<qint64>(std::floor(day));
}

// The locale's separator between day and month, as its short date format shows it. Some formats
// carry invisible direction marks beside their separators (the Arabic ones a right-to-left mark
// after each part) and some quoted words: neither separates the parts a reader sees.
QString dateSeparator()
{
    // Each apostrophe flips the state, so a doubled apostrophe flips it twice and leaves it as it
    // was.
    bool quoted = false;
    // The first character that qualifies wins, e.g. "dd.MM.yyyy" gives "." and "yyyy-MM-dd" gives
    // "-".
    for (const QChar character : QLocale().dateFormat(QLocale::ShortFormat)) {
        if (character == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && !character.isLetter() && character.category() != QChar::Other_Format)
            return QString(character);
    }
    // Used when the format holds only letters, marks and quoted text.
    return QStringLiteral("/");
}

QString rowNumber(qint32 row)
{
    // Pads on the left to four characters, e.g. 7 becomes three spaces and "7"; a number with five
    // or more digits is kept whole.
    return QString::number(row).rightJustified(4, QLatin1Char(' '));
}

// Whether two attendance cells hold the same; a missing row holds state 0 and no description.
bool sameCell(const StoredAttendance& one, const StoredAttendance& other)
{
    // The row id is not compared, so a shown cell, which carries none, can equal a loaded cell
    // that has one.
    return one.state == other.state && one.description == other.description;
}

}

const QString ClassJournalData::ChangedElsewhereWords = QStringLiteral(
    "Another copy of the program changed cells of the journal of the class \"{1}\" after you opened it, so nothing "
    "was saved. The cells it changed are framed in orange and show what it stored; your other changes are kept. "
    "Check them and save again: close the journal and answer Yes when it asks whether to save the changes.");

const QString ClassJournalData::ClassDeletedWords = QStringLiteral(
    "The class \"{1}\" was deleted in another copy of the program after you opened its journal, so nothing was "
    "saved, and nothing can be stored for it any more. Your changes are still shown: to keep a copy of them, print "
    "the journal; then close it and answer No when it asks whether to save the changes.");

const QString ClassJournalData::StudentsGoneWords = QStringLiteral(
    "Students deleted, or taken out of the class \"{1}\", in another copy of the program after you opened the "
    "journal: {2}. Nothing was saved, and nothing can be stored for them any more: the cells of theirs that you "
    "changed are framed in orange and show again what they held when you opened the journal. Your other changes are "
    "kept; to save them, close the journal and answer Yes when it asks whether to save the changes.");

bool ClassJournalData::IsClassDay(const Class& record, double day)
{
    // QDate::dayOfWeek counts Monday as 1 and Sunday as 7, hence the index weekday - 1.
    static const char* const Names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    const int weekday = DayNumber::ToDate(day).dayOfWeek();
    // A case-sensitive substring test, e.g. Days "Mon,Wed" makes a Wednesday a class day, while
    // "mon" would match no day at all.
    return record.Days().contains(QLatin1String(Names[weekday - 1]), Qt::CaseSensitive);
}

std::vector<double> ClassJournalData::ClassDays(const Class& record)
{
    // A class saved before its dates were checked could end at no day at all, and the walk with it.
    ModuleClassStorage::CheckDates(record, false, Source);
    std::vector<double> days;
    // Both ends are included, so a class from day 100 to day 106 with Days "Mon" yields exactly
    // one day; a fractional start keeps its fraction at every step, and dayKey drops it later.
    for (double day = record.DateStart(); day <= record.DateEnd(); ++day) {
        if (IsClassDay(record, day))
            days.push_back(day);
    }
    return days;
}

QString ClassJournalData::DayHeader(double day)
{
    const QDate date = DayNumber::ToDate(day);
    return QStringLiteral("%1%2%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(dateSeparator())
        .arg(date.month(), 2, 10, QLatin1Char('0'));
}

void ClassJournalData::Build(std::shared_ptr<Class> record, const QStringList& headers)
{
    // The journal shares ownership of the class with the caller.
    m_class = std::move(record);
    // The days are fixed here: the day columns and the inner vectors of m_loadedAttendance are all
    // indexed by this list.
    m_days = ClassDays(*m_class);
    // Declared outside the read scope so that the maps outlive the read transaction.
    std::map<qint32, StoredExam> exams;
    std::map<AttendanceKey, StoredAttendance> attendance;
    {
        // Students, marks and attendance as one save of another copy left them, never two.
        const ado::ReadTransaction read(ModuleActionHelper::GetConnection());
        // The order of m_students set here becomes the order of the grid rows and of both loaded
        // vectors.
        loadStudents();
        exams = ModuleActionHelper::ReadClassExams(m_class->id());
        attendance = ModuleActionHelper::ReadClassAttendance(m_class->id());
    }

    // Computed in 64 bits so that the sum cannot wrap before it is checked against the 32-bit
    // limit of the grid.
    const qint64 cols = FixedColumns + static_cast<qint64>(m_days.size());
    const qint64 rows = 1 + static_cast<qint64>(m_students.size());
    if (cols > std::numeric_limits<qint32>::max() || rows > std::numeric_limits<qint32>::max())
        throw AppError(AppError::Overflow, Source, QStringLiteral("Overflow"));
    // Each Build makes a fresh model, so a second Build starts from an empty grid; anyone still
    // holding the old pointer keeps the old grid.
    auto matrix = std::make_shared<Matrix>();
    m_matrix = matrix;
    m_matrix->Initialize(static_cast<qint32>(cols), static_cast<qint32>(rows));
    // One width per fixed header cell; student rows take TextWidths and 800 instead.
    static const qint32 HeaderWidths[FixedColumns] = {700, 700, 1200, 1200, 1200, 1200, 1200, 800, 800, 800};
    // QStringList::value yields an empty string past the list's end, so fewer than ten headers
    // leave the rest blank.
    for (qint32 col = 0; col < FixedColumns; ++col)
        setCell(col, 0, GridCell::Header, headers.value(col), QString(), HeaderWidths[col]);
    for (std::size_t index = 0; index < m_days.size(); ++index) {
        const auto col = static_cast<qint32>(FixedColumns + index);
        setCell(col, 0, GridCell::Header, DayHeader(m_days[index]), QString(), 700);
        // The tag keeps the column's day number, so the day does not have to be parsed back from
        // the header text.
        m_matrix->setCellTag(col, 0, Variant::FromDate(m_days[index]));
    }
    // Every cell starts as having no stored row (row id 0); fillStudentRow overwrites the cells
    // the database holds.
    m_loadedAttendance.assign(m_students.size(), std::vector<StoredAttendance>(m_days.size()));
    m_loadedMarks.assign(m_students.size(), LoadedMarks());
    for (std::size_t index = 0; index < m_students.size(); ++index) {
        // A student with no Exams row passes null, so their marks stay 0 with row id 0.
        const auto exam = exams.find(m_students[index].id);
        // Grid row index + 1, because row 0 holds the headers.
        fillStudentRow(static_cast<qint32>(index + 1), m_students[index], exam == exams.end() ? nullptr : &exam->second,
                       attendance);
    }
}

void ClassJournalData::loadStudents()
{
    // The journal number counts the live students whose id is at most this one, across all
    // classes: live ids 3, 5 and 9 give id 9 the number 3.
    ado::Command query(ModuleActionHelper::GetConnection(),
                       QStringLiteral("select s.*, (select count(*) from Students n where n.[deleted]=false and n.id<=s.id) "
                                      "as journalnumber from Students s where s.[deleted]=false and s.id in (select "
                                      "idstudent from StudentClass where [deleted]=false and idclass=?) "
                                      "order by s.surname, s.firstname"));
    // Fills the single placeholder, the class id.
    query.AppendParameter(ParameterType::Integer, m_class->id());
    // Cleared so that a repeated Build does not append to the earlier list.
    m_students.clear();
    for (RecordSetWrapper row(query.Execute()); row.Ready(); row.MoveNext()) {
        const auto text = [&](const char* column) { return row.Value(QLatin1String(column)).toText(); };
        // The braces follow JournalStudent's field order, so reordering that struct reorders this
        // list; the column phonemather fills motherPhone.
        m_students.push_back({row.Value(QStringLiteral("id")).toInt(), row.Value(QStringLiteral("journalnumber")).toInt(),
                              text("firstname"), text("secondname"), text("surname"), text("phonemather"),
                              text("phonehome")});
    }
}

void ClassJournalData::fillStudentRow(qint32 row, const JournalStudent& student, const StoredExam* exam,
                                      const std::map<AttendanceKey, StoredAttendance>& attendance)
{
    // Seven texts for columns 0 to Mark1Column - 1: the grid row number, the journal number, the
    // three names and the two phones.
    const QString texts[] = {rowNumber(row),      QString::number(student.number), student.firstName,
                             student.secondName,  student.surname,                 student.motherPhone,
                             student.phoneHome};
    static const qint32 TextWidths[] = {700, 700, 1500, 1200, 1200, 1200, 1200};
    // The bound is Mark1Column, so texts and TextWidths must each have that many entries.
    for (qint32 col = 0; col < Mark1Column; ++col)
        setCell(col, row, GridCell::Text, texts[col], QString(), TextWidths[col]);
    LoadedMarks& marks = m_loadedMarks[static_cast<std::size_t>(row - 1)];
    if (exam) {
        marks.rowId = exam->rowId;
        marks.values[0] = exam->score;
        marks.values[1] = exam->score2;
        marks.values[2] = exam->sertno;
    }
    // The marks are always shown as numbers, so a student with no Exams row shows "0".
    for (qint32 mark = 0; mark < 3; ++mark)
        setCell(Mark1Column + mark, row, GridCell::Number, QString::number(marks.values[mark]), QString(), 800);
    std::vector<StoredAttendance>& loaded = m_loadedAttendance[static_cast<std::size_t>(row - 1)];
    for (std::size_t index = 0; index < m_days.size(); ++index) {
        // Looked up by student id and floored day, the same key storedCell builds at save time.
        const auto stored = attendance.find(AttendanceKey(student.id, dayKey(m_days[index])));
        if (stored != attendance.end())
            loaded[index] = stored->second;
        // An attendance cell has no text: its state is stored as the cell type and its note as the
        // description, and shownCell reads both back from there.
        setCell(static_cast<qint32>(FixedColumns + index), row, loaded[index].state, QString(),
                loaded[index].description, 700);
    }
}

void ClassJournalData::setCell(qint32 col, qint32 row, qint32 type, const QString& text, const QString& description,
                               qint32 width)
{
    // Only numeric text also sets the cell value, which markValue reads back; names and headers
    // get a name alone.
    m_matrix->setCellType(col, row, type);
    if (GridCell::IsNumeric(text))
        m_matrix->setCellValue(col, row, text);
    m_matrix->setName(col, row, text);
    m_matrix->setDescription(col, row, description);
    m_matrix->setWidth(col, row, width);
}

qint32 ClassJournalData::markValue(qint32 col, qint32 row) const
{
    // An emptied mark cell counts as 0, so clearing a mark saves 0.
    const QString& value = m_matrix->StoredValue(col, row);
    if (value.isEmpty())
        return 0;
    // For example "12" gives 12, while "40000" or "1.5" ends up in the refusal below.
    if (const std::optional<qint16> mark = RecordValue::ShortWholeNumber(value))
        return *mark;
    // The marks are read back as 16-bit whole numbers: anything else would be stored changed, or
    // stored and then keep the student's marks from loading.
    static const char* const BuiltInNames[] = {"Mark 1", "Mark 2", "Certificate"};
    // A blank header falls back to the built-in name of the column, e.g. column Mark1Column + 1
    // gives "Mark 2".
    const QString& header = m_matrix->name(col, 0);
    throw AppError(AppError::UserMessage, Source,
                   QStringLiteral("%1 of %2 is \"%3\": it must be a whole number from -32768 to 32767. Nothing was "
                                  "saved.")
                       .arg(header.isEmpty() ? QLatin1String(BuiltInNames[col - Mark1Column]) : header,
                            studentName(static_cast<std::size_t>(row - 1)), value));
}

QString ClassJournalData::studentName(std::size_t student) const
{
    // Trimmed so that a blank first name or surname leaves no stray space.
    return (m_students[student].firstName + QLatin1Char(' ') + m_students[student].surname).trimmed();
}

void ClassJournalData::Save()
{
    // Every mark is checked before anything is read or written.
    for (qint32 row = 1; row < m_matrix->RowCount(); ++row) {
        // Starts at row 1 to skip the headers; the first bad mark in row order raises, and the
        // save ends there.
        for (qint32 mark = 0; mark < 3; ++mark)
            markValue(Mark1Column + mark, row);
    }
    enum class Refusal { None, ClassDeleted, StudentsGone, ChangedElsewhere };
    // Taken from the grid and the loaded copies before the transaction; only these students are
    // checked for deletion.
    const std::vector<std::size_t> changed = changedStudents();
    std::vector<std::size_t> gone;
    StoredJournal stored;
    Refusal refusal = Refusal::None;
    // Working copies: saveAttendance and saveMarks update these, and they replace the loaded state
    // only when no refusal was recorded, so a failed write leaves the loaded state as it was.
    auto writtenAttendance = m_loadedAttendance;
    auto writtenMarks = m_loadedMarks;
    // The transaction holds the write lock from its start: what is read here stays so until the
    // writes are committed.
    Transaction::Run([&] {
        // A row written for a class or a student that another copy deleted would stay live beside
        // its deleted rows, where no reader ever finds it.
        if (!changed.empty() && !classIsLive()) {
            // The lambda only records the refusal and returns with nothing written; Save raises it
            // after Run has returned. With no changes the class is not checked, so saving an
            // unchanged journal of a deleted class writes nothing and succeeds.
            refusal = Refusal::ClassDeleted;
            return;
        }
        for (const std::size_t student : changed) {
            // A student who is gone but has no changes does not block the save.
            if (!isInClass(student))
                gone.push_back(student);
        }
        if (!gone.empty()) {
            refusal = Refusal::StudentsGone;
            return;
        }
        // Read again inside the write transaction, so the conflict test and the writes below see
        // the same rows.
        stored = {ModuleActionHelper::ReadClassAttendance(m_class->id()), ModuleActionHelper::ReadClassExams(m_class->id())};
        // The test compares three values per cell: what was loaded, what is shown and what is
        // stored now.
        if (meetsOtherChanges(stored)) {
            refusal = Refusal::ChangedElsewhere;
            return;
        }
        // Both take the row ids from stored, so a row that another copy inserted after the build
        // is updated rather than inserted a second time.
        saveAttendance(stored, writtenAttendance);
        saveMarks(stored, writtenMarks);
    });
    // refuse never returns, so no case runs on into the next.
    switch (refusal) {
    case Refusal::ClassDeleted:
        refuse(m_classDeletedWords);
    case Refusal::StudentsGone: {
        // The gone students' cells go back to the loaded values before their names are gathered.
        takeLoadedValues(gone);
        QStringList names;
        for (const std::size_t student : gone)
            names << QLatin1Char('"') + studentName(student) + QLatin1Char('"');
        refuse(m_studentsGoneWords, names.join(QStringLiteral(", ")));
    }
    case Refusal::ChangedElsewhere:
        // The grid and the loaded copies take the stored values before the throw, so the next save
        // compares against what is stored and writes only the user's remaining changes.
        takeStoredValues(stored);
        refuse(m_changedElsewhereWords);
    case Refusal::None:
        break;
    }
    // Reached only when no refusal was recorded; the values just written now count as loaded.
    m_loadedAttendance = std::move(writtenAttendance);
    m_loadedMarks = std::move(writtenMarks);
    // Clears the orange frames that an earlier refused save left.
    unmarkChangedElsewhere();
}

StoredAttendance ClassJournalData::storedCell(const StoredJournal& stored, std::size_t student, std::size_t day) const
{
    const auto found = stored.attendance.find(AttendanceKey(m_students[student].id, dayKey(m_days[day])));
    // No row gives a default cell, which a save treats as row id 0.
    return found == stored.attendance.end() ? StoredAttendance() : found->second;
}

ClassJournalData::LoadedMarks ClassJournalData::storedMarks(const StoredJournal& stored, std::size_t student) const
{
    LoadedMarks marks;
    const auto found = stored.exams.find(m_students[student].id);
    if (found != stored.exams.end())
        marks = {found->second.rowId, {found->second.score, found->second.score2, found->second.sertno}};
    return marks;
}

StoredAttendance ClassJournalData::shownCell(qint32 col, qint32 row) const
{
    // The row id is 0 because the grid carries none; the state is the cell type.
    return {0, m_matrix->CellType(col, row), m_matrix->Description(col, row)};
}

bool ClassJournalData::attendanceChanged(std::size_t student, std::size_t day) const
{
    // Day d sits in column FixedColumns + d and student s in row s + 1.
    return !sameCell(shownCell(static_cast<qint32>(FixedColumns + day), static_cast<qint32>(student + 1)),
                     m_loadedAttendance[student][day]);
}

bool ClassJournalData::markChanged(std::size_t student, qint32 mark) const
{
    // markValue can raise on a bad mark; Save has checked every mark before calling this.
    return markValue(Mark1Column + mark, static_cast<qint32>(student + 1)) != m_loadedMarks[student].values[mark];
}

std::vector<std::size_t> ClassJournalData::changedStudents() const
{
    std::vector<std::size_t> changed;
    for (std::size_t student = 0; student < m_students.size(); ++student) {
        bool any = false;
        // Stops at the first changed cell; the marks are checked only when no attendance cell
        // changed.
        for (std::size_t day = 0; day < m_days.size() && !any; ++day)
            any = attendanceChanged(student, day);
        for (qint32 mark = 0; mark < 3 && !any; ++mark)
            any = markChanged(student, mark);
        if (any)
            changed.push_back(student);
    }
    return changed;
}

bool ClassJournalData::classIsLive() const
{
    return ado::RowClaim::IsLive(ModuleActionHelper::GetConnection(),
                                 {QStringLiteral("Classes"), QStringLiteral("id"), m_class->id(),
                                  QStringLiteral("[deleted]=false")});
}

// The id of the class is placed into the condition text; the student's id is passed separately as
// the key.
bool ClassJournalData::isInClass(std::size_t student) const
{
    // The journal's own test for the students it lists: live, with a live enrolment in the class.
    return ado::RowClaim::IsLive(ModuleActionHelper::GetConnection(),
                                 {QStringLiteral("Students"), QStringLiteral("id"), m_students[student].id,
                                  QStringLiteral("[deleted]=false and [id] in (select [idstudent] from StudentClass "
                                                 "where [deleted]=false and [idclass]=%1)")
                                      .arg(m_class->id())});
}

// For example, loaded 1, shown 2 and stored 3 is a conflict. Loaded 1, shown 2 and stored 2 is
// none, since both copies agree. Loaded 1, shown 1 and stored 3 is none either, and the save then
// leaves the stored 3 alone, because shown equals loaded.
bool ClassJournalData::meetsOtherChanges(const StoredJournal& stored) const
{
    for (std::size_t student = 0; student < m_students.size(); ++student) {
        const auto row = static_cast<qint32>(student + 1);
        for (std::size_t day = 0; day < m_days.size(); ++day) {
            const auto col = static_cast<qint32>(FixedColumns + day);
            const StoredAttendance& loaded = m_loadedAttendance[student][day];
            const StoredAttendance shown = shownCell(col, row);
            const StoredAttendance current = storedCell(stored, student, day);
            if (!sameCell(shown, loaded) && !sameCell(current, loaded) && !sameCell(shown, current))
                return true;
        }
        const LoadedMarks current = storedMarks(stored, student);
        for (qint32 mark = 0; mark < 3; ++mark) {
            const qint32 loaded = m_loadedMarks[student].values[mark];
            const qint32 shown = markValue(Mark1Column + mark, row);
            if (shown != loaded && current.values[mark] != loaded && shown != current.values[mark])
                return true;
        }
    }
    return false;
}

// Writes directly into the loaded copies, not into Save's working copies. Each cell's
// changed-elsewhere flag is set or cleared here, which replaces the flags of an earlier refusal;
// the user's edits to cells that nobody else changed stay in the grid.
void ClassJournalData::takeStoredValues(const StoredJournal& stored)
{
    for (std::size_t student = 0; student < m_students.size(); ++student) {
        const auto row = static_cast<qint32>(student + 1);
        for (std::size_t day = 0; day < m_days.size(); ++day) {
            const auto col = static_cast<qint32>(FixedColumns + day);
            StoredAttendance& loaded = m_loadedAttendance[student][day];
            const StoredAttendance current = storedCell(stored, student, day);
            const bool changed = !sameCell(current, loaded);
            if (changed) {
                loaded = current;
                showAttendance(col, row, current);
            }
            m_matrix->setChangedElsewhere(col, row, changed);
        }
        LoadedMarks& loaded = m_loadedMarks[student];
        const LoadedMarks current = storedMarks(stored, student);
        // The row id is taken even when the values match, so a row that another copy inserted with
        // the same values is later updated, not inserted again.
        loaded.rowId = current.rowId;
        for (qint32 mark = 0; mark < 3; ++mark) {
            const bool changed = current.values[mark] != loaded.values[mark];
            if (changed) {
                loaded.values[mark] = current.values[mark];
                m_matrix->setCellValue(Mark1Column + mark, row, QString::number(current.values[mark]));
            }
            m_matrix->setChangedElsewhere(Mark1Column + mark, row, changed);
        }
    }
}

// Only the cells the user changed go back and get flagged; the flags of other cells are left as
// they are.
void ClassJournalData::takeLoadedValues(const std::vector<std::size_t>& students)
{
    for (const std::size_t student : students) {
        const auto row = static_cast<qint32>(student + 1);
        for (std::size_t day = 0; day < m_days.size(); ++day) {
            if (!attendanceChanged(student, day))
                continue;
            const auto col = static_cast<qint32>(FixedColumns + day);
            showAttendance(col, row, m_loadedAttendance[student][day]);
            m_matrix->setChangedElsewhere(col, row, true);
        }
        for (qint32 mark = 0; mark < 3; ++mark) {
            if (!markChanged(student, mark))
                continue;
            m_matrix->setCellValue(Mark1Column + mark, row, QString::number(m_loadedMarks[student].values[mark]));
            m_matrix->setChangedElsewhere(Mark1Column + mark, row, true);
        }
    }
}

void ClassJournalData::showAttendance(qint32 col, qint32 row, const StoredAttendance& cell)
{
    // Sets the type and description the way setCell does for attendance cells, and leaves the
    // width and name untouched.
    m_matrix->setCellType(col, row, cell.state);
    m_matrix->setDescription(col, row, cell.description);
}

void ClassJournalData::unmarkChangedElsewhere()
{
    for (qint32 row = 1; row < m_matrix->RowCount(); ++row) {
        // Runs from Mark1Column to the last column, that is the mark and day columns, the only
        // ones that get flagged.
        for (qint32 col = Mark1Column; col < m_matrix->ColCount(); ++col)
            m_matrix->setChangedElsewhere(col, row, false);
    }
}

// The words are copied before replacing, so the member stays a template for later refusals.
void ClassJournalData::refuse(const QString& words, const QString& students) const
{
    // The journal keeps the user's changes that can still be stored and shows what the other copy
    // left, so the words ask for another save or for none, not for the journal to be opened again.
    throw AppError(AppError::UserMessage, Source,
                   QString(words).replace(QStringLiteral("{2}"), students).replace(QStringLiteral("{1}"), m_class->ToString()));
}

void ClassJournalData::saveAttendance(const StoredJournal& stored, std::vector<std::vector<StoredAttendance>>& written)
{
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    // Both statements are built once and reused for every cell, and their parameters are cleared
    // before each cell.
    ado::Command update(connection, QStringLiteral("update Attendance set [idoption]=?, [desc]=? where rowid=?"));
    ado::Command insert(connection, QStringLiteral("insert into Attendance ([idstudent],[idclass],[date],[idoption],"
                                                   "[desc])values(?,?,?,?,?)"));
    for (std::size_t student = 0; student < m_students.size(); ++student) {
        const auto row = static_cast<qint32>(student + 1);
        for (std::size_t day = 0; day < m_days.size(); ++day) {
            const auto col = static_cast<qint32>(FixedColumns + day);
            StoredAttendance& cell = written[student][day];
            const StoredAttendance shown = shownCell(col, row);
            // Cells unchanged since the build or the last save write nothing.
            if (sameCell(shown, cell))
                continue;
            // The row id comes from the rows read in this transaction, not from the build, so a
            // row inserted elsewhere since then is updated.
            const qint64 rowId = storedCell(stored, student, day).rowId;
            ado::Command& statement = rowId != 0 ? update : insert;
            statement.ClearParameters();
            // Parameters follow the placeholders: the insert takes student, class, date, state and
            // note; the update takes state, note and row id.
            if (rowId == 0) {
                statement.AppendParameter(ParameterType::Integer, m_students[student].id);
                statement.AppendParameter(ParameterType::Integer, m_class->id());
                statement.AppendParameter(ParameterType::DateOnly, Variant::FromDate(m_days[day]));
            }
            statement.AppendParameter(ParameterType::Integer, shown.state);
            statement.AppendParameter(ParameterType::Text, shown.description);
            if (rowId != 0)
                statement.AppendParameter(ParameterType::Integer, rowId);
            statement.Execute();
            // The written cell keeps the new row id, so the next save updates that row instead of
            // inserting another.
            cell = {rowId != 0 ? rowId : connection.LastInsertId(), shown.state, shown.description};
        }
    }
}

void ClassJournalData::saveMarks(const StoredJournal& stored, std::vector<LoadedMarks>& written)
{
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    for (std::size_t student = 0; student < m_students.size(); ++student) {
        const auto row = static_cast<qint32>(student + 1);
        LoadedMarks& marks = written[student];
        const LoadedMarks current = storedMarks(stored, student);
        // A column the user left keeps what is stored, also in a row inserted now.
        LoadedMarks writing = current;
        QStringList changedColumns;
        std::vector<qint32> changedValues;
        for (qint32 mark = 0; mark < 3; ++mark) {
            const qint32 value = markValue(Mark1Column + mark, row);
            // Compared with the working copy, that is with what the build or the last save left.
            if (value == marks.values[mark])
                continue;
            // Only the changed columns go into the set clause, e.g. a change to Mark 2 alone gives
            // "update Exams set [score2]=? where rowid=?".
            changedColumns << QStringLiteral("[%1]=?").arg(QLatin1String(MarkColumns[mark]));
            changedValues.push_back(value);
            writing.values[mark] = value;
            marks.values[mark] = value;
        }
        if (changedColumns.isEmpty())
            continue;
        if (current.rowId != 0) {
            ado::Command update(connection,
                                QStringLiteral("update Exams set %1 where rowid=?").arg(changedColumns.join(QLatin1Char(','))));
            // The values go in the same order as changedColumns, followed by the row id for the
            // where clause.
            for (const qint32 value : changedValues)
                update.AppendParameter(ParameterType::Integer, value);
            update.AppendParameter(ParameterType::Integer, current.rowId);
            update.Execute();
            marks.rowId = current.rowId;
        } else {
            ado::Command insert(connection, QStringLiteral("insert into Exams ([idclass],[idstudent],[score],[score2],"
                                                           "[sertno])values(?,?,?,?,?)"));
            insert.AppendParameter(ParameterType::Integer, m_class->id());
            insert.AppendParameter(ParameterType::Integer, m_students[student].id);
            // The insert takes all three columns in MarkColumns order, using the stored values for
            // the columns the user left.
            for (const qint32 value : writing.values)
                insert.AppendParameter(ParameterType::Integer, value);
            insert.Execute();
            // The new row id is kept, so the next save of this student updates the row.
            marks.rowId = connection.LastInsertId();
        }
    }
}
