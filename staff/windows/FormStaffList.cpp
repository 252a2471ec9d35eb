/*
 * A top-level window listing the staff persons of one kind, shaped by its Design: which extra
 * buttons, icon and menu item it has, its language file and the placement item it saves under. The
 * constructor builds the toolbar, list and menu, wires them and translates them, then loads the
 * list under the error manager. LoadPersons asks the "Fill Teacher List" command to fill a shared
 * list filtered by kind, and FillList hands the records to the model. Editing and deleting act on
 * the selected row's record, then reload the list and choose the row to select again.
 */
#include "FormStaffList.h"

#include "ActionManager.h"
#include "ErrorManager.h"
#include "FormManager.h"
#include "FormTeacher.h"
#include "HandledActions.h"
#include "LanguageTexts.h"
#include "LeftToRightTextDelegate.h"
#include "ListColumns.h"
#include "ModuleActionHelperStaff.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "ProgramIcons.h"
#include "RecordListView.h"
#include "StaffListModel.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <map>

namespace {

// Stored as the window's HelpContextID property.
constexpr int HelpTopic = 350;
// 7200 by 5280 twips.
constexpr int MinimumWidth = 480;
constexpr int MinimumHeight = 352;
constexpr int ColumnWidth = 80;
// These three columns hold phone numbers and e-mail and are drawn left to right in every language;
// their numbers match their positions in ColumnKeys.
constexpr int PhoneHomeColumn = 2;
constexpr int PhoneMobileColumn = 3;
constexpr int EmailColumn = 4;
// The language keys of the list's columns, in their order.
const char* const ColumnKeys[] = {"name", "surname", "phone_home", "phone_mobile", "email"};

}

// Each action is added to the toolbar or the menu as it is created here, so New, Edit, Refresh,
// Delete is their order on the bar. mnuPrintId stays null unless BuildMenu makes it.
FormStaffList::FormStaffList(const Design& design, QWidget* owner)
    : QWidget(owner, Qt::Window),
      m_design(design),
      Toolbar1(new QToolBar(this)),
      btnNew(Toolbar1->addAction(style()->standardIcon(QStyle::SP_FileIcon), QStringLiteral("New"))),
      btnEdit(Toolbar1->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Edit"))),
      btnRefresh(Toolbar1->addAction(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Refresh"))),
      btnDelete(Toolbar1->addAction(style()->standardIcon(QStyle::SP_TrashIcon), QStringLiteral("Delete"))),
      lstTeachers(new QTreeView(this)),
      mnuPopup(new QMenu(this)),
      mnuEdit(mnuPopup->addAction(QStringLiteral("Edit"))),
      mnuDelete(mnuPopup->addAction(QStringLiteral("Delete"))),
      mnuPrintId(nullptr),
      m_model(new StaffListModel(this))
{
    setObjectName(QLatin1String(design.objectName));
    setWindowTitle(QLatin1String(design.caption));
    setWindowIcon(ProgramIcons::Program());
    setProperty("HelpContextID", HelpTopic);
    setMinimumSize(MinimumWidth, MinimumHeight);
    // The design's size is used but never goes below the minimum: 457 by 355, for example, opens
    // as 480 by 355.
    resize(std::max(design.width, MinimumWidth), std::max(design.height, MinimumHeight));

    // The order matters. ConnectActions tests btnReport and mnuPrintId, which only the build steps
    // create, and ApplyLanguage renames every action and header, so it runs after all of them
    // exist.
    BuildToolbar();
    BuildList();
    BuildMenu();
    LayOut();
    ConnectActions();
    ApplyLanguage();
    // The first load runs through the error manager, so a failure there is handled by it instead
    // of leaving the constructor.
    ErrorManager::instance().HandleErrorsOf([this] { RefreshList(); });
}

void FormStaffList::BuildToolbar()
{
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The tips say "teacher" in every list.
    const std::pair<QAction*, const char*> buttons[] = {{btnNew, "Add new teacher"},
                                                        {btnEdit, "Edit selected teacher"},
                                                        {btnRefresh, "Refresh list"},
                                                        {btnDelete, "Delete selected teacher"}};
    for (const auto& [button, tip] : buttons) {
        // The name is taken from the untranslated text, e.g. "btnNew", before ApplyLanguage
        // replaces that text.
        button->setObjectName(QStringLiteral("btn") + button->text());
        button->setToolTip(QLatin1String(tip));
    }
    // Report and Schedule exist only in lists whose design asks for them; otherwise both stay
    // unset.
    if (!m_design.withReports)
        return;
    Toolbar1->addSeparator();
    const QIcon picture = style()->standardIcon(QStyle::SP_FileDialogContentsView);
    btnReport = Toolbar1->addAction(picture, QStringLiteral("Report"));
    btnSchedule = Toolbar1->addAction(picture, QStringLiteral("Schedule"));
    btnReport->setToolTip(QStringLiteral("Classes/Teachers report"));
    // This gives the names "report" and "schedule".
    for (QAction* button : {btnReport, btnSchedule})
        button->setObjectName(button->text().toLower());
}

void FormStaffList::BuildList()
{
    lstTeachers->setObjectName(QStringLiteral("lstTeachers"));
    RecordListView::SetUp(lstTeachers, m_model);
    // The view sends a signal instead of showing a menu itself, so ShowMenu can offer the menu
    // only over a row.
    lstTeachers->setContextMenuPolicy(Qt::CustomContextMenu);
    lstTeachers->header()->setDefaultSectionSize(ColumnWidth);
    LeftToRightTextDelegate::UseForColumns(lstTeachers, {PhoneHomeColumn, PhoneMobileColumn, EmailColumn});
    // The filter turns Return and Enter on the list into Edit; see eventFilter.
    lstTeachers->installEventFilter(this);
    if (m_design.withIcon)
        m_model->setIcon(ProgramIcons::Named(QStringLiteral("preferences-desktop-personal")));
}

void FormStaffList::BuildMenu()
{
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));
    if (!m_design.withPrintId)
        return;
    // Built but not offered: nothing makes the item visible.
    mnuPrintId = mnuPopup->addAction(QStringLiteral("Print ID"));
    mnuPrintId->setObjectName(QStringLiteral("mnuPrintId"));
    mnuPrintId->setVisible(false);
}

void FormStaffList::LayOut()
{
    // There are no margins or spacing, and the list takes all the height the toolbar leaves.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Toolbar1);
    layout->addWidget(lstTeachers, 1);
}

void FormStaffList::ConnectActions()
{
    // The report actions are wired only when BuildToolbar made them.
    if (btnReport) {
        ConnectHandledActions(this, {{btnReport, &FormStaffList::RunClassTeacherReport},
                                     {btnSchedule, &FormStaffList::RunTeachersSchedule}});
    }
    if (mnuPrintId)
        ConnectHandledActions(this, {{mnuPrintId, &FormStaffList::PrintSelectedId}});
    ConnectHandledActions(this, {{btnEdit, &FormStaffList::EditSelected},
                                 {btnRefresh, &FormStaffList::RefreshList},
                                 {btnDelete, &FormStaffList::DeleteSelected},
                                 {mnuEdit, &FormStaffList::EditSelected},
                                 {mnuDelete, &FormStaffList::DeleteSelected}});
    // A double click on a row edits the selection rather than the clicked index; a click on empty
    // space does nothing.
    ConnectHandled(lstTeachers, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            EditSelected();
    });
    connect(lstTeachers, &QTreeView::customContextMenuRequested, this, &FormStaffList::ShowMenu);
}

