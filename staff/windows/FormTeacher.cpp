/*
 * Builds the person editor as a fixed-size dialog of three tab pages above Save and Close buttons,
 * and drives those pages. setTeacher hands the shared record to every page, applies the language
 * and drops the Time Off page for a record never stored. ApplyLanguage sets the title from the
 * person's kind and passes the editor's language file down to each page. Save copies the General
 * page and then the Salary page into the record and stores it; a failure is reported and the
 * window stays open, and only a successful store closes it with accept. Edit runs a local editor
 * modally.
 */
#include "FormTeacher.h"

#include "DialogLayout.h"
#include "ErrorManager.h"
#include "ModalDialog.h"
#include "ModuleStart.h"
#include "ModuleActionHelperStaff.h"
#include "ModuleStartWindows.h"
#include "PendingError.h"
#include "RecordId.h"
#include "Teacher.h"
#include "TeacherGenCtrl.h"
#include "TeacherSalCtrl.h"
#include "WeekCtrl.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 360;
constexpr int DesignWidth = 455;
constexpr int DesignHeight = 517;
// Index of the Time Off page; it is added last, so removing it leaves General and Salary Info at 0
// and 1.
constexpr int TimeOffTab = 2;

// The built-in texts of the kind's captions, in the order of the kinds. A customer's editor has no
// caption at all.
struct KindTexts {
    const char* title;
    const char* newTitle;
};
const KindTexts Kinds[] = {{"Teacher: {1}", "New Teacher"}, {"Employee: {1}", "New Employee"}, {nullptr, nullptr}};

const KindTexts& TextsOf(qint32 kind)
{
    // A kind outside the table falls back to the customer entry, so, for example, kind 7 yields no
    // caption and an empty window title.
    return Kinds[kind >= 0 && kind < static_cast<qint32>(std::size(Kinds)) ? kind : Teacher::KindCustomer];
}

}

FormTeacher::FormTeacher(QWidget* owner)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      tabPages(new QTabWidget(this)),
      GenCtrl(new TeacherGenCtrl(tabPages)),
      SalaryCtrl(new TeacherSalCtrl(tabPages)),
      TeacherCalendar(new WeekCtrl(tabPages)),
      btnSave(DialogLayout::SaveButton(this)),
      btnCancel(DialogLayout::CloseButton(this))
{
    setObjectName(QStringLiteral("FormTeacher"));
    setProperty("HelpContextID", HelpTopic);
    tabPages->setObjectName(QStringLiteral("tabPages"));
    // Each page is added with an English caption, a key kept as tab data and a tip; ApplyLanguage
    // later replaces the captions by tab index.
    const struct {
        QWidget* page;
        const char* caption;
        const char* key;
        const char* tip;
    } tabs[] = {{GenCtrl, "General", "gen", "General information"},
                {SalaryCtrl, "Salary Info", "sal", "Salary information"},
                {TeacherCalendar, "Time Off", "timeoff", ""}};
    for (const auto& tab : tabs) {
        const int index = tabPages->addTab(tab.page, QLatin1String(tab.caption));
        tabPages->tabBar()->setTabData(index, QLatin1String(tab.key));
        tabPages->setTabToolTip(index, QLatin1String(tab.tip));
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 8, 4, 8);
    layout->addWidget(tabPages, 1);
    auto* buttons = DialogLayout::ButtonRow({btnSave, btnCancel});
    buttons->addStretch();
    layout->addLayout(buttons);

    // Close rejects without asking the pages to copy anything into the record.
    connect(btnSave, &QPushButton::clicked, this, &FormTeacher::Save);
    connect(btnCancel, &QPushButton::clicked, this, &FormTeacher::reject);
    DialogLayout::FixSize(this, QSize(DesignWidth, DesignHeight));
    DialogLayout::CentreOnScreen(this);
}

