/*
 * Builds the class list window: a toolbar with a running-state filter, a sortable tree view over a
 * RecordTableModel of Row, centred Select and Close buttons, and a row context menu.
 * setClassViewerData must come first, since loading and most handlers read m_data. LoadClasses
 * fills m_data->Classes through the "Fill Classes DB" action, and UpdateData(false) turns them
 * into rows, sets the filter box and reselects m_rememberedId. Each add, edit, delete or refresh
 * reloads this way, while a class-stored event from EventDispatcher swaps one held class in place.
 * Texts come from the "classes" language section.
 */
#include "FormClassList.h"

#include "ActionEditClass.h"
#include "ActionFillClassesDB.h"
#include "ActionManager.h"
#include "Class.h"
#include "ClassIcons.h"
#include "ClassViewerData.h"
#include "DayNumber.h"
#include "EventDispatcher.h"
#include "HandledActions.h"
#include "LanguageTexts.h"
#include "ErrorManager.h"
#include "ClassInfoSheet.h"
#include "LeftToRightTextDelegate.h"
#include "ListColumns.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "SelectClassesData.h"
#include "Settings.h"
#include "RecordListView.h"
#include "RecordTableModel.h"
#include "SorterListView.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeView>
#include <algorithm>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 280;
// 6360 by 4965 twips.
constexpr int MinimumWidth = 424;
constexpr int MinimumHeight = 331;
// The size the window opens at before any saved placement is applied.
constexpr int DesignWidth = 600;
constexpr int DesignHeight = 400;
constexpr int FilterWidth = 150;
constexpr int ButtonGap = 7;
constexpr int ListGap = 10;
// These values double as model column numbers and as indexes into the header keys in
// ApplyLanguage, so the order must match both.
enum Column { LevelColumn, StartColumn, EndColumn, TeacherColumn };

// Any column other than the first three shows the teacher's name.
QVariant Cell(const ::Class& record, int column)
{
    switch (column) {
    case LevelColumn:
        return record.ToString();
    case StartColumn:
        return record.DateStart();
    case EndColumn:
        return record.DateEnd();
    default:
        return record.TeacherName();
    }
}

}