void FormStaffList::ApplyLanguage()
{
    // The language layout is applied to every child widget before the texts are replaced.
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(), this);
    // Each lookup is given a section, a key and the current text; the result becomes the new text.
    const LanguageTexts texts = LanguageTexts::ForWindow(QLatin1String(m_design.languageFile));
    setWindowTitle(texts.Text(QStringLiteral("Form"), QStringLiteral("title"), windowTitle()));
    const std::pair<QAction*, const char*> buttons[] = {{btnNew, "new"},         {btnEdit, "edit"},
                                                        {btnRefresh, "refresh"}, {btnDelete, "delete"},
                                                        {btnReport, "report"},   {btnSchedule, "schedule"}};
    for (const auto& [button, key] : buttons) {
        // Report and Schedule are null in lists without them, and they are skipped.
        if (!button)
            continue;
        button->setText(texts.Text(QStringLiteral("Toolbar"), QLatin1String(key), button->text()));
        button->setToolTip(texts.Text(QStringLiteral("Tooltips"), QLatin1String(key), button->toolTip()));
    }
    const std::pair<QAction*, const char*> items[] = {{mnuEdit, "edit"}, {mnuDelete, "delete"}, {mnuPrintId, "print_id"}};
    for (const auto& [item, key] : items) {
        if (item)
            item->setText(texts.Text(QStringLiteral("Menu"), QLatin1String(key), item->text()));
    }
    // ColumnKeys is indexed by column number, so this holds only while the model has at most five
    // columns.
    for (int column = 0; column < m_model->columnCount(); ++column) {
        m_model->setHeader(column, texts.Text(QStringLiteral("List"), QLatin1String(ColumnKeys[column]),
                                               m_model->headerData(column, Qt::Horizontal).toString()));
    }
    // Columns are widened after the headers get their translated texts, so the widths fit those
    // texts.
    ListColumns::WidenToHeaders(lstTeachers);
}

void FormStaffList::ApplySettings()
{
    // Each list restores its placement under its own settings item, e.g. CsTop for the customers.
    WindowPlacement::Restore(this, m_design.topItem);
}

