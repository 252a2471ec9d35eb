/*
 * Builds the class dialog, fills its teacher and course-title lists from stored data, and moves
 * values between those controls and one shared Class record. The constructor builds, lays out and
 * captions every control and shows default dates and times. The caller then hands in the record
 * with setClass, which must come before Save, Print, Class or PickTitle, because these dereference
 * m_class. UpdateData(false) shows the record, adding entries for a title or teacher the lists
 * lack. UpdateData(true) writes the controls back into the same record, which Save then stores
 * with an action chosen by its id.
 */
#include "FormNewClass.h"

#include "DatePicker.h"
#include "ActionManager.h"
#include "Class.h"
#include "DayNumber.h"
#include "DaysCtrl.h"
#include "DialogLayout.h"
#include "ErrorManager.h"
#include "FormDays.h"
#include "FormSelectClassLevels.h"
#include "HandledConnection.h"
#include "ModalDialog.h"
#include "ModuleActionHelperClassLevels.h"
#include "ClassInfoSheet.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "RecordId.h"
#include "ValidatorTextbox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>
#include <vector>

namespace {

constexpr int HelpTopic = 290;
// Longest school code the box accepts, in characters.
constexpr int SchoolCodeLength = 20;
constexpr int ValidatorLength = 50;
constexpr double DefaultTimeStart = 0.75; // 18:00
constexpr double DefaultTimeEnd = 0.875;  // 21:00
// A teacher entry keeps the name the class stores beside the text it shows.
constexpr int TeacherNameRole = Qt::UserRole + 1;
// Shown for a class's teacher who is not in the filled list and whose stored name is blank.
const QString UnlistedTeacher = QStringLiteral("(no longer listed)");

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

template <class Control>
Control* makeControl(QWidget* parent, const QString& name)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    return control;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text)
{
    QPushButton* button = DialogLayout::Button(parent, name, text);
    // Not auto-default, so focusing a button does not make Enter press it; btnSave stays the one
    // default button.
    button->setAutoDefault(false);
    return button;
}

QDateEdit* makeDatePicker(QWidget* parent, const QString& name)
{
    auto* picker = makeControl<QDateEdit>(parent, name);
    DatePicker::SetUp(picker);
    return picker;
}

QDateTimeEdit* makeTimePicker(QWidget* parent, const QString& name)
{
    auto* picker = makeControl<QDateTimeEdit>(parent, name);
    DatePicker::SetUpTime(picker, QLocale().timeFormat(QLocale::ShortFormat));
    return picker;
}

}

FormNewClass::FormNewClass(QWidget* owner)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      labName(makeLabel(this, QStringLiteral("labName"), QStringLiteral("Class name"))),
      cmbNames(makeControl<QComboBox>(this, QStringLiteral("cmbNames"))),
      btnSelectLevel(makeControl<QToolButton>(this, QStringLiteral("btnSelectLevel"))),
      labCode(makeLabel(this, QStringLiteral("labCode"), QStringLiteral("School code"))),
      txtSchoolCode(makeControl<QLineEdit>(this, QStringLiteral("txtSchoolCode"))),
      labTeacher(makeLabel(this, QStringLiteral("labTeacher"), QStringLiteral("Teacher"))),
      txtTeacher(makeControl<QComboBox>(this, QStringLiteral("txtTeacher"))),
      labDays(makeLabel(this, QStringLiteral("labDays"), QStringLiteral("Days"))),
      txtDays(makeControl<QLineEdit>(this, QStringLiteral("txtDays"))),
      btnDays(makeButton(this, QStringLiteral("btnDays"), QStringLiteral("..."))),
      labStartDate(makeLabel(this, QStringLiteral("labStartDate"), QStringLiteral("Start date"))),
      txtStart(makeDatePicker(this, QStringLiteral("txtStart"))),
      labEndDate(makeLabel(this, QStringLiteral("labEndDate"), QStringLiteral("End date"))),
      txtEnd(makeDatePicker(this, QStringLiteral("txtEnd"))),
      labStartTime(makeLabel(this, QStringLiteral("labStartTime"), QStringLiteral("Start time"))),
      dtpStartTime(makeTimePicker(this, QStringLiteral("dtpStartTime"))),
      labEndTime(makeLabel(this, QStringLiteral("labEndTime"), QStringLiteral("End time"))),
      dtpEndTime(makeTimePicker(this, QStringLiteral("dtpEndTime"))),
      btnSave(makeButton(this, QStringLiteral("btnSave"), QStringLiteral("&Save"))),
      btnCancel(makeButton(this, QStringLiteral("btnCancel"), QStringLiteral("&Close"))),
      btnPrint(makeButton(this, QStringLiteral("btnPrint"), QStringLiteral("&Print")))
{
    setObjectName(QStringLiteral("FormNewClass"));
    setWindowTitle(QStringLiteral("Class"));
    setProperty("HelpContextID", HelpTopic);
    SetUpControls();
    LayOut();
    SetUpKeyboard();
    DialogLayout::CentreOnScreen(this);
    ConnectButtons();
    // Runs after the layout so that findChildren sees every control; its captions fall back on the
    // texts set above.
    ApplyLanguage();
    ShowDefaults();
    // The lists are filled last, inside the error handler, so a failing lookup comes only after
    // every control is built and connected.
    ErrorManager::instance().HandleErrorsOf([this] {
        FillTeachers();
        FillTitles();
    });
}

