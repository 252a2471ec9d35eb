/*
 * Runs the student card: three pages on one tab bar over a single Student copy, which Save stores
 * and then announces. setStudent chooses, from whether the card holds a student and is visible,
 * between showing the new one at once and first offering to save the shown one. ShowStudent copies
 * the student into m_student, fills the pages, and records with KeepShown what they showed.
 * HasTypedData and FollowStoredStudent compare against that record, so KeepShown must follow every
 * refill and every save. When another window stores the same student, FollowStoredStudent reloads
 * it and carries the user's edits over.
 */
#include "FormStudent.h"

#include "Class.h"
#include "DatePicker.h"
#include "DialogLayout.h"
#include "EmergencyCtrl.h"
#include "ErrorManager.h"
#include "EventDispatcher.h"
#include "GenStudentContainerCtrl.h"
#include "GenStudentCtrl.h"
#include "MessageBox.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "ParentsCtrl.h"
#include "ProductInfo.h"
#include "RecordId.h"
#include "Student.h"
#include "StudentControls.h"
#include "StudentListContents.h"
#include "StudentListLoading.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int HelpTopic = 220;
const QSize PageArea(519, 569);
// The tab keys are stored as tab data, and pages and translated titles are matched to tabs by
// these keys, not by position.
const QString General = QStringLiteral("gen");
const QString Emergency = QStringLiteral("emergency");
const QString Parents = QStringLiteral("parents");

}