void FormStaffList::SaveSettings()
{
    WindowPlacement::Save(this, m_design.topItem);
}

std::shared_ptr<Teacher> FormStaffList::SelectedPerson() const
{
    // Only the first selected row counts; with no selection the result is null and the callers do
    // nothing.
    const QModelIndexList rows = lstTeachers->selectionModel()->selectedRows();
    return rows.isEmpty() ? nullptr : m_model->Person(rows.front().row());
}

void FormStaffList::LoadPersons()
{
    // The records of the previous load are handed to ClearCollection before the command fills a
    // new list.
    ModuleStart::ClearCollection(m_teachers);
    auto persons = std::make_shared<TeacherList>();
    // The command gets the list to fill under "collection" and the kind to load under "tflag"; the
    // records it adds are copied into m_teachers afterwards.
    const std::map<QString, Variant> request = {{QStringLiteral("collection"), Variant::FromObject(persons)},
                                                {QStringLiteral("tflag"), Variant(m_design.kind)}};
    ActionManager::instance().Execute(QStringLiteral("Fill Teacher List"), Variant::FromObject(request));
    m_teachers = *persons;
}

void FormStaffList::FillList()
{
    // The model gets the kind along with the records.
    m_model->setPersons(m_teachers, m_design.kind);
}

void FormStaffList::RefreshList()
{
    // Emptied first, so that a load that fails shows nothing stale.
    m_teachers.clear();
    // The first FillList shows the emptied list; the second shows what the load brought.
    FillList();
    LoadPersons();
    FillList();
}

void FormStaffList::EditSelected()
{
    const std::shared_ptr<Teacher> person = SelectedPerson();
    if (!person)
        return;
    // The editor works on the listed record itself. After it returns, the list is reloaded and
    // that person is found again by id, because the reload replaces the records.
    FormTeacher::Edit(person, this);
    RefreshList();
    SelectById(person->id());
}

void FormStaffList::SelectById(qint32 id)
{
    // A person no longer listed (deleted, or of another kind now) leaves the first row selected.
    const int row = m_model->RowOf(id);
    // RowOf gives a negative row for an id that is not listed.
    if (row >= 0)
        SelectRow(row);
    else if (m_model->rowCount() > 0)
        SelectRow(0);
}

void FormStaffList::SelectRow(int row)
{
    // Setting the current index on column 0 of the row also selects that row.
    lstTeachers->setCurrentIndex(m_model->index(row, 0));
}

void FormStaffList::DeleteSelected()
{
    const std::shared_ptr<Teacher> person = SelectedPerson();
    if (!person)
        return;
    // The deletion goes ahead only after both confirmations. The question says "teacher" for every
    // kind of person.
    if (!ModuleStart::ConfirmTwice(QStringLiteral("Do you want to delete teacher '") + person->FullName() +
                                   QStringLiteral("'?")))
        return;
    // The row is noted before the deletion so that the next selection can be made by position.
    const int row = m_model->RowOf(person->id());
    // After a refused deletion the list shows what is stored, the person still selected while listed.
    ModuleStart::ShowStoredOnFailure([&] { ModuleActionHelper::DeleteTeacher(*person); },
                                     [&] {
                                         RefreshList();
                                         SelectById(person->id());
                                     });
    RefreshList();
    // The person that followed the deleted one now stands in its place; after the last, the new last.
    if (m_model->rowCount() > 0)
        SelectRow(std::min(row, m_model->rowCount() - 1));
}

void FormStaffList::RunClassTeacherReport()
{
    // Both report commands are started by name with an empty argument.
    ActionManager::instance().Execute(QStringLiteral("ActionSlassTeacherReport"), Variant());
}

void FormStaffList::RunTeachersSchedule()
{
    ActionManager::instance().Execute(QStringLiteral("ActionTeachersSchedule"), Variant());
}

void FormStaffList::PrintSelectedId()
{
    const std::shared_ptr<Teacher> person = SelectedPerson();
    if (!person)
        return;
    // The ID card form is opened by name without waiting, with the person as its first argument
    // and this window as the second.
    FormManager::instance().StartFormAsynch(QStringLiteral("FormProntEmploeeID"), Variant::FromObject(person),
                                            Variant::FromObject(static_cast<QWidget*>(this)));
}

void FormStaffList::ShowMenu(const QPoint& position)
{
    // The popup appears only over a row, at the click point mapped from the viewport to screen
    // coordinates.
    if (lstTeachers->indexAt(position).isValid())
        mnuPopup->popup(lstTeachers->viewport()->mapToGlobal(position));
}

bool FormStaffList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstTeachers && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Triggering mnuEdit runs EditSelected through its connection. Returning true keeps
            // the view from handling the key as well.
            mnuEdit->trigger();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormStaffList::closeEvent(QCloseEvent* event)
{
    // The placement is saved on every close, before the default close handling.
    SaveSettings();
    QWidget::closeEvent(event);
}
