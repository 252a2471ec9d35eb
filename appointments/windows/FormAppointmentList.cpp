/*
 * Runs one appointment-book window. The toolbar actions and the double-click lead to add, edit,
 * delete and refresh. Each of these opens FormAppointment on a record or reloads every appointment
 * into m_appointments. FillList then copies the rows that pass the day filter into the table
 * model, and selection is restored by id. Language texts, the filter entries and the column
 * headers are looked up by key, each with a built-in fallback.
 */
#include "FormAppointmentList.h"

#include "Appointment.h"
#include "ErrorManager.h"
#include "FormAppointment.h"
#include "HandledActions.h"
#include "LanguageTexts.h"
#include "LeftToRightTextDelegate.h"
#include "ListColumns.h"
#include "ModalDialog.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "ProgramIcons.h"
#include "RecordListView.h"
#include "RecordTableModel.h"
#include "Settings.h"
#include "SorterListView.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>
#include <algorithm>
#include <QVBoxLayout>

namespace {

// 7965 by 4950 twips designed, 8085 by 5460 at least.
constexpr int DesignWidth = 531;
// The design size is used only for the window's first size; after that, WindowPlacement restores
// the remembered placement.
constexpr int DesignHeight = 330;
constexpr int MinimumWidth = 539;
constexpr int MinimumHeight = 364;
constexpr int FilterWidth = 119;
// The order of this enum has to match Columns and the cases in Cell, because headers, delegates
// and cells are all addressed by position.
enum Column { CallerColumn, DateColumn, TimeColumn, MotherColumn, FatherColumn, HomeColumn, FaxColumn, EmailColumn };

// languageKey looks up the header in the List section of the texts, caption is the built-in
// header, and kind names the sort kind used by ListSorting::KindNamed.
struct ColumnDesign {
    const char* languageKey;
    const char* caption;
    const char* kind;
};

// Entry n must describe Column n: both DesignedColumns and ApplyLanguage walk this array by index.
const ColumnDesign Columns[] = {
    {"caller_name", "Caller Name", "Text"},   {"date", "Date", "DateTime"},           {"time", "Time", "Time"},
    {"mother_phone", "Mother phone", "Text"}, {"father_phone", "Father phone", "Text"}, {"home_phone", "Home phone", "Text"},
    {"fax", "Fax", "Text"},                   {"email", "EMail", "Text"},
};

// The filter entries in the order of the filters they apply.
const std::pair<const char*, const char*> FilterTexts[] = {
    {"fileter_all", "All"}, {"filter_expired", "Expired"}, {"filter_upcomming", "Upcomming"}, {"filter_today", "Today"}};

// Builds the model's columns in the order of Columns, each with its built-in caption and its sort
// kind.
std::vector<RecordListModel::Column> DesignedColumns()
{
    std::vector<RecordListModel::Column> columns;
    for (const ColumnDesign& column : Columns)
        columns.push_back({QLatin1String(column.caption), ListSorting::KindNamed(QLatin1String(column.kind))});
    return columns;
}

// Date and time are returned as numbers so that those columns sort by value. The default branch
// serves EmailColumn and any index beyond it.
QVariant Cell(const std::shared_ptr<::Appointment>& record, int column)
{
    switch (column) {
    case CallerColumn:
        return record->CallerName.toText();
    case DateColumn:
        return record->AppointmentDate.toDouble();
    case TimeColumn:
        return record->AppointmentTime.toDouble();
    case MotherColumn:
        return record->MotherMobile.toText();
    case FatherColumn:
        return record->FatherMobile.toText();
    case HomeColumn:
        return record->HomePhone.toText();
    case FaxColumn:
        return record->Fax.toText();
    default:
        return record->Email.toText();
    }
}

}

