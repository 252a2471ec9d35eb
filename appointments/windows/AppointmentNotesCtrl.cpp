/*
 * Builds the notes page: one general notes box and four alike blocks, one for each prospective
 * student, holding name, grade, school, suggested class and notes. The Students table gives, at
 * each block's index, the record fields that block edits. Because of that, copying, captions,
 * limits and key registration are each one loop over the four blocks. Blocks are made with
 * numbered object names and stacked at fixed design steps in a PageLayout, which lays them out
 * again for the reading direction and width.
 */
#include "AppointmentNotesCtrl.h"

#include "Appointment.h"
#include "AppointmentControls.h"
#include "DialogLayout.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using DialogLayout::Input;
using DialogLayout::Label;

namespace {

// Typing limits in characters: a student's notes take 250, grade 5, school and class 50 each, and
// the name and the general notes 100 each.
constexpr qint32 NotesLength = 100;
constexpr qint32 NameLength = 100;
constexpr qint32 GradeLength = 5;
constexpr qint32 SchoolLength = 50;
constexpr qint32 ClassLength = 50;
constexpr qint32 StudentNotesLength = 250;
constexpr int LabelX = 10;
constexpr int BoxX = 120;
constexpr int WideBoxWidth = 495;
constexpr int NotesHeight = 63;
constexpr int RowHeight = 21;
constexpr int TitleHeight = 15;
// Block i, counting from 0, starts at y 100 + 124 × i: 100, 224, 348 and 472.
constexpr int FirstBlockTop = 100;
constexpr int BlockHeight = 124;
const QString Section = QStringLiteral("Notes");

using Field = Variant Appointment::*;

// The fields of one prospective student: name, grade, school, notes, suggested class.
struct StudentFields {
    Variant Appointment::*name;
    Variant Appointment::*grade;
    Variant Appointment::*school;
    Variant Appointment::*notes;
    Variant Appointment::*suggestedClass;
};

// Entry i feeds m_blocks[i], so both must keep the same student order; entry 0 holds the fields
// numbered 1.
const std::array<StudentFields, AppointmentNotesCtrl::StudentCount> Students = {{
    {&Appointment::NameOfStudent1, &Appointment::Grade1, &Appointment::School1, &Appointment::Notes1,
     &Appointment::SuggestedClass1},
    {&Appointment::NameOfStudent2, &Appointment::Grade2, &Appointment::School2, &Appointment::Notes2,
     &Appointment::SuggestedClass2},
    {&Appointment::NameOfStudent3, &Appointment::Grade3, &Appointment::School3, &Appointment::Notes3,
     &Appointment::SuggestedClass3},
    {&Appointment::NameOfStudent4, &Appointment::Grade4, &Appointment::School4, &Appointment::Notes4,
     &Appointment::SuggestedClass4},
}};

// Appends the number to a name: ("grade", 2) gives grade2.
QString Numbered(const char* name, int number)
{
    return QLatin1String(name) + QString::number(number);
}

}

// Blocks are numbered 1 to 4, so the second block's boxes are named txtStudent2, txtGrade2 and so
// on.
AppointmentNotesCtrl::AppointmentNotesCtrl(QWidget* parent)
    : AppointmentPage(parent),
      labTitle(DialogLayout::TitleBar(this, QStringLiteral(" Notes"))),
      labNotes(Label(this, QStringLiteral("labNotes"), QStringLiteral("Notes"))),
      txtNotes(Input<QPlainTextEdit>(this, QStringLiteral("txtNotes"))),
      m_blocks{MakeBlock(1), MakeBlock(2), MakeBlock(3), MakeBlock(4)},
      m_layout(DesignWidth)
{
    setObjectName(QStringLiteral("AppointmentNotesCtrl"));
    DialogLayout::UseDesignFont(this);
    PlaceControls();
    resize(DesignWidth, DesignHeight);
    setMinimumWidth(DesignWidth);
    BindValidators();
    RegisterKeyControls();
}

// The same lambdas serve both directions. Single-line boxes go through text and notes boxes
// through plain text, so line breaks typed into notes are kept.
void AppointmentNotesCtrl::UpdateData(bool bFromUI)
{
    ::Appointment& record = Record();
    const auto copyLine = [&](QLineEdit* box, Field field) {
        if (bFromUI)
            record.*field = box->text();
        else
            box->setText((record.*field).toText());
    };
    const auto copyNotes = [&](QPlainTextEdit* box, Field field) {
        if (bFromUI)
            record.*field = box->toPlainText();
        else
            box->setPlainText((record.*field).toText());
    };
    // The general notes go to Notes, separate from each student's own notes field.
    copyNotes(txtNotes, &::Appointment::Notes);
    for (int index = 0; index < StudentCount; ++index) {
        const StudentBlock& block = m_blocks[index];
        // A block's index and its Students index refer to the same student.
        const StudentFields& fields = Students[index];
        copyLine(block.txtStudent, fields.name);
        copyLine(block.txtGrade, fields.grade);
        copyLine(block.txtSchool, fields.school);
        copyNotes(block.txtNotes, fields.notes);
        copyLine(block.txtClass, fields.suggestedClass);
    }
}

void AppointmentNotesCtrl::setLangSet(const GlosselFile& langSet)
{
    m_texts = LanguageTexts(langSet);
    ApplyLanguage();
}