void FormNewClass::SetUpControls()
{
    btnSelectLevel->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    btnSelectLevel->setToolTip(QStringLiteral("Add new class name"));
    btnPrint->setToolTip(QStringLiteral("Print class information"));
    // Enter in a control without the Enter filter, such as the name list or a time picker, presses
    // Save.
    btnSave->setDefault(true);
    txtSchoolCode->setMaxLength(SchoolCodeLength);
    txtDays->setReadOnly(true);
}

void FormNewClass::LayOut()
{
    auto* fields = new QGridLayout();
    const std::vector<std::pair<QLabel*, QWidget*>> rows = {
        {labName, cmbNames},       {labCode, txtSchoolCode}, {labTeacher, txtTeacher},
        {labDays, txtDays},        {labStartDate, txtStart}, {labEndDate, txtEnd},
        {labStartTime, dtpStartTime}, {labEndTime, dtpEndTime},
    };
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        // Each label is the buddy of its field, so the label's mnemonic moves the focus there.
        rows[row].first->setBuddy(rows[row].second);
        fields->addWidget(rows[row].first, row, 0);
        fields->addWidget(rows[row].second, row, 1);
    }
    // Column 2 holds the extra buttons beside their rows: the title button on row 0 with the name
    // list, and the days button on row 3 with txtDays.
    fields->addWidget(btnSelectLevel, 0, 2);
    fields->addWidget(btnDays, 3, 2);
    fields->setColumnMinimumWidth(1, 200);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(DialogLayout::ButtonRow({btnSave, btnCancel, btnPrint}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FormNewClass::SetUpKeyboard()
{
    const std::vector<QWidget*> tabOrder = {cmbNames, btnSelectLevel, txtSchoolCode, txtTeacher, txtDays,
                                            btnDays,  txtStart,       txtEnd,        dtpStartTime, dtpEndTime,
                                            btnSave,  btnCancel,      btnPrint};
    // Chains neighbours pairwise, so 13 controls give 12 setTabOrder calls.
    for (std::size_t index = 1; index < tabOrder.size(); ++index)
        setTabOrder(tabOrder[index - 1], tabOrder[index]);
    m_tabs.setContainer(this);
    // m_tabs works in this window with btnCancel as its last control; eventFilter hands it the
    // Enter keys.
    m_tabs.setLast(btnCancel);
    // Enter moves on from these five boxes; every other control keeps Enter for the default Save.
    for (QWidget* control : std::initializer_list<QWidget*>{txtSchoolCode, txtDays, txtTeacher, txtStart, txtEnd})
        control->installEventFilter(this);
    ValidatorTextbox::WatchAsTyped(txtSchoolCode, ValidatorLength);
}

void FormNewClass::ConnectButtons()
{
    // Handlers that may raise errors are connected through ConnectHandled; Cancel only closes, so
    // it is connected directly.
    const auto handle = [this](QAbstractButton* button, void (FormNewClass::*handler)()) {
        ConnectHandled(button, &QAbstractButton::clicked, this, handler);
    };
    handle(btnSave, &FormNewClass::Save);
    handle(btnPrint, &FormNewClass::Print);
    handle(btnDays, &FormNewClass::PickDays);
    handle(btnSelectLevel, &FormNewClass::PickTitle);
    connect(btnCancel, &QPushButton::clicked, this, &FormNewClass::reject);
}

void FormNewClass::ShowDefaults()
{
    // ModuleStart::Now is converted with DayNumber, so both dates start on the current day.
    const QDate today = DayNumber::ToDate(ModuleStart::Now());
    txtStart->setDate(today);
    txtEnd->setDate(today);
    dtpStartTime->setDateTime(DayNumber::ToDateTime(DefaultTimeStart));
    dtpEndTime->setDateTime(DayNumber::ToDateTime(DefaultTimeEnd));
}

void FormNewClass::UpdateData(bool fromUI)
{
    if (fromUI) {
        // An unselected list (index -1) gives a blank level.
        m_class->setLevel(cmbNames->currentIndex() < 0 ? QString() : cmbNames->currentText());
        m_class->setSchoolCode(txtSchoolCode->text());
        m_class->setDays(txtDays->text());
        m_class->setDateStart(DayNumber::FromDate(txtStart->date()));
        m_class->setDateEnd(DayNumber::FromDate(txtEnd->date()));
        const int teacher = txtTeacher->currentIndex();
        // With no teacher selected, the id is 0 and the name blank. Otherwise the id comes from
        // the entry's data and the name from TeacherNameRole, not from the shown text.
        m_class->setTeacherID(teacher < 0 ? 0 : txtTeacher->itemData(teacher).toInt());
        m_class->setTeacherName(teacher < 0 ? QString() : txtTeacher->itemData(teacher, TeacherNameRole).toString());
        m_class->setTimeStart(DayNumber::FromDateTime(dtpStartTime->dateTime()));
        m_class->setTimeEnd(DayNumber::FromDateTime(dtpEndTime->dateTime()));
        return;
    }
    // ShowTitle and ShowTeacher add an entry for any value the filled lists lack, so a later
    // UpdateData(true) reads the record's own values back.
    ShowTitle(m_class->level());
    txtSchoolCode->setText(m_class->SchoolCode());
    txtDays->setText(m_class->Days());
    txtStart->setDate(DayNumber::ToDate(m_class->DateStart()));
    txtEnd->setDate(DayNumber::ToDate(m_class->DateEnd()));
    ShowTeacher(m_class->TeacherID(), m_class->TeacherName());
    dtpStartTime->setDateTime(DayNumber::ToDateTime(m_class->TimeStart()));
    dtpEndTime->setDateTime(DayNumber::ToDateTime(m_class->TimeEnd()));
}

std::shared_ptr<::Class> FormNewClass::Class()
{
    // Reads the controls first, so the record the caller shares is changed in place and then
    // returned.
    UpdateData(true);
    return m_class;
}

void FormNewClass::setClass(std::shared_ptr<::Class> record)
{
    // record must not be null, because UpdateData and the id check dereference it at once.
    m_class = std::move(record);
    UpdateData(false);
    // The built-in captions stand in for texts the language file lacks.
    if (m_class->id() != ado::NotStoredId)
        setWindowTitle(m_texts.Text(QStringLiteral("Form"), QStringLiteral("title"), QStringLiteral("Class"))
                       + QLatin1Char(' ') + m_class->level());
    else
        setWindowTitle(m_texts.Text(QStringLiteral("Form"), QStringLiteral("new_title"), QStringLiteral("New Class")));
}

void FormNewClass::ApplyLanguage()
{
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(), this);
    m_texts = LanguageTexts::ForWindow(QStringLiteral("class"));
    const QString labels = QStringLiteral("Labels");
    const std::vector<std::pair<QLabel*, const char*>> captions = {
        {labName, "classname"},      {labCode, "schoolcode"},      {labTeacher, "teacher"},
        {labDays, "days"},           {labStartDate, "startdate"},  {labEndDate, "enddate"},
        {labStartTime, "starttime"}, {labEndTime, "endtime"},
    };
    for (const auto& [label, key] : captions)
        label->setText(m_texts.Text(labels, QLatin1String(key), label->text()));
    const QString buttons = QStringLiteral("Buttons");
    btnSave->setText(m_texts.Text(buttons, QStringLiteral("save"), btnSave->text()));
    btnCancel->setText(m_texts.Text(buttons, QStringLiteral("close"), btnCancel->text()));
    btnPrint->setText(m_texts.Text(buttons, QStringLiteral("print"), btnPrint->text()));
    const QString tooltips = QStringLiteral("Tooltips");
    btnSelectLevel->setToolTip(m_texts.Text(tooltips, QStringLiteral("addnewclassname"), btnSelectLevel->toolTip()));
    btnDays->setToolTip(m_texts.Text(tooltips, QStringLiteral("days"), btnDays->toolTip()));
    btnPrint->setToolTip(m_texts.Text(tooltips, QStringLiteral("print"), btnPrint->toolTip()));
}

bool FormNewClass::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in these boxes moves on to the next box or button instead of saving.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ErrorManager::instance().HandleErrorsOf(
                [&] { m_tabs.NextControlSetFocus(key, static_cast<QWidget*>(watched)); });
            // Returning true consumes the key, so the default Save button never sees it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FormNewClass::FillTeachers()
{
    // The staff records fill the collection with one entry per teacher: id, first name, surname.
    auto teachers = std::make_shared<std::vector<Variant>>();
    const std::map<QString, Variant> request = {{QStringLiteral("collection"), Variant::FromObject(teachers)},
                                                {QStringLiteral("tflag"), Variant(0)}};
    // The action fills the shared vector handed over in the request map.
    ActionManager::instance().Execute(QStringLiteral("Fill Teacher List"), Variant::FromObject(request));
    txtTeacher->clear();
    for (const Variant& teacher : *teachers) {
        const std::vector<Variant>& fields = teacher.toArray();
        // For example, the entry {7, "Ann", "Lee"} is shown as "Ann Lee" with data 7. fields.at
        // throws on an entry with fewer than three fields.
        const QString name = fields.at(1).toText() + QLatin1Char(' ') + fields.at(2).toText();
        txtTeacher->addItem(name, fields.at(0).toInt());
        txtTeacher->setItemData(txtTeacher->count() - 1, name, TeacherNameRole);
    }
    txtTeacher->setCurrentIndex(-1);
}

void FormNewClass::FillTitles()
{
    cmbNames->clear();
    // Each title goes to the top, so the last stored title comes first.
    for (const ClassLevel& title : ModuleActionHelper::LoadClassLevels())
        cmbNames->insertItem(0, title.name, title.level);
    cmbNames->setCurrentIndex(-1);
}

void FormNewClass::ShowTitle(const QString& level)
{
    const int listed = cmbNames->findText(level, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (listed >= 0) {
        cmbNames->setCurrentIndex(listed);
    } else if (!level.isEmpty()) {
        // A title missing from the list goes to the top with data -1 and is selected; a blank
        // level leaves the selection unchanged.
        cmbNames->insertItem(0, level, -1);
        cmbNames->setCurrentIndex(0);
    }
}

void FormNewClass::ShowTeacher(qint32 id, const QString& name)
{
    // The teacher is found by the id in the item data, not by name.
    const int listed = txtTeacher->findData(id);
    if (listed >= 0) {
        txtTeacher->setCurrentIndex(listed);
    } else if (id != ado::NotStoredId) {
        // The shown text is trimmed, but TeacherNameRole keeps the name as given, so it is written
        // back unchanged.
        const QString shown = name.trimmed().isEmpty() ? UnlistedTeacher : name.trimmed();
        txtTeacher->addItem(shown, id);
        txtTeacher->setItemData(txtTeacher->count() - 1, name, TeacherNameRole);
        txtTeacher->setCurrentIndex(txtTeacher->count() - 1);
    }
}

void FormNewClass::Save()
{
    UpdateData(true);
    // The id decides between the two actions; the argument is the record itself, already filled
    // from the controls.
    const QString command = m_class->id() != ado::NotStoredId ? QStringLiteral("Old Class DB") : QStringLiteral("New Class DB");
    ActionManager::instance().Execute(command, Variant::FromObject(m_class));
    // If Execute raises an error, accept is not reached and the dialog stays open with its values.
    accept();
}

void FormNewClass::Print()
{
    UpdateData(true);
    // Prints what the controls hold, writing it into the record but not storing it.
    ModulePrintForms::PrintClassInfo(*m_class, this);
}

void FormNewClass::PickDays()
{
    FormDays picker(this);
    // Opens the popup just below btnDays with left edges aligned: its top-left corner is the
    // button's bottom-left corner in screen coordinates.
    picker.move(btnDays->mapToGlobal(QPoint(0, btnDays->height())));
    picker.DaysCtrl()->setValue(txtDays->text());
    ModalDialog::Exec(&picker);
    if (picker.OK())
        txtDays->setText(picker.DaysCtrl()->Value());
}

void FormNewClass::PickTitle()
{
    FormSelectClassLevels chooser(this);
    ModalDialog::Exec(&chooser);
    // The list is filled again either way, since the chooser can add or delete stored titles;
    // refilling also clears the selection.
    FillTitles();
    // On OK the chosen title is selected, or nothing is if findText gives -1. Otherwise ShowTitle
    // restores the class's own title, so m_class must be set.
    if (chooser.OK())
        cmbNames->setCurrentIndex(cmbNames->findText(chooser.level(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    else
        ShowTitle(m_class->level());
}
