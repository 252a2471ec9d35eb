#include "FormMarksCert.h"

#include "ActionManager.h"
#include "Class.h"
#include "ClassStudentDataCollection.h"
#include "DialogLayout.h"
#include "EventDispatcher.h"
#include "HandledConnection.h"
#include "LanguageTexts.h"
#include "ModuleStartWindows.h"
#include "ModuleStudentClass.h"
#include "ModuleStudentStorage.h"
#include "RecordValue.h"
#include "StudentControls.h"
#include "Student.h"
#include "StudentListLoading.h"
#include "ValidatorTextBoxNum.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using DialogLayout::Input;
using DialogLayout::Label;

namespace {

constexpr qint32 MarkLength = 3;
constexpr qint32 CertificateLength = 4;
constexpr qint32 NotesLength = 255;
// The design's boxes are 3285 twips wide.
constexpr int BoxWidth = 3285 / 15;
// The dialog's texts in the student card's language file.
const QString Section = QStringLiteral("Marks");

void Numeric(QLineEdit* box, qint32 maxLen)
{
    auto* validator = new ValidatorTextBoxNum(box);
    validator->setMaxLen(maxLen);
    validator->setControl(box);
}

// The whole number in the box; an empty box is 0. Anything else is refused naming the box, so
// that a mistyped mark is never stored as 0.
qint16 WholeNumber(QLineEdit* box, const QString& boxName)
{
    const QString text = box->text().trimmed();
    if (text.isEmpty())
        return 0;
    // The journal takes its marks by the same rule, for the same stored columns.
    const std::optional<qint16> value = RecordValue::ShortWholeNumber(text);
    if (!value) {
        box->setFocus();
        ValidatorTextBoxNum::RaiseInvalidNumber(QStringLiteral("FormMarksCert"), boxName);
    }
    return *value;
}

}