FormStudent::FormStudent(QWidget* owner)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      tabPages(new QTabBar(this)),
      m_generalPage(new GenStudentCtrl()),
      ctrlGeneral(new GenStudentContainerCtrl(m_generalPage, this)),
      ctrlEmergency(new EmergencyCtrl(this)),
      ctrlParents(new ParentsCtrl(this)),
      btnSave(DialogLayout::SaveButton(this)),
      btnCancel(DialogLayout::CloseButton(this)),
      m_texts(LanguageTexts::ForWindow(QStringLiteral("student")))
{
    setObjectName(QStringLiteral("FormStudent"));
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("HelpContextID", HelpTopic);
    tabPages->setObjectName(QStringLiteral("tabPages"));
    ctrlGeneral->setObjectName(QStringLiteral("ctrlGeneral"));
    ctrlEmergency->setObjectName(QStringLiteral("ctrlEmergency"));
    ctrlParents->setObjectName(QStringLiteral("ctrlParents"));
    for (const auto& [key, caption] : {std::pair(General, QStringLiteral("General")),
                                       std::pair(Emergency, QStringLiteral("Emergency Info")),
                                       std::pair(Parents, QStringLiteral("Parents Info"))})
        tabPages->setTabData(tabPages->addTab(caption), key);

    // The designed page area is the least the pages get; the one needing most room sets the
    // card's size, which stays the same whichever tab is in front.
    auto* pages = new QGridLayout();
    // All three pages share cell 0,0 and are shown one at a time; keeping their size while hidden
    // makes the hidden ones still count in the grid's size, which SetFixedSize then pins the
    // dialog to.
    for (QWidget* page : std::initializer_list<QWidget*>{ctrlGeneral, ctrlEmergency, ctrlParents}) {
        page->setMinimumSize(PageArea);
        QSizePolicy policy = page->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        page->setSizePolicy(policy);
        pages->addWidget(page, 0, 0);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabPages);
    layout->addLayout(pages);
    layout->addLayout(DialogLayout::ButtonRow({btnSave, btnCancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ApplyLanguage();
    ctrlGeneral->setM_Parent(this);
    ctrlParents->hide();
    ctrlEmergency->hide();
    UpdateCaption();
    connect(tabPages, &QTabBar::currentChanged, this, &FormStudent::TabClick);
    connect(btnSave, &QPushButton::clicked, this, &FormStudent::Save);
    connect(btnCancel, &QPushButton::clicked, this, &FormStudent::reject);
    // Every store of any student raises this; FollowStoredStudent drops the ones for other
    // students or for a hidden card.
    EventDispatcher::instance().Subscribe(&EventDispatcher::OnStudentStored, this,
                                          [this](qint32 id, qint64 version) { FollowStoredStudent(id, version); });
}

void FormStudent::setStudent(std::shared_ptr<::Student> student)
{
    // A first student is only focused in First Name, without OpenAtStart's reset of tab and scroll
    // position.
    if (!m_student) {
        ShowStudent(std::move(student));
        OpenForTyping();
    } else if (!isVisible()) {
        // The hidden card's student is replaced without asking.
        ShowStudent(std::move(student));
        OpenAtStart();
    } else if (student->id() != m_student->id()) {
        // A date half typed belongs to the student shown: it is his to save or to lose.
        DatePicker::FinishTyping(this);
        // Only a different student gets here on a visible card; handing it the shown student's id
        // again changes nothing, not even the focus. On No the typed changes are dropped; either
        // way the new student is shown next.
        if (AskToSave()) {
            UpdateData(true);
            // Stored and announced as Save does, but the card stays open, and KeepShown runs only
            // inside the ShowStudent that follows.
            m_student->UpdateInDB(*m_student);
            EventDispatcher::instance().FireOnStudentChanged(m_student->id());
        }
        ShowStudent(std::move(student));
        OpenAtStart();
    }
}

void FormStudent::OpenAtStart()
{
    // setCurrentIndex signals currentChanged only when the index changes, so TabClick is called
    // directly to bring General forward even when tab 0 was already current.
    tabPages->setCurrentIndex(0);
    TabClick();
    OpenAtTop();
    OpenForTyping();
}

void FormStudent::OpenAtTop()
{
    // The field that last had the focus would take it back on showing and scroll itself into view.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    ctrlGeneral->ScrollToStart();
}

void FormStudent::OpenForTyping()
{
    // Without a field to start in, the window would give the focus to the tabs, which take no text.
    QLineEdit* firstName = m_generalPage->FirstField();
    firstName->setFocus();
    // What is typed then replaces the shown name instead of joining it.
    firstName->selectAll();
}

void FormStudent::UpdateData(bool fromUI)
{
    ctrlGeneral->UpdateData(fromUI);
    ctrlParents->UpdateData(fromUI);
    ctrlEmergency->UpdateData(fromUI);
}

void FormStudent::reject()
{
    hide();
}

void FormStudent::closeEvent(QCloseEvent* event)
{
    // With WA_DeleteOnClose set, accepting the close deletes the card, whereas reject only hides
    // it.
    event->accept();
}

void FormStudent::ApplyLanguage()
{
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(Qt::FindDirectChildrenOnly), this);
    btnSave->setText(m_texts.Text(QStringLiteral("Form"), QStringLiteral("save"), btnSave->text()));
    btnCancel->setText(m_texts.Text(QStringLiteral("Form"), QStringLiteral("close"), btnCancel->text()));
    StudentControls::ApplyToolTips(m_texts, {{btnSave, QStringLiteral("save")}, {btnCancel, QStringLiteral("close")}});
    const std::vector<std::pair<QString, QString>> sections = {
        {General, QStringLiteral("General")}, {Emergency, QStringLiteral("Emergency")}, {Parents, QStringLiteral("Parents")}};
    // Each tab is compared against all three keys, so a title lands on its own tab whatever the
    // tab order.
    for (int tab = 0; tab < tabPages->count(); ++tab) {
        for (const auto& [key, section] : sections) {
            if (tabPages->tabData(tab).toString() == key)
                tabPages->setTabText(tab, m_texts.Text(section, QStringLiteral("title"), tabPages->tabText(tab)));
        }
    }
    ctrlGeneral->setLangSet(m_texts.File());
    ctrlParents->setLangSet(m_texts.File());
    ctrlEmergency->setLangSet(m_texts.File());
}

void FormStudent::UpdateCaption()
{
    // No student gives "New Student"; a stored one gets the translated title with {1} replaced, so
    // a template "Student {1}" and Ann Lee give "Student Ann Lee"; an unsaved one, id NotStoredId,
    // gets the translated new-student title.
    if (!m_student)
        setWindowTitle(QStringLiteral("New Student"));
    else if (m_student->id() != ado::NotStoredId)
        setWindowTitle(m_texts.Text(QStringLiteral("Form"), QStringLiteral("title"), QStringLiteral("{1}"))
                           .replace(QStringLiteral("{1}"), m_student->FirstName() + QLatin1Char(' ') + m_student->Surname(),
                                    Qt::CaseSensitive));
    else
        setWindowTitle(m_texts.Text(QStringLiteral("Form"), QStringLiteral("new_title"), QStringLiteral("New Student")));
}

void FormStudent::ShowStudent(std::shared_ptr<::Student> student)
{
    // The card edits its own copy: what is typed or removed here reaches the student's other
    // holders only through a save, after which they read the stored student anew.
    m_student = student->Copy();
    try {
        UpdateCaption();
        // A throw from the caption or any page leaves m_student empty and the card hidden, skips
        // KeepShown and still reaches the caller.
        ctrlGeneral->setStudent(m_student);
        ctrlParents->setStudent(m_student);
        ctrlEmergency->setStudent(m_student);
    } catch (...) {
        // A student that cannot be shown is dropped, so that no page's leftover inputs are ever
        // saved into it; the card is not shown for it.
        m_student.reset();
        hide();
        throw;
    }
    // KeepShown reads the controls, so it must come after the pages are filled; run earlier, every
    // field would count as typed.
    KeepShown();
}

void FormStudent::KeepShown()
{
    // Four baselines: input texts for HasTypedData, input values for putting typed edits back, and
    // class ids and photo for telling the user's changes from stored ones.
    m_shownInputs = InputsSnapshot();
    m_shownValues = InputValues::Of(this);
    m_shownClassIds.clear();
    for (const std::shared_ptr<Class>& studentClass : m_student->Classes())
        m_shownClassIds.push_back(studentClass->id());
    m_shownPicture = m_student->Picture();
}

void FormStudent::TabClick()
{
    // An index carrying none of the three keys, such as -1 with no tab current, leaves the pages
    // as they are instead of hiding all three.
    const QString key = tabPages->tabData(tabPages->currentIndex()).toString();
    if (key != General && key != Emergency && key != Parents)
        return;
    ctrlGeneral->setVisible(key == General);
    ctrlEmergency->setVisible(key == Emergency);
    ctrlParents->setVisible(key == Parents);
}

bool FormStudent::Store()
{
    // stored turns true only when UpdateInDB returns; an error inside is reported by ErrorManager
    // and Store returns false, with m_ok already set if UpdateData got through.
    bool stored = false;
    ErrorManager::instance().HandleErrorsOf([this, &stored] {
        UpdateData(true);
        m_ok = true;
        m_student->UpdateInDB(*m_student);
        stored = true;
    });
    return stored;
}

void FormStudent::Save()
{
    // Without a student, or when storing fails, the card stays open with its inputs untouched.
    if (!m_student || !Store())
        return;
    hide();
    // The stored inputs become the new baseline, so they are not asked about again, and the
    // caption is rebuilt from the saved student.
    KeepShown();
    UpdateCaption();
    EventDispatcher::instance().FireOnStudentChanged(m_student->id());
}

bool FormStudent::AskToSave()
{
    // A stored student always gets the question, changed or not; an unsaved one only when an input
    // differs from what was shown, so an untouched new card is dropped silently.
    const bool stored = m_student->id() != ado::NotStoredId;
    if (!stored && !HasTypedData())
        return false;
    return MessageBox::Show(QStringLiteral("Do you want to save changes?"), MessageBox::Buttons::YesNo,
                            MessageBox::Icon::Question, ProductInfo::Name, this)
           == MessageBox::Answer::Yes;
}

bool FormStudent::HasTypedData() const
{
    return m_student && InputsSnapshot() != m_shownInputs;
}

QStringList FormStudent::InputsSnapshot() const
{
    // The kinds come in a fixed order: line edits, plain text edits, check boxes as 0 or 1, each
    // tree's top rows by first column, then the photo's pixmap cache key. The lists are compared
    // entry by entry, so an added or removed row also makes them differ.
    QStringList inputs;
    for (const QLineEdit* box : findChildren<QLineEdit*>())
        inputs << box->text();
    for (const QPlainTextEdit* box : findChildren<QPlainTextEdit*>())
        inputs << box->toPlainText();
    for (const QCheckBox* box : findChildren<QCheckBox*>())
        inputs << QString::number(box->isChecked());
    for (const QTreeWidget* list : findChildren<QTreeWidget*>()) {
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            inputs << list->topLevelItem(row)->text(0);
    }
    for (const QLabel* picture : findChildren<QLabel*>(QStringLiteral("picStudent")))
        inputs << QString::number(picture->pixmap().cacheKey());
    return inputs;
}

void FormStudent::FollowStoredStudent(qint32 id, qint64 version)
{
    // Only a visible card showing the same student follows the store; a hidden card gets its next
    // student through setStudent.
    if (!isVisible() || !m_student || m_student->id() != id)
        return;
    const std::shared_ptr<::Student> stored = StudentListLoading::StoredByThisCopy(*m_student, version);
    if (!stored)
        return;
    // Everything is read before the pages change, so that a failed read leaves the card as it was.
    stored->ClassStudentDataCollection();
    const std::shared_ptr<::Student> shown = stored->Copy();
    // The ids come from the stored student before merging and become the new baseline, so
    // enrolments changed here still differ from it afterwards and survive a later follow too.
    std::vector<qint32> storedClassIds;
    for (const std::shared_ptr<Class>& studentClass : shown->Classes())
        storedClassIds.push_back(studentClass->id());
    shown->setClasses(MergedClasses(shown->Classes()));
    // The photo may have been stored by another window too: the card keeps its own only when the
    // user changed it here, and otherwise shows, and saves, the stored one.
    StudentListContents::LoadPicture(*shown);
    const std::optional<QByteArray> storedPicture = shown->Picture();
    // If the card showed photo A and the user set B while another window stored C, the card keeps
    // B and remembers C as shown; had A been left, C is shown.
    if (m_student->Picture() != m_shownPicture)
        shown->setPicture(m_student->Picture());
    // The typed values are read before ShowStudent overwrites the inputs; comparing them with the
    // values last shown picks out the user's edits, which are then put back over the stored
    // student.
    const InputValues typed = InputValues::Of(this);
    const InputValues before = m_shownValues;
    ShowStudent(shown);
    // ShowStudent's KeepShown took the merged classes and perhaps the user's photo as shown; these
    // lines reset both baselines to the stored ones.
    m_shownClassIds = std::move(storedClassIds);
    m_shownPicture = storedPicture;
    typed.PutBackChangedSince(before);
}

std::vector<std::shared_ptr<Class>> FormStudent::MergedClasses(const std::vector<std::shared_ptr<Class>>& stored) const
{
    // With shown ids {1,2}, card classes {2,3} and stored {1,2,4}: 1 was removed here and is
    // dropped, 2 and 4 are kept, then 3, added here, is appended, giving {2,4,3}. For ids in both,
    // the stored Class objects are used.
    const auto has = [](const std::vector<std::shared_ptr<Class>>& classes, qint32 id) {
        return std::any_of(classes.begin(), classes.end(), [id](const auto& held) { return held->id() == id; });
    };
    const auto shown = [this](qint32 id) {
        return std::find(m_shownClassIds.begin(), m_shownClassIds.end(), id) != m_shownClassIds.end();
    };
    std::vector<std::shared_ptr<Class>> merged;
    for (const std::shared_ptr<Class>& studentClass : stored) {
        if (has(m_student->Classes(), studentClass->id()) || !shown(studentClass->id()))
            merged.push_back(studentClass);
    }
    for (const std::shared_ptr<Class>& studentClass : m_student->Classes()) {
        if (!shown(studentClass->id()) && !has(merged, studentClass->id()))
            merged.push_back(studentClass);
    }
    return merged;
}