void FormTeacher::setTeacher(std::shared_ptr<::Teacher> person)
{
    m_teacher = std::move(person);
    // The record is kept before this call because ApplyLanguage reads it for the title, and the
    // pages get the language before the person, so their first display already uses the new texts.
    ApplyLanguage();
    GenCtrl->setTeacher(m_teacher);
    SalaryCtrl->setTeacher(m_teacher);
    TeacherCalendar->setTeacher(m_teacher);
    // A day status needs a stored person.
    if (m_teacher->id() == ado::NotStoredId && tabPages->count() > TimeOffTab)
        tabPages->removeTab(TimeOffTab);
    // The language's texts and the person's kind decide how much room the pages need.
    DialogLayout::FixSize(this, QSize(DesignWidth, DesignHeight));
    // The editor opens ready for typing in its first field rather than on its tabs.
    GenCtrl->FirstField()->setFocus();
}

void FormTeacher::ApplyLanguage()
{
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(), this);
    // Without a record the texts of a teacher are used.
    const qint32 kindNumber = m_teacher ? m_teacher->tflag().toInt() : Teacher::KindTeacher;
    const KindTexts& kind = TextsOf(kindNumber);
    m_texts = LanguageTexts::ForWindow(Teacher::TextsFile(kindNumber));
    const QString section = QStringLiteral("Form");
    // The customer entry has no title text, so its window has none.
    if (!kind.title) {
        setWindowTitle(QString());
    } else if (m_teacher && m_teacher->id() != ado::NotStoredId) {
        const QString person = m_teacher->JobTitle().toText() + QStringLiteral(" - ") + m_teacher->FullName();
        setWindowTitle(m_texts.Text(section, QStringLiteral("title"), QLatin1String(kind.title))
                           .replace(QStringLiteral("{1}"), person));
    } else {
        setWindowTitle(m_texts.Text(section, QStringLiteral("new_title"), QLatin1String(kind.newTitle)));
    }
    btnSave->setText(m_texts.Text(section, QStringLiteral("btn_save"), QStringLiteral("&Save")));
    btnCancel->setText(m_texts.Text(section, QStringLiteral("btn_close"), QStringLiteral("&Close")));
    const char* tabKeys[] = {"tab_general", "tab_salary", "tab_timeoff"};
    const char* tabTexts[] = {"General", "Salary Info", "Time Off"};
    // Runs over the tabs present, so after Time Off is removed only the first two keys are used;
    // both arrays follow the page order set in the constructor.
    for (int index = 0; index < tabPages->count(); ++index)
        tabPages->setTabText(index, m_texts.Text(section, QLatin1String(tabKeys[index]), QLatin1String(tabTexts[index])));
    // Each page applies the texts of this file at once when it receives it.
    GenCtrl->setLangSet(m_texts.File());
    TeacherCalendar->setLangSet(m_texts.File());
    SalaryCtrl->setLangSet(m_texts.File());
}

void FormTeacher::Save()
{
    try {
        // The General page copies first; if the Salary page then refuses an amount, the record
        // already holds the General values although nothing has been stored.
        GenCtrl->UpdateData(true);
        SalaryCtrl->UpdateView(true);
    } catch (...) {
        ReportFailure();
        return;
    }
    try {
        // The record is stored only after both pages have copied without failure.
        ModuleActionHelper::StoreTeacher(m_teacher);
    } catch (...) {
        ReportFailure();
        return;
    }
    // Only a successful store closes the window.
    accept();
}

void FormTeacher::ReportFailure()
{
    // Runs inside a catch handler; the pending error is read and cleared before it is reported.
    PendingError::Catch();
    const AppError error = PendingError::Error();
    PendingError::Clear();
    ErrorManager::instance().HandleErrorDirect(error.number(), error.source(), error.description(), true);
}

void FormTeacher::Edit(std::shared_ptr<::Teacher> person, QWidget* owner)
{
    // The editor lives only for the modal run; the record outlives it through the shared pointer.
    FormTeacher editor(owner);
    editor.setTeacher(std::move(person));
    ModalDialog::Exec(&editor);
}