FormMarksCert::FormMarksCert(QWidget* owner)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      txtStudent(Input<QLineEdit>(this, QStringLiteral("txtStudent"))),
      txtClass(Input<QLineEdit>(this, QStringLiteral("txtClass"))),
      btnJournal(DialogLayout::Button(this, QStringLiteral("btnJournal"), QStringLiteral("Journal"))),
      txtMark1(Input<QLineEdit>(this, QStringLiteral("txtMark1"))),
      txtMark2(Input<QLineEdit>(this, QStringLiteral("txtMark2"))),
      txtNotes(Input<QLineEdit>(this, QStringLiteral("txtNotes"))),
      txtCertif(Input<QLineEdit>(this, QStringLiteral("txtCertif"))),
      btnOK(DialogLayout::Button(this, QStringLiteral("btnOK"), QStringLiteral("&OK"), QStringLiteral("Save changes"))),
      btnCancel(DialogLayout::Button(this, QStringLiteral("btnCancel"), QStringLiteral("&Cancel"),
                                     QStringLiteral("Close the form and reject changes")))
{
    setObjectName(QStringLiteral("FormMarksCert"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Edit Marks"));
    SetUpControls();
    ApplyLanguage(LayOut());
    ConnectButtons();
    SubscribeToChanges();
}

void FormMarksCert::SetUpControls()
{
    txtStudent->setReadOnly(true);
    txtClass->setReadOnly(true);
    btnOK->setDefault(true);
    btnJournal->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    Numeric(txtMark1, MarkLength);
    Numeric(txtMark2, MarkLength);
    Numeric(txtCertif, CertificateLength);
    StudentControls::Limit(txtNotes, NotesLength, true);
}

std::vector<StudentControls::Caption> FormMarksCert::LayOut()
{
    QLabel* labStudent = Label(this, QStringLiteral("labStudent"), QStringLiteral("Student"));
    QLabel* labClass = Label(this, QStringLiteral("labClass"), QStringLiteral("Class"));
    // The captions sit at the reading start of their cells, so that they mirror with the dialog.
    auto* fields = new QGridLayout();
    fields->addWidget(labStudent, 0, 0, Qt::AlignLeading | Qt::AlignVCenter);
    fields->addWidget(txtStudent, 0, 1, 1, 2);
    fields->addWidget(labClass, 1, 0, Qt::AlignLeading | Qt::AlignVCenter);
    fields->addWidget(txtClass, 1, 1);
    fields->addWidget(btnJournal, 1, 2);
    std::vector<StudentControls::Caption> captions = {
        {labStudent, QStringLiteral("student"), QStringLiteral("Student")},
        {labClass, QStringLiteral("class"), QStringLiteral("Class")},
        {btnJournal, QStringLiteral("journal"), QStringLiteral("Journal")},
        {btnOK, QStringLiteral("ok"), QStringLiteral("&OK")},
        {btnCancel, QStringLiteral("cancel"), QStringLiteral("&Cancel")}};
    const struct {
        const char* name;
        const char* key;
        QString caption;
        QLineEdit* box;
    } boxes[] = {{"labMark1", "final_mark_1", QStringLiteral("Final Mark 1"), txtMark1},
                 {"labMark2", "final_mark_2", QStringLiteral("Final Mark 2"), txtMark2},
                 {"labNotes", "notes", QStringLiteral("Notes"), txtNotes},
                 {"labCertif", "certificate_number", QStringLiteral("Certificate Number"), txtCertif}};
    int row = 2;
    for (const auto& box : boxes) {
        QLabel* label = Label(this, QLatin1String(box.name), box.caption);
        label->setBuddy(box.box);
        box.box->setMinimumWidth(BoxWidth);
        fields->addWidget(label, row, 0, Qt::AlignLeading | Qt::AlignVCenter);
        fields->addWidget(box.box, row++, 1, 1, 2);
        captions.push_back({label, QLatin1String(box.key), box.caption});
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return captions;
}

void FormMarksCert::ApplyLanguage(const std::vector<StudentControls::Caption>& captions)
{
    const LanguageTexts texts = LanguageTexts::ForWindow(QStringLiteral("student"));
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(Qt::FindDirectChildrenOnly), this);
    setWindowTitle(texts.Text(Section, QStringLiteral("title"), windowTitle()));
    StudentControls::ApplyCaptions(texts, Section, captions, {});
    StudentControls::ApplyToolTips(texts, {{btnOK, QStringLiteral("save")}, {btnCancel, QStringLiteral("close")}});
}

void FormMarksCert::ConnectButtons()
{
    ConnectHandled(btnOK, &QPushButton::clicked, this, &FormMarksCert::Confirm);
    connect(btnCancel, &QPushButton::clicked, this, &QWidget::hide);
    ConnectHandled(btnJournal, &QPushButton::clicked, this, &FormMarksCert::OpenJournal);
}

void FormMarksCert::SubscribeToChanges()
{
    // OK stores the marks of all the student's classes: those a journal stored are taken, so that
    // OK never writes older ones over them. Of the dialog's class they are shown in the boxes the
    // user left alone; what the user typed stays, and OK stores it.
    EventDispatcher::instance().Subscribe(&EventDispatcher::OnJournalSaved, this, [this](qint32 classId) {
        if (!m_student || !m_class)
            return;
        ModuleStudentClass::ReloadClassMarks(*m_student, classId);
        if (m_class->id() == classId)
            Fill(true);
    });
    // Another window of this copy stored the student (the card, or a list's enrolment on another
    // copy of it): OK carries on from that, keeping what is typed, instead of being refused as if
    // another copy of the program had saved.
    EventDispatcher::instance().Subscribe(&EventDispatcher::OnStudentStored, this, [this](qint32 id, qint64 version) {
        if (!isVisible() || !m_student || m_student->id() != id)
            return;
        if (std::shared_ptr<::Student> stored = StudentListLoading::StoredByThisCopy(*m_student, version))
            m_student = std::move(stored);
    });
}

bool FormMarksCert::Start(std::shared_ptr<::Student> student, std::shared_ptr<::Class> studentClass, QWidget* ownerForm,
                          bool)
{
    m_student = std::move(student);
    m_class = std::move(studentClass);
    Fill();
    if (ownerForm && parentWidget() != ownerForm)
        setParent(ownerForm, windowFlags());
    if (!isVisible() && ownerForm)
        move(ownerForm->geometry().center() - rect().center());
    // The dialog opens for typing the first mark over the shown one; the boxes before it are read-only.
    txtMark1->setFocus();
    txtMark1->selectAll();
    show();
    raise();
    activateWindow();
    return m_ok;
}

void FormMarksCert::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormMarksCert::Fill(bool keepTyped)
{
    const ClassStudentDataCollection& marks = *m_student->ClassStudentDataCollection();
    const qint32 sid = m_student->id();
    const qint32 cid = m_class->id();
    txtStudent->setText(m_student->ToString());
    txtClass->setText(m_class->ToString());
    const std::pair<QLineEdit*, QString> shown[] = {{txtMark1, QString::number(marks.GetMark1(sid, cid))},
                                                    {txtMark2, QString::number(marks.GetMark2(sid, cid))},
                                                    {txtCertif, QString::number(marks.GetCertNo(sid, cid))},
                                                    {txtNotes, marks.GetNotes(sid, cid)}};
    for (const auto& [box, text] : shown) {
        // A box typed back to what it was shown counts as left alone.
        if (keepTyped && box->text() != m_shownTexts[box])
            continue;
        box->setText(text);
        m_shownTexts[box] = text;
    }
}

void FormMarksCert::Confirm()
{
    // A refused box is named by its caption as the dialog shows it, in the interface language.
    const auto caption = [this](const char* label) { return findChild<QLabel*>(QLatin1String(label))->text(); };
    const qint16 mark1 = WholeNumber(txtMark1, caption("labMark1"));
    const qint16 mark2 = WholeNumber(txtMark2, caption("labMark2"));
    const qint16 certificate = WholeNumber(txtCertif, caption("labCertif"));
    m_ok = true;
    const qint32 sid = m_student->id();
    const qint32 cid = m_class->id();
    const std::shared_ptr<ClassStudentDataCollection> marks = m_student->ClassStudentDataCollection();
    const bool held = marks->Contain(sid, cid);
    const std::shared_ptr<ClassStudentData> entry = marks->Find(sid, cid);
    const ClassStudentData before = *entry;
    entry->Mark1 = mark1;
    entry->Mark2 = mark2;
    entry->CertNo = certificate;
    entry->Notes = txtNotes->text();
    // An entry for a class enrolled after the list was built joins the list, so it is stored.
    marks->Add(entry);
    // The dialog stores the marks itself, so that a refused or failed save is reported here and
    // the dialog stays open with what was typed; the lists only show the stored marks.
    try {
        ModuleStudentStorage::SaveMarks(*m_student, *m_class);
    } catch (...) {
        *entry = before;
        if (!held)
            marks->Remove(sid, cid);
        throw;
    }
    EventDispatcher::instance().FireOnMarksChanged(m_student.get(), m_class.get(), m_ok);
    hide();
}

void FormMarksCert::OpenJournal()
{
    ActionManager::instance().Execute(
        QStringLiteral("Show class's students"),
        Variant(std::vector<Variant>{Variant::FromObject(m_class), Variant::FromObject<QWidget*>(this)}));
}