// The toolbar has to be created before the actions it adds, and lstAppointments before the model,
// which is given the Cell function and an id getter so RowOfId can find a record's row.
FormAppointmentList::FormAppointmentList(QWidget* owner)
    : QWidget(owner, Qt::Window),
      TB(new QToolBar(this)),
      actionAdd(TB->addAction(ProgramIcons::Named(QStringLiteral("list-add")), QStringLiteral("Add new appointment"))),
      actionEdit(TB->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Edit appointment"))),
      actionDelete(TB->addAction(ProgramIcons::Named(QStringLiteral("edit-delete")),
                                 QStringLiteral("Delete selected appointment"))),
      actionRefresh(TB->addAction(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Refresh appointment list"))),
      cmbFilter(new QComboBox(this)),
      lstAppointments(new QTreeView(this)),
      m_rows(new RecordTableModel<std::shared_ptr<::Appointment>>(
          DesignedColumns(), Cell, [](const std::shared_ptr<::Appointment>& record) { return record->id; }, this)),
      m_sorter(new SorterListView(this))
{
    setObjectName(QStringLiteral("FormAppointmentList"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Appointments"));
    setMinimumSize(MinimumWidth, MinimumHeight);
    resize(DesignWidth, DesignHeight);
    // The window is built here but not shown; the caller shows it.
    BuildToolbar();
    BuildList();
    LayOut();
    ConnectActions();
    // The first load goes through the error manager, so a database error is reported and the
    // window still opens, with its list empty.
    ErrorManager::instance().HandleErrorsOf([this] { ShowFirstList(); });
}

void FormAppointmentList::BuildToolbar()
{
    TB->setObjectName(QStringLiteral("TB"));
    const std::pair<QAction*, const char*> buttons[] = {
        {actionAdd, "add"}, {actionEdit, "edit"}, {actionDelete, "delete"}, {actionRefresh, "refresh"}};
    // Each tooltip starts as the action's built-in text. The object name set here is also the key
    // that ApplyLanguage looks up in the Tooltips section.
    for (const auto& [button, key] : buttons) {
        button->setObjectName(QLatin1String(key));
        button->setToolTip(button->text());
    }
    TB->addSeparator();
    cmbFilter->setObjectName(QStringLiteral("cmbFilter"));
    cmbFilter->setFixedWidth(FilterWidth);
    TB->addWidget(cmbFilter);
}

void FormAppointmentList::BuildList()
{
    lstAppointments->setObjectName(QStringLiteral("lstAppointments"));
    RecordListView::SetUp(lstAppointments, m_rows);
    // These columns are drawn left to right even on a right-to-left page; the caller column
    // follows the page's direction.
    LeftToRightTextDelegate::UseForColumns(lstAppointments, {DateColumn, TimeColumn, MotherColumn, FatherColumn, HomeColumn, FaxColumn, EmailColumn});
}

void FormAppointmentList::LayOut()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TB);
    layout->addWidget(lstAppointments, 1);
}

void FormAppointmentList::ConnectActions()
{
    ConnectHandledActions(this, {{actionAdd, &FormAppointmentList::AddAppointment},
                                 {actionEdit, &FormAppointmentList::EditAppointment},
                                 {actionDelete, &FormAppointmentList::DeleteAppointment},
                                 {actionRefresh, &FormAppointmentList::RefreshList}});
    // Choosing a filter only filters the appointments already loaded; it does not read the
    // database again.
    ConnectHandled(cmbFilter, &QComboBox::currentIndexChanged, this, &FormAppointmentList::OnFilterChosen);
    // The clicked row is made current before editing, because EditAppointment works on the
    // selected row.
    ConnectHandled(lstAppointments, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        lstAppointments->setCurrentIndex(index);
        EditAppointment();
    });
}

void FormAppointmentList::ShowFirstList()
{
    // The placement is restored before the texts. ApplyLanguage is what fills the filter entries,
    // so All can only be chosen after it has run.
    ApplySettings();
    ApplyLanguage();
    cmbFilter->setCurrentIndex(FilterAll);
    RefreshList();
    // Each column opens as wide as its caption and the loaded rows need, and each reload widens
    // it to a longer date or name; a width the user gave a column stays.
    ListColumns::FitToContents(lstAppointments);
    // The sorter is attached only after the first fill and column fit, and from then on FillList's
    // Resort reapplies whatever sort the user chose.
    m_sorter->setListView(lstAppointments);
}

void FormAppointmentList::ApplyLanguage()
{
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(), this);
    const LanguageTexts texts = LanguageTexts::ForWindow(QStringLiteral("appointments"));
    setWindowTitle(texts.Text(QStringLiteral("Form"), QStringLiteral("title"), QStringLiteral("Appointments")));
    const std::pair<QAction*, const char*> tips[] = {
        {actionAdd, "Add new appointment"}, {actionEdit, "Edit appointment"},
        {actionDelete, "Delete selected appointment"}, {actionRefresh, "Refresh appointment list"}};
    for (const auto& [button, builtIn] : tips)
        button->setToolTip(texts.Text(QStringLiteral("Tooltips"), button->objectName(), QLatin1String(builtIn)));
    // Every filter keeps its entry, in its place, whatever the file lacks.
    const QSignalBlocker blocker(cmbFilter);
    // The signal blocker keeps clear from moving the index to -1 and so resetting m_filter to All.
    // For example, a chosen index of 3, Today, is put back once the entries are refilled.
    const int chosen = cmbFilter->currentIndex();
    cmbFilter->clear();
    for (const auto& [key, builtIn] : FilterTexts)
        cmbFilter->addItem(texts.Text(QStringLiteral("Toolbar"), QLatin1String(key), QLatin1String(builtIn)));
    cmbFilter->setCurrentIndex(chosen);
    // Column n gets its header from Columns[n].languageKey, or its built-in caption when the file
    // has no text for it.
    for (int column = 0; column < static_cast<int>(std::size(Columns)); ++column)
        m_rows->setHeader(column, texts.Text(QStringLiteral("List"), QLatin1String(Columns[column].languageKey),
                                             QLatin1String(Columns[column].caption)));
}

void FormAppointmentList::closeEvent(QCloseEvent* event)
{
    // An error while saving the placement is reported, and the window still closes.
    ErrorManager::instance().HandleErrorsOf([this] { SaveSettings(); });
    QWidget::closeEvent(event);
}

void FormAppointmentList::ApplySettings()
{
    // Restore and Save use the same ApTop setting, so the next window opens where this one was
    // closed.
    WindowPlacement::Restore(this, Settings::ApTop);
}

void FormAppointmentList::SaveSettings()
{
    WindowPlacement::Save(this, Settings::ApTop);
}

void FormAppointmentList::LoadAppointments()
{
    std::vector<std::shared_ptr<::Appointment>> loaded;
    // The batch is read row by row until Ready turns false, and each row becomes a record of its
    // own.
    for (RecordSetWrapper rows = ::Appointment::LoadBatch(); rows.Ready(); rows.MoveNext()) {
        auto record = std::make_shared<::Appointment>();
        record->LoadFromDB(rows);
        loaded.push_back(std::move(record));
    }
    // m_appointments is replaced only after every row has loaded; a load that raises part way
    // leaves the previous set untouched.
    m_appointments = std::move(loaded);
}

void FormAppointmentList::FillList()
{
    // Only calendar days count: an appointment earlier today is still today's.
    const double today = ModuleStart::DateOnly(ModuleStart::Now());
    std::vector<std::shared_ptr<::Appointment>> rows;
    for (const std::shared_ptr<::Appointment>& record : m_appointments) {
        const double day = ModuleStart::DateOnly(record->AppointmentDate.toDouble());
        const bool taken = m_filter == FilterAll || (m_filter == FilterExpired && day < today)
                        || (m_filter == FilterUpcoming && day > today) || (m_filter == FilterToday && day == today);
        if (taken)
            rows.push_back(record);
    }
    m_rows->setRows(std::move(rows));
    // New rows are put back into the order of the column the user sorted by.
    m_sorter->Resort();
}

void FormAppointmentList::SelectById(qint64 id)
{
    // The selection is cleared first, so NotStoredId or an empty list ends with no row selected.
    lstAppointments->clearSelection();
    if (id == ado::NotStoredId || m_rows->rowCount() == 0)
        return;
    // The row is looked up in the filtered rows, so an appointment hidden by the filter causes the
    // first row to be selected instead.
    lstAppointments->setCurrentIndex(m_rows->index(std::max(m_rows->RowOfId(id), 0), 0));
}

qint64 FormAppointmentList::SelectedId() const
{
    const int row = SelectedRow();
    // With nothing selected, this gives NotStoredId, and a refresh then ends with no selection.
    return row < 0 ? ado::NotStoredId : AppointmentOf(row)->id;
}

int FormAppointmentList::SelectedRow() const
{
    const QModelIndexList selected = lstAppointments->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

std::shared_ptr<::Appointment> FormAppointmentList::AppointmentOf(int row) const
{
    return m_rows->RowAt(row);
}

void FormAppointmentList::ReloadAndSelect(qint64 id)
{
    // The table is emptied before the load, so if loading raises, the list is left empty rather
    // than showing stale rows.
    m_rows->setRows({});
    LoadAppointments();
    FillList();
    SelectById(id);
}

void FormAppointmentList::RefreshList()
{
    // The selected appointment stays selected across the reload as long as it is still listed.
    ReloadAndSelect(SelectedId());
}

void FormAppointmentList::AddAppointment()
{
    auto record = std::make_shared<::Appointment>();
    // The store writes the new record. After a save, the list is reloaded from the database and
    // the new row is selected by the id the record then holds.
    if (RunDialog(record, [record] { record->UpdateInDB(); }))
        ReloadAndSelect(record->id);
}

void FormAppointmentList::EditAppointment()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    const std::shared_ptr<::Appointment> original = AppointmentOf(row);
    // The dialog edits a copy, so that a Close after a failed save leaves the listed record as loaded.
    auto edited = std::make_shared<::Appointment>(*original);
    if (RunDialog(edited, [edited] { edited->UpdateInDB(); }))
        *original = *edited;
    // The list is filtered again without a reload, because a changed date can move the record into
    // or out of the filter. For example, under Today, moving an appointment to tomorrow drops it,
    // and the first row is selected instead.
    FillList();
    SelectById(original->id);
}

void FormAppointmentList::DeleteAppointment()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    if (!ModuleStart::ConfirmTwice(QStringLiteral("Do you want to delete selected appointment?")))
        return;
    // The row to select afterwards is worked out before the deletion. The position passed is
    // 1-based, and a negative answer means no neighbour, which leaves nothing selected.
    const qint32 neighbour = ModuleStart::NeighbourIndex(row + 1, m_rows->rowCount());
    const qint64 nextId = neighbour < 0 ? ado::NotStoredId : AppointmentOf(neighbour - 1)->id;
    // After a refused deletion the list shows what is stored, the appointment still selected while listed.
    ModuleStart::ShowStoredOnFailure([&] { AppointmentOf(row)->DeleyeFromDB(); }, [this] { RefreshList(); });
    // After the deletion, everything is read again so that the list matches what is stored.
    ReloadAndSelect(nextId);
}

// The dialog lives on the stack for the length of this call. OK is true only when Save copied both
// pages and the store returned without raising.
bool FormAppointmentList::RunDialog(const std::shared_ptr<::Appointment>& record, std::function<void()> store)
{
    FormAppointment dialog(this);
    dialog.setAppointment(record);
    dialog.setStore(std::move(store));
    ModalDialog::Exec(&dialog);
    return dialog.OK();
}

void FormAppointmentList::OnFilterChosen()
{
    // The filter index maps straight onto the Filter enum, in the order of FilterTexts, and -1
    // from an empty combo counts as All.
    m_filter = static_cast<Filter>(std::max(cmbFilter->currentIndex(), 0));
    FillList();
}