// Keys carry the student's number: the third block's school caption is read from key school3 of
// the Notes section.
void AppointmentNotesCtrl::ApplyLanguage()
{
    std::vector<std::pair<QLabel*, QString>> captions = {{labTitle, QStringLiteral("title")},
                                                         {labNotes, QStringLiteral("notes")}};
    for (int number = 1; number <= StudentCount; ++number) {
        const StudentBlock& block = m_blocks[number - 1];
        captions.emplace_back(block.labName, Numbered("name", number));
        captions.emplace_back(block.labGrade, Numbered("grade", number));
        captions.emplace_back(block.labClass, Numbered("suggested_class", number));
        captions.emplace_back(block.labSchool, Numbered("school", number));
        captions.emplace_back(block.labNotes, Numbered("notes", number));
    }
    AppointmentControls::ApplyCaptions(this, m_texts, Section, captions);
}

void AppointmentNotesCtrl::changeEvent(QEvent* event)
{
    AppointmentPage::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        m_layout.LayOut(isRightToLeft(), width());
}

void AppointmentNotesCtrl::resizeEvent(QResizeEvent* event)
{
    AppointmentPage::resizeEvent(event);
    // The title band spans the page whatever its direction; the controls keep to its reading edge.
    labTitle->setFixedWidth(width());
    labTitle->setGeometry(0, 0, width(), TitleHeight);
    m_layout.LayOut(isRightToLeft(), width());
}

// StudentBlock{} value-initializes every member before each one is set. Built-in captions stand
// when the language file has none; only the name caption carries the number, as in Name of student
// 2.
AppointmentNotesCtrl::StudentBlock AppointmentNotesCtrl::MakeBlock(int number)
{
    StudentBlock block{};
    block.labName = Label(this, Numbered("labName", number), QStringLiteral("Name of student %1").arg(number));
    block.txtStudent = Input<QLineEdit>(this, Numbered("txtStudent", number));
    block.labGrade = Label(this, Numbered("labGrade", number), QStringLiteral("Grade"));
    block.txtGrade = Input<QLineEdit>(this, Numbered("txtGrade", number));
    block.labSchool = Label(this, Numbered("labSchool", number), QStringLiteral("School"));
    block.txtSchool = Input<QLineEdit>(this, Numbered("txtSchool", number));
    block.labClass = Label(this, Numbered("labClass", number), QStringLiteral("Suggested class"));
    block.txtClass = Input<QLineEdit>(this, Numbered("txtClass", number));
    block.labNotes = Label(this, Numbered("labNotes", number), QStringLiteral("Notes"));
    block.txtNotes = Input<QPlainTextEdit>(this, Numbered("txtNotes", number));
    return block;
}

// Each block has three rows: the name at its top, then grade, school and class side by side 25
// pixels below, then its notes 50 pixels below. For the second block those rows are at y 224, 249
// and 274.
void AppointmentNotesCtrl::PlaceControls()
{
    m_layout.Place(labNotes, LabelX, 24, BoxX - LabelX, RowHeight);
    m_layout.Place(txtNotes, BoxX, 24, WideBoxWidth, NotesHeight);
    for (int index = 0; index < StudentCount; ++index) {
        const StudentBlock& block = m_blocks[index];
        const int top = FirstBlockTop + BlockHeight * index;
        m_layout.Place(block.labName, LabelX, top, BoxX - LabelX, RowHeight);
        m_layout.Place(block.txtStudent, BoxX, top, 319, RowHeight);
        m_layout.Place(block.labGrade, LabelX, top + 25, BoxX - LabelX, RowHeight);
        m_layout.Place(block.txtGrade, BoxX, top + 25, 59, RowHeight);
        m_layout.Place(block.labSchool, 186, top + 25, 48, RowHeight);
        m_layout.Place(block.txtSchool, 234, top + 25, 141, RowHeight);
        m_layout.Place(block.labClass, 381, top + 25, 93, RowHeight);
        m_layout.Place(block.txtClass, 474, top + 25, 141, RowHeight);
        m_layout.Place(block.labNotes, LabelX, top + 50, BoxX - LabelX, RowHeight);
        // Student notes boxes are 59 high, 4 pixels shorter than the general notes box.
        m_layout.Place(block.txtNotes, BoxX, top + 50, WideBoxWidth, NotesHeight - 4);
    }
    m_layout.LayOut(isRightToLeft(), width());
}

// Every box on the page gets a limit, the multi-line notes boxes included.
void AppointmentNotesCtrl::BindValidators()
{
    AppointmentControls::LimitAsTyped(txtNotes, NotesLength);
    for (const StudentBlock& block : m_blocks) {
        AppointmentControls::LimitAsTyped(block.txtStudent, NameLength);
        AppointmentControls::LimitAsTyped(block.txtGrade, GradeLength);
        AppointmentControls::LimitAsTyped(block.txtSchool, SchoolLength);
        AppointmentControls::LimitAsTyped(block.txtNotes, StudentNotesLength);
        AppointmentControls::LimitAsTyped(block.txtClass, ClassLength);
    }
}

void AppointmentNotesCtrl::RegisterKeyControls()
{
    // Registers 21 boxes: the general notes first, then each block's name, grade, school, notes
    // and class. Each one also scrolls into view when focused.
    std::vector<TextBox> boxes = {txtNotes};
    for (const StudentBlock& block : m_blocks) {
        boxes.insert(boxes.end(), {block.txtStudent, block.txtGrade, block.txtSchool, block.txtNotes, block.txtClass});
    }
    for (const TextBox& box : boxes) {
        Publisher().AddTextBox(box);
        ScrollIntoViewOnFocus(box.widget());
    }
}