// Members initialise in header order, so tb and mnuContext must stay declared before the actions
// added to them. The model is given the four headers, with the two date columns sorted as dates,
// plus a cell function and the id function that RowOfId searches by. The Qt::Window flags give
// this dialog min, max and close buttons.
FormClassList::FormClassList(QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      tb(new QToolBar(this)),
      actionNew(tb->addAction(style()->standardIcon(QStyle::SP_FileIcon), QStringLiteral("New"))),
      actionEdit(tb->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Edit"))),
      actionDelete(tb->addAction(style()->standardIcon(QStyle::SP_TrashIcon), QStringLiteral("Delete"))),
      actionRefresh(tb->addAction(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Refresh"))),
      actionJournal(tb->addAction(style()->standardIcon(QStyle::SP_FileDialogListView), QStringLiteral("Journal"))),
      frmFilter(new QFrame(this)),
      txtFilter(new QComboBox(frmFilter)),
      actionReports(nullptr),
      actionSchedule(nullptr),
      lstClasses(new QTreeView(this)),
      btnSelect(new QPushButton(QStringLiteral("&Select"), this)),
      btnCancel(new QPushButton(QStringLiteral("&Close"), this)),
      mnuContext(new QMenu(this)),
      mnuEdit(mnuContext->addAction(QStringLiteral(" Edit"))),
      mnuDelete(mnuContext->addAction(QStringLiteral(" Delete"))),
      mnuRefresh(mnuContext->addAction(QStringLiteral(" Refresh"))),
      mnuPrintClassInfo(nullptr),
      mnuClassJournal(nullptr),
      m_rows(new RecordTableModel<Row>({{QStringLiteral("Level")},
                                        {QStringLiteral("Start"), ListSorting::Kind::DateTime},
                                        {QStringLiteral("End"), ListSorting::Kind::DateTime},
                                        {QStringLiteral("Teacher")}},
                                       [](const Row& row, int column) { return Cell(*row.record, column); },
                                       [](const Row& row) { return row.record->id(); }, this)),
      m_sorter(new SorterListView(this))
{
    setObjectName(QStringLiteral("FormClassList"));
    setWindowTitle(QStringLiteral("Classes"));
    setProperty("HelpContextID", HelpTopic);
    setMinimumSize(MinimumWidth, MinimumHeight);
    resize(DesignWidth, DesignHeight);
    BuildToolbar();
    BuildList();
    BuildButtonsAndMenu();
    LayOut();
    ConnectActions();
    // Run under the error handler, so an error while reading the language texts is handled by
    // ErrorManager rather than leaving the constructor.
    ErrorManager::instance().HandleErrorsOf([this] { ApplyLanguage(); });
}

void FormClassList::BuildToolbar()
{
    tb->setObjectName(QStringLiteral("tb"));
    tb->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    actionNew->setObjectName(QStringLiteral("new"));
    actionNew->setToolTip(QStringLiteral("Add new class"));
    actionEdit->setObjectName(QStringLiteral("edit"));
    actionEdit->setToolTip(QStringLiteral("Edit selected class"));
    actionDelete->setObjectName(QStringLiteral("delete"));
    actionRefresh->setObjectName(QStringLiteral("refresh"));
    actionJournal->setObjectName(QStringLiteral("journal"));
    tb->addSeparator();
    frmFilter->setObjectName(QStringLiteral("frmFilter"));
    frmFilter->setFrameShape(QFrame::NoFrame);
    // The design's width at least, wider where an entry needs it, so a longer translation is not cut.
    frmFilter->setMinimumWidth(FilterWidth);
    // Grows the box to its longest entry, which ApplyLanguage fills in later.
    txtFilter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    auto* filterLayout = new QHBoxLayout(frmFilter);
    filterLayout->setContentsMargins(5, 0, 0, 0);
    filterLayout->addWidget(txtFilter);
    tb->addWidget(frmFilter);
    // Created here rather than in the member list, so that they land to the right of the filter.
    actionReports = tb->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QStringLiteral("Report"));
    actionReports->setObjectName(QStringLiteral("reports"));
    actionReports->setToolTip(QStringLiteral("Classes/Teachers Report"));
    actionSchedule = tb->addAction(style()->standardIcon(QStyle::SP_FileDialogInfoView), QStringLiteral("Schedule"));
    actionSchedule->setObjectName(QStringLiteral("schedule"));
}

void FormClassList::BuildList()
{
    lstClasses->setObjectName(QStringLiteral("lstClasses"));
    RecordListView::SetUp(lstClasses, m_rows);
    // Only the Level column has an icon, chosen from the state stored in the row when the rows
    // were built.
    m_rows->setIcons([this](const Row& row, int column) {
        return column == LevelColumn ? ClassIcons::StateIcon(lstClasses, row.image) : QIcon();
    });
    lstClasses->setContextMenuPolicy(Qt::CustomContextMenu);
    // A custom menu policy makes customContextMenuRequested fire, and the event filter lets Enter
    // on the list edit.
    lstClasses->installEventFilter(this);
    LeftToRightTextDelegate::UseForColumns(lstClasses, {StartColumn, EndColumn});
    m_sorter->setListView(lstClasses);
}

void FormClassList::BuildButtonsAndMenu()
{
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    // Neither button can become the dialog's default, so Enter does not press Select or Close.
    btnSelect->setAutoDefault(false);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    mnuContext->setObjectName(QStringLiteral("mnuContext"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));
    mnuRefresh->setObjectName(QStringLiteral("mnuRefresh"));
    mnuContext->addSeparator();
    // The print and journal entries are added after the separator, below Edit, Delete and Refresh.
    mnuPrintClassInfo = mnuContext->addAction(QStringLiteral(" Print class info"));
    mnuPrintClassInfo->setObjectName(QStringLiteral("mnuPrintClassInfo"));
    mnuClassJournal = mnuContext->addAction(QStringLiteral(" Class journal"));
    mnuClassJournal->setObjectName(QStringLiteral("mnuClassJournal"));
}

void FormClassList::LayOut()
{
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(ButtonGap);
    buttons->addStretch();
    buttons->addWidget(btnSelect);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    // Zero spacing keeps the toolbar flush on the list. ListGap sits below the list and again
    // below the buttons, which the two stretches centre.
    layout->setContentsMargins(0, 0, 0, ListGap);
    layout->setSpacing(0);
    layout->addWidget(tb);
    layout->addWidget(lstClasses, 1);
    layout->addSpacing(ListGap);
    layout->addLayout(buttons);
}

void FormClassList::ConnectActions()
{
    // The toolbar's Refresh remembers the selected class before reloading, while the menu's
    // Refresh reloads and reselects the id remembered earlier.
    ConnectHandledActions(this, {{actionNew, &FormClassList::NewClass},
                                 {actionEdit, &FormClassList::EditClass},
                                 {actionDelete, &FormClassList::DeleteClass},
                                 {actionRefresh, &FormClassList::RefreshRemembering},
                                 {actionJournal, &FormClassList::OpenJournal},
                                 {mnuEdit, &FormClassList::EditClass},
                                 {mnuDelete, &FormClassList::DeleteClass},
                                 {mnuRefresh, &FormClassList::LoadAndShow},
                                 {mnuPrintClassInfo, &FormClassList::PrintClassInfo},
                                 {mnuClassJournal, &FormClassList::OpenJournal}});
    // Runs a named command with an empty argument through the handled connection.
    const auto run = [this](QAction* action, const QString& command) {
        ConnectHandled(action, &QAction::triggered, this,
                       [command] { ActionManager::instance().Execute(command, Variant()); });
    };
    run(actionReports, QStringLiteral("ActionSlassTeacherReport"));
    run(actionSchedule, QStringLiteral("ActionClassMonthCalendar"));
    ConnectHandled(btnSelect, &QPushButton::clicked, this, &FormClassList::Choose);
    connect(btnCancel, &QPushButton::clicked, this, &FormClassList::reject);
    ConnectHandled(lstClasses, &QTreeView::doubleClicked, this, &FormClassList::OnDoubleClick);
    // A right-click outside any row shows no menu.
    connect(lstClasses, &QTreeView::customContextMenuRequested, this, [this](const QPoint& point) {
        if (lstClasses->indexAt(point).isValid())
            mnuContext->popup(lstClasses->viewport()->mapToGlobal(point));
    });
    // Fires only on real changes, because ApplyLanguage and UpdateData block the box's signals
    // while they set it.
    ConnectHandled(txtFilter, &QComboBox::currentIndexChanged, this, &FormClassList::OnFilterChosen);
    // Every stored class reaches FollowStoredClass, which ignores those this window does not hold
    // at the version just before.
    EventDispatcher::instance().Subscribe(&EventDispatcher::OnClassStored, this,
                                          [this](qint32 id, qint64 version) { FollowStoredClass(id, version); });
}

void FormClassList::setClassViewerData(std::shared_ptr<::ClassViewerData> data)
{
    m_data = std::move(data);
    LoadClasses();
    UpdateData(false);
    // Every column as wide as its widest text or its header, so that no course title is cut.
    ListColumns::FitToContents(lstClasses);
}

void FormClassList::ApplySettings()
{
    WindowPlacement::Restore(this, Settings::ClTop);
}

void FormClassList::SaveSettings()
{
    WindowPlacement::Save(this, Settings::ClTop);
}

void FormClassList::CenterOwner(QWidget* owner)
{
    WindowPlacement::CentreOnOwner(this, owner);
}

void FormClassList::done(int result)
{
    // Only the single list window saves its placement; choosers do not. A failing save is handled,
    // and the window still closes.
    if (m_data && m_data->Mode == ClassViewerData::SingleList)
        ErrorManager::instance().HandleErrorsOf([this] { SaveSettings(); });
    QDialog::done(result);
}

bool FormClassList::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on the list edits the selected class, whatever the mode.
    if (watched == lstClasses && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ErrorManager::instance().HandleErrorsOf([this] { EditClass(); });
            // Consumed, so the list view never also handles the key.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FormClassList::ApplyLanguage()
{
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(), this);
    const LanguageTexts texts = LanguageTexts::ForWindow(QStringLiteral("classes"));
    const QString form = QStringLiteral("Form");
    setWindowTitle(texts.Text(form, QStringLiteral("title"), windowTitle()));
    btnSelect->setText(texts.Text(form, QStringLiteral("select"), btnSelect->text()));
    btnCancel->setText(texts.Text(form, QStringLiteral("close"), btnCancel->text()));
    const QString toolbar = QStringLiteral("Toolbar");
    const std::vector<std::pair<QAction*, const char*>> buttons = {
        {actionNew, "new"},         {actionEdit, "edit"},      {actionDelete, "delete"},
        {actionRefresh, "refresh"}, {actionJournal, "journal"}, {actionReports, "report"},
        {actionSchedule, "schedule"},
    };
    for (const auto& [button, key] : buttons)
        button->setText(texts.Text(toolbar, QLatin1String(key), button->text()));
    const std::pair<const char*, const char*> filters[] = {
        {"filter_all", "All"},
        {"filter_started", "Started"},
        {"filter_startedplusnotstarted", "Started + Not Started"},
        {"filter_notstarted", "Not Started"},
    };
    // The blocker keeps clearing and refilling from reaching OnFilterChosen, which reads m_data,
    // still unset when the constructor calls this.
    const QSignalBlocker blocker(txtFilter);
    txtFilter->clear();
    for (const auto& [key, builtIn] : filters)
        txtFilter->addItem(texts.Text(toolbar, QLatin1String(key), QLatin1String(builtIn)));
    // Entries carry 1 to 4 in order, the values m_data->Filter holds: All is 1 and Not Started is
    // 4.
    for (int position = 0; position < txtFilter->count(); ++position)
        txtFilter->setItemData(position, position + 1);
    // No entry is shown until UpdateData sets the stored filter.
    txtFilter->setCurrentIndex(-1);
    // The key order follows Column, whose values 0 to 3 index this array.
    const char* columns[] = {"level", "start", "end", "teacher"};
    for (int column = LevelColumn; column <= TeacherColumn; ++column)
        m_rows->setHeader(column, texts.Text(QStringLiteral("List"), QLatin1String(columns[column]),
                                             m_rows->headerData(column, Qt::Horizontal).toString()));
}

void FormClassList::LoadClasses()
{
    auto request = std::make_shared<SelectClassesData>();
    // The request carries the current filter and the classes to leave out.
    request->flt = m_data->Filter;
    request->ExcludeClasses = m_data->ExcludeClasses;
    ActionManager::instance().Execute(QStringLiteral("Fill Classes DB"), Variant::FromObject(request));
    // The classes the action put in col become the held list.
    m_data->Classes = request->col;
}

void FormClassList::UpdateData(bool fromWindow)
{
    if (fromWindow) {
        m_data->Filter = txtFilter->currentData().toInt();
    } else {
        const QSignalBlocker blocker(txtFilter);
        // A Filter of 3 selects index 2, "Started + Not Started"; the blocker keeps this from
        // reloading.
        txtFilter->setCurrentIndex(m_data->Filter - 1);
        // One day is used for every row, so all states are judged on the same date.
        const double today = ::Class::Today();
        std::vector<Row> rows;
        for (const std::shared_ptr<::Class>& record : m_data->Classes)
            rows.push_back({record, record->Image(today)});
        m_rows->setRows(std::move(rows));
    }
    // Select is enabled in every mode but SingleList.
    btnSelect->setEnabled(m_data->Mode != ClassViewerData::SingleList);
    // Reselect needs the new rows, so it follows setRows; Resort then orders them.
    Reselect();
    m_sorter->Resort();
}

void FormClassList::LoadAndShow()
{
    LoadClasses();
    UpdateData(false);
}

void FormClassList::Reselect()
{
    lstClasses->clearSelection();
    // A value of -1 leaves nothing selected, and an empty list has nothing to select.
    if (m_rememberedId == -1 || m_rows->rowCount() == 0)
        return;
    // max clamps a negative row to 0, so with id 17 gone, row 0 is selected. The starting value 0
    // does the same unless a class has id 0.
    const QModelIndex chosen = m_rows->index(std::max(m_rows->RowOfId(m_rememberedId), 0), 0);
    lstClasses->setCurrentIndex(chosen);
    lstClasses->scrollTo(chosen);
}

std::shared_ptr<::Class> FormClassList::ClassOf(int row) const
{
    return m_rows->RowAt(row).record;
}

std::shared_ptr<::Class> FormClassList::SelectedRowClass() const
{
    const int row = SelectedRow();
    return row < 0 ? nullptr : ClassOf(row);
}

int FormClassList::SelectedRow() const
{
    const QModelIndexList selected = lstClasses->selectionModel()->selectedRows();
    // Only the first selected row counts.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void FormClassList::NewClass()
{
    // The window is passed as owner, and the list reloads after the action whether or not a class
    // was added.
    ActionManager::instance().Execute(QStringLiteral("New Class"), Variant::FromObject<QWidget*>(this));
    LoadAndShow();
}

void FormClassList::EditClass()
{
    const std::shared_ptr<::Class> record = SelectedRowClass();
    if (!record)
        return;
    // Remembered before the edit so that the reload selects this class again.
    m_rememberedId = record->id();
    // Runs only when the registered "Edit Class" action is an ActionEditClass; the list reloads
    // either way.
    if (auto* command = dynamic_cast<ActionEditClass*>(ActionManager::instance().action(QStringLiteral("Edit Class")))) {
        command->setParentForm(this);
        command->Execute(Variant::FromObject(record));
    }
    LoadAndShow();
}

void FormClassList::RefreshRemembering()
{
    if (const std::shared_ptr<::Class> record = SelectedRowClass())
        m_rememberedId = record->id();
    LoadAndShow();
}

void FormClassList::DeleteClass()
{
    const std::shared_ptr<::Class> record = SelectedRowClass();
    if (!record)
        return;
    // Passes the one-based position of the selected row and the row count. A negative answer
    // remembers no class; any other is taken as one-based and turned back into a row.
    const qint32 neighbour = ModuleStart::NeighbourIndex(SelectedRow() + 1, m_rows->rowCount());
    m_rememberedId = neighbour < 0 ? -1 : ClassOf(neighbour - 1)->id();
    // Refusing returns before anything is deleted or reloaded.
    if (!ModuleStart::ConfirmTwice(QStringLiteral("Do you want to delete '") + record->ToString() + QStringLiteral("' ?")))
        return;
    // After a refused deletion the list shows what is stored, the class still selected while listed.
    ModuleStart::ShowStoredOnFailure(
        [&] { ActionManager::instance().Execute(QStringLiteral("Delete Class"), Variant::FromObject(record)); },
        [this] { RefreshRemembering(); });
    // Reloads after the deletion, selecting the neighbour remembered above.
    LoadAndShow();
}

void FormClassList::OpenJournal()
{
    if (const std::shared_ptr<::Class> record = SelectedRowClass())
        ActionManager::instance().Execute(QStringLiteral("Show class's students"),
                                          Variant(std::vector<Variant>{Variant::FromObject(record),
                                                                       Variant::FromObject<QWidget*>(this)}));
}

void FormClassList::PrintClassInfo()
{
    if (const std::shared_ptr<::Class> record = SelectedRowClass())
        ModulePrintForms::PrintClassInfo(*record, this);
}

void FormClassList::Choose()
{
    // Accepts even with nothing selected, leaving SelectedClass as it was.
    if (const std::shared_ptr<::Class> record = SelectedRowClass())
        m_data->SelectedClass = record;
    accept();
}

void FormClassList::OnDoubleClick()
{
    // Chooser mode picks the class; every other mode edits it.
    if (m_data->Mode == ClassViewerData::Chooser)
        Choose();
    else
        EditClass();
}

void FormClassList::OnFilterChosen()
{
    // Stores the picked filter in m_data, reloads with it, then shows the result, so the three
    // calls must stay in this order.
    UpdateData(true);
    LoadClasses();
    UpdateData(false);
}

void FormClassList::FollowStoredClass(qint32 id, qint64 version)
{
    // Nothing is held before setClassViewerData.
    if (!m_data)
        return;
    std::vector<std::shared_ptr<::Class>>& classes = m_data->Classes;
    // A class held at any other version was overtaken by another copy, whose change an edit of it
    // must still meet; so was one whose row has moved on or gone since this copy's save.
    const auto claimed = [&](const std::shared_ptr<::Class>& held) {
        // An event for id 12 at version 8 claims a held id 12 at version 7; a held version 6 or 8
        // is left alone.
        return held->id() == id && held->RowVersion() == version - 1;
    };
    if (std::none_of(classes.begin(), classes.end(), claimed))
        return;
    const std::shared_ptr<::Class> stored = ActionFillClassesDB::Reload(id);
    // Skipped when the class is gone or its stored version differs from the event's, so a copy at
    // any other version is never shown.
    if (!stored || stored->RowVersion() != version)
        return;
    std::replace_if(classes.begin(), classes.end(), claimed, stored);
    // The selected class stays selected after the rows are rebuilt.
    if (const std::shared_ptr<::Class> selected = SelectedRowClass())
        m_rememberedId = selected->id();
    // Rebuilds the rows from the held classes without reloading the whole list.
    UpdateData(false);
}
