/*
 * Runs the student list window: a student table beside a photo and the selected student's classes,
 * with a toolbar and filter combo above and a status bar below. m_Contents holds the students and
 * their query, the two row models turn rows into cells, and the sorters and selectors attach to
 * the views. ConnectContents ties changes announced by m_Contents to refreshes. The panes are
 * placed by hand in ArrangeControls, which runs on resizes of m_body caught by the event filter
 * and on splitter moves, with m_SplitRatio as their shared proportion. Keys on either list pass
 * through the event filter into the window's own key handling.
 */
#include "FormStudentList.h"
#include "FormStudentListColumns.h"

#include "ActionManager.h"
#include "ClassViewerData.h"
#include "Class.h"
#include "ClassIcons.h"
#include "ClassStudentDataCollection.h"
#include "ComponentObject.h"
#include "DayNumber.h"
#include "DubaiStudent.h"
#include "ErrorManager.h"
#include "FormManager.h"
#include "HandledActions.h"
#include "IFeeManager.h"
#include "LeftToRightTextDelegate.h"
#include "ListColumns.h"
#include "ListItemSelector.h"
#include "ModuleActionHelperClasses.h"
#include "ModuleActionHelperEnrolment.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "PhotoCtrl.h"
#include "ProgramIcons.h"
#include "RecordListView.h"
#include "RecordTableModel.h"
#include "Settings.h"
#include "SorterListView.h"
#include "SplitterCtrl.h"
#include "Student.h"
#include "StudentListLoading.h"
#include "StudentSearch.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QScopeGuard>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr int HelpTopic = 210;
// The design's twips at 15 a pixel: client 8970 by 4770, outer at least 7200 by 5280, splitter 89,
// photo 1395 by 1695, filter box 2265.
constexpr int DesignWidth = 598;
// Worked: 8970 / 15 = 598 and 4770 / 15 = 318 give the starting size, 7200 / 15 = 480 and 5280 /
// 15 = 352 the least size, 89 / 15 is about 5.9, taken as 6, and the photo is 93 by 113 and the
// filter 151.
constexpr int DesignHeight = 318;
constexpr int MinimumWidth = 480;
constexpr int MinimumHeight = 352;
constexpr int SplitterWidth = 6;
constexpr int PhotoWidth = 93;
constexpr int PhotoHeight = 113;
constexpr int FilterWidth = 151;

// The filter combo is refilled from this table in this order, so a combo index, such as one passed
// to setFilter, picks the entry at that position.
const std::pair<const char*, const char*> FilterEntries[] = {
    {"filter_all", "All"}, {"filter_enrolled", "Enrolled"}, {"filter_notenrolled", "Not Enrolled"},
    {"filter_oldenrolled", "Old Enrolled"}};

}

using namespace StudentListColumns;

const QString FormStudentList::SearchResultCaption = QStringLiteral("Students - search result");
// All students not marked deleted, ordered by id.
const QString FormStudentList::DefaultSql = QStringLiteral("select Students.* from Students where [deleted]=false order by id ");

FormStudentList::FormStudentList(QWidget* owner)
    : QWidget(owner, Qt::Window),
      Toolbar1(new QToolBar(this)),
      actionNew(Toolbar1->addAction(style()->standardIcon(QStyle::SP_FileIcon), QStringLiteral("New"))),
      actionEdit(Toolbar1->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Edit"))),
      actionDelete(Toolbar1->addAction(style()->standardIcon(QStyle::SP_TrashIcon), QStringLiteral("Delete"))),
      actionRefresh(Toolbar1->addAction(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Refresh"))),
      frmFilter(new QFrame(this)),
      cmbFilter(new QComboBox(frmFilter)),
      actionFind(nullptr),
      actionReport(nullptr),
      actionFees(nullptr),
      actionFilterBySelection(nullptr),
      actionRemoveFilter(nullptr),
      actionPrint(nullptr),
      m_body(new QWidget(this)),
      lstStudents(new QTreeView(m_body)),
      splitter(new SplitterCtrl(m_body)),
      picStudent(new PhotoCtrl(m_body)),
      lstClasses(new QTreeView(m_body)),
      SB(new QStatusBar(this)),
      mnuStudentList(new QMenu(this)),
      mnuPrintID(mnuStudentList->addAction(QStringLiteral("Print ID"))),
      mnuEnrollIntoClass(mnuStudentList->addAction(QStringLiteral("Enroll into the class"))),
      mnuUnenrollFromClass(mnuStudentList->addAction(QStringLiteral("Unenroll from all classes"))),
      mnuClassListMenu(new QMenu(this)),
      mnuEnrollIntoClassList(mnuClassListMenu->addAction(QStringLiteral("Enroll into the class"))),
      mnuUnenrolFromClassList(mnuClassListMenu->addAction(QStringLiteral("Unenroll the student"))),
      m_Contents(new StudentListContents(DefaultSql, this)),
      m_StudentSorter(new SorterListView(this)),
      m_ClassSorter(new SorterListView(this)),
      m_StudentSelector(new ListItemSelector(this)),
      m_ClassSelector(new ListItemSelector(this)),
      m_studentRows(new StudentRows(
          ColumnsOf(StudentColumns, std::size(StudentColumns)),
          [](const StudentRow& row, int column) { return StudentCell(*row.student, row.number, column); },
          [](const StudentRow& row) { return row.student->id(); }, this)),
      m_classRows(new ClassRows(ColumnsOf(ClassColumns, std::size(ClassColumns)), ClassCell,
                                [](const ClassRow& row) { return row.record->id(); }, this))
{
    setObjectName(QStringLiteral("FormStudentList"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Students"));
    setProperty("HelpContextID", HelpTopic);
    setMinimumSize(MinimumWidth, MinimumHeight);
    resize(DesignWidth, DesignHeight);

    // New, Edit, Delete and Refresh were already added by the initializers, so everything
    // BuildToolbar adds comes after them.
    BuildToolbar();
    BuildPanesAndMenus();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Toolbar1);
    layout->addWidget(m_body, 1);
    layout->addWidget(SB);
    // Resizes of m_body drive ArrangeControls, and key presses on the lists reach eventFilter
    // before the views see them.
    m_body->installEventFilter(this);
    lstStudents->installEventFilter(this);
    lstClasses->installEventFilter(this);

    // The connections come before the filter is set below: ApplyLanguage leaves the combo with no
    // current entry, and choosing FilterAll then signals currentIndexChanged into RefreshList,
    // which fills the list.
    ConnectActions();
    ConnectContents();

    // An error in any of these steps is reported by ErrorManager instead of leaving the
    // constructor.
    ErrorManager::instance().HandleErrorsOf([this] {
        ApplySettings();
        cmbFilter->setCurrentIndex(FilterAll);
        m_StudentSorter->setListView(lstStudents);
        m_ClassSorter->setListView(lstClasses);
        m_ClassSelector->setList(lstClasses);
        m_StudentSelector->setList(lstStudents);
    });
}

void FormStudentList::BuildToolbar()
{
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    actionNew->setVisible(false);
    // The first separator is hidden, so one visible divider stands between Refresh and the filter.
    Toolbar1->addSeparator()->setVisible(false);
    Toolbar1->addSeparator();
    frmFilter->setObjectName(QStringLiteral("frmFilter"));
    frmFilter->setFrameShape(QFrame::NoFrame);
    // The design's width at least, wider where an entry needs it, so a longer translation is not cut.
    frmFilter->setMinimumWidth(FilterWidth);
    cmbFilter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmbFilter->setObjectName(QStringLiteral("cmbFilter"));
    cmbFilter->setToolTip(QStringLiteral("Filter for current displayed list"));
    auto* filterLayout = new QHBoxLayout(frmFilter);
    filterLayout->setContentsMargins(3, 0, 0, 0);
    filterLayout->addWidget(cmbFilter);
    Toolbar1->addWidget(frmFilter);
    Toolbar1->addSeparator();
    actionFind = Toolbar1->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QStringLiteral("Find"));
    actionReport = Toolbar1->addAction(style()->standardIcon(QStyle::SP_FileDialogInfoView), QStringLiteral("Report"));
    actionReport->setToolTip(QStringLiteral("Print transcript report"));
    actionReport->setVisible(false);
    // A picture built in at the toolbar's size, as the others have: a smaller one sits higher.
    actionFees = Toolbar1->addAction(ProgramIcons::Named(QStringLiteral("accessories-calculator")), QStringLiteral("Fees"));
    Toolbar1->addSeparator();
    actionFilterBySelection = Toolbar1->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QStringLiteral("Filter"));
    actionFilterBySelection->setToolTip(QStringLiteral("Filter by selection"));
    actionRemoveFilter = Toolbar1->addAction(style()->standardIcon(QStyle::SP_ArrowUp), QStringLiteral("Remove"));
    actionRemoveFilter->setToolTip(QStringLiteral("Remove filter"));
    Toolbar1->addSeparator();
    actionPrint = Toolbar1->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Print"));
    const std::pair<QAction*, const char*> keyed[] = {
        {actionEdit, "edit"},   {actionDelete, "delete"}, {actionRefresh, "refresh"},
        {actionFind, "find"},   {actionReport, "report"}, {actionFees, "fees"},
        {actionFilterBySelection, "filterBySelection"}, {actionRemoveFilter, "removeFilter"}, {actionPrint, "print"}};
    for (const auto& [button, key] : keyed)
        button->setObjectName(QLatin1String(key));
}

void FormStudentList::BuildPanesAndMenus()
{
    lstStudents->setObjectName(QStringLiteral("lstStudents"));
    RecordListView::SetUp(lstStudents, m_studentRows);
    SetUpColumns(lstStudents, StudentColumns, std::size(StudentColumns));
    lstClasses->setObjectName(QStringLiteral("lstClasses"));
    RecordListView::SetUp(lstClasses, m_classRows);
    SetUpColumns(lstClasses, ClassColumns, std::size(ClassColumns));
    // Only the Classes column shows an icon, chosen by ClassIcons from the row's image; every
    // other cell gets an empty one.
    m_classRows->setIcons([this](const ClassRow& row, int column) {
        return column == ClassesColumn ? ClassIcons::StateIcon(lstClasses, row.image) : QIcon();
    });
    // Phones, e-mail, box and fax numbers and the birthday keep their own reading order in a
    // right-to-left window.
    LeftToRightTextDelegate::UseForColumns(lstStudents, {4, 5, 6, 7, 8, 9, BirthdayColumn});
    LeftToRightTextDelegate::UseForColumns(lstClasses, {StartColumn, EndColumn});
    splitter->setObjectName(QStringLiteral("splitter"));
    picStudent->setObjectName(QStringLiteral("picStudent"));
    SB->setObjectName(QStringLiteral("SB"));
    // One status label per StatusPanels entry, each stretched equally; m_panels keeps them in that
    // order, so its entry i belongs to StatusPanels entry i.
    for (const auto& [key, text] : StatusPanels) {
        auto* panel = new QLabel(SB);
        panel->setObjectName(QLatin1String(key));
        SB->addWidget(panel, 1);
        m_panels.push_back(panel);
    }
    mnuStudentList->setObjectName(QStringLiteral("mnuStudentList"));
    mnuPrintID->setObjectName(QStringLiteral("mnuPrintID"));
    mnuEnrollIntoClass->setObjectName(QStringLiteral("mnuEnrollIntoClass"));
    mnuUnenrollFromClass->setObjectName(QStringLiteral("mnuUnenrollFromClass"));
    mnuClassListMenu->setObjectName(QStringLiteral("mnuClassListMenu"));
    mnuEnrollIntoClassList->setObjectName(QStringLiteral("mnuEnrollIntoClassList"));
    mnuUnenrolFromClassList->setObjectName(QStringLiteral("mnuUnenrolFromClassList"));
}

void FormStudentList::ConnectActions()
{
    // Both enrol menu entries lead to the same EnrollIntoClass; the student menu unenrols from
    // every class, the class menu only from the selected one.
    ConnectHandledActions(this, {{actionEdit, &FormStudentList::EditSelectedStudent},
                                 {actionDelete, &FormStudentList::DeleteAndReselect},
                                 {actionRefresh, &FormStudentList::Refresh},
                                 {actionFind, &FormStudentList::FindStudents},
                                 {actionFees, &FormStudentList::ShowStudentFees},
                                 {mnuPrintID, &FormStudentList::PrintStudentID},
                                 {actionPrint, &FormStudentList::PrintReport},
                                 {mnuEnrollIntoClass, &FormStudentList::EnrollIntoClass},
                                 {mnuEnrollIntoClassList, &FormStudentList::EnrollIntoClass},
                                 {mnuUnenrollFromClass, &FormStudentList::UnenrollFromAllClasses},
                                 {mnuUnenrolFromClassList, &FormStudentList::UnenrollFromSelectedClass}});
    // Filter and Remove call the same SetSelectionFilter, one switching it on and the other off.
    const auto switchFilter = [this](QAction* action, bool on) {
        ConnectHandled(action, &QAction::triggered, this, [this, on] { SetSelectionFilter(on); });
    };
    switchFilter(actionFilterBySelection, true);
    switchFilter(actionRemoveFilter, false);
    // Every change of current row, by mouse or keys, calls OnRowSelected; a double click on a
    // class row opens ShowMarks for that row number.
    ConnectHandled(lstStudents->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                   [this](const QModelIndex& current) { OnRowSelected(current); });
    ConnectHandled(lstStudents, &QTreeView::doubleClicked, this, &FormStudentList::EditSelectedStudent);
    ConnectHandled(lstClasses, &QTreeView::doubleClicked, this,
                   [this](const QModelIndex& index) { ShowMarks(index.row()); });
    connect(lstStudents, &QTreeView::customContextMenuRequested, this, &FormStudentList::ShowStudentMenu);
    connect(lstClasses, &QTreeView::customContextMenuRequested, this, &FormStudentList::ShowClassMenu);
    // Any change of filter, including the one the constructor makes, rebuilds the list.
    ConnectHandled(cmbFilter, &QComboBox::currentIndexChanged, this, &FormStudentList::RefreshList);
    connect(splitter, &SplitterCtrl::Moved, this, &FormStudentList::OnSplitterMoved);
}

void FormStudentList::ConnectContents()
{
    // Each reaction reports its own error, so that none passes back into the change's raiser.
    ConnectHandled(m_Contents, &StudentListContents::StudentSaved, this, &FormStudentList::OnStudentChanged);
    ConnectHandled(m_Contents, &StudentListContents::MarksSaved, this, &FormStudentList::ShowChangedMarks);
    ConnectHandled(m_Contents, &StudentListContents::StudentStored, this, &FormStudentList::ShowStoredStudent);
    ConnectHandled(m_Contents, &StudentListContents::ClassDropped, this, &FormStudentList::RebuildRows);
}

bool FormStudentList::SearchResult() const
{
    return m_Contents->SearchResult();
}

void FormStudentList::MakeSearchResult()
{
    m_Contents->setSearchResult(true);
    setWindowTitle(SearchResultCaption);
}

// The list is refreshed only after the new query's students are loaded.
void FormStudentList::setSql(const QString& sql, const QStringList& parameters)
{
    m_Contents->setSql(sql, parameters);
    LoadStudents();
    RefreshList();
}

void FormStudentList::setFilter(qint32 filter)
{
    cmbFilter->setCurrentIndex(filter);
}

// Takes students found elsewhere together with the query that found them, marks the window as a
// search result and rebuilds the list.
void FormStudentList::FillStudentsFromCollection(const std::vector<std::shared_ptr<Student>>& students,
                                                 const QString& sql)
{
    m_Contents->setStudents(students, sql);
    MakeSearchResult();
    RefreshList();
}

std::shared_ptr<Student> FormStudentList::SelectedStudent() const
{
    const QModelIndex current = lstStudents->currentIndex();
    // The view row is mapped through the row model to its index in m_Contents->Students(), so the
    // view's sorting does not change which student comes back; with no current row the result is
    // null.
    return current.isValid() ? m_Contents->Students().at(m_studentRows->RowAt(current.row()).index) : nullptr;
}

bool FormStudentList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_body && event->type() == QEvent::Resize) {
        ArrangeControls();
    } else if ((watched == lstStudents || watched == lstClasses) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // On the classes list Delete is swallowed, so it neither acts in the view nor reaches the
        // student deletion in keyPressEvent; Return and Enter there open the class journal instead
        // of editing the student.
        if (watched == lstClasses && key == Qt::Key_Delete)
            return true;
        if (watched == lstClasses && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            ErrorManager::instance().HandleErrorsOf([this] { ShowClassJournal(); });
            return true;
        }
        // On the students list, and for Escape on both lists, these keys go to the window's
        // handling, and returning true keeps the view from acting on them as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Delete || key == Qt::Key_Escape) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormStudentList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ErrorManager::instance().HandleErrorsOf([this] { EditSelectedStudent(); });
        break;
    case Qt::Key_Delete:
        ErrorManager::instance().HandleErrorsOf([this] { DeleteSelectedStudent(); });
        break;
    // Escape hides instead of closing, so closeEvent and its SaveSettings do not run and the
    // window is not deleted.
    case Qt::Key_Escape:
        hide();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void FormStudentList::closeEvent(QCloseEvent* event)
{
    // A failure to save the placement is reported, and the close still goes ahead.
    ErrorManager::instance().HandleErrorsOf([this] { SaveSettings(); });
    QWidget::closeEvent(event);
}

void FormStudentList::ApplySettings()
{
    ApplyLanguage();
    WindowPlacement::Restore(this, Settings::SlTop);
}

void FormStudentList::ApplyLanguage()
{
    // Unlike the student card, the layout is applied to every descendant, not only direct
    // children.
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(), this);
    m_Lang = LanguageTexts::ForWindow(QStringLiteral("students"));
    setWindowTitle(m_Lang.Text(QStringLiteral("Form"), QStringLiteral("title"), windowTitle()));
    // Each header is looked up under the section by its column's key, with the current header
    // passed along; the columns then widen to fit the new headers.
    const auto headers = [this](QTreeView* list, RecordListModel* rows, const QString& section,
                                const ColumnDesign* columns, int count) {
        for (int column = 0; column < count; ++column)
            rows->setHeader(column, m_Lang.Text(section, QLatin1String(columns[column].key),
                                                rows->headerData(column, Qt::Horizontal).toString()));
        ListColumns::WidenToHeaders(list);
    };
    headers(lstStudents, m_studentRows, QStringLiteral("List"), StudentColumns, std::size(StudentColumns));
    headers(lstClasses, m_classRows, QStringLiteral("Classes"), ClassColumns, std::size(ClassColumns));
    const QString toolbar = QStringLiteral("Toolbar");
    const std::pair<QAction*, const char*> buttons[] = {
        {actionEdit, "edit"}, {actionDelete, "delete"}, {actionRefresh, "refresh"}, {actionFind, "find"},
        {actionFees, "fees"}, {actionFilterBySelection, "filter"}, {actionRemoveFilter, "remove"}, {actionPrint, "print"}};
    for (const auto& [button, key] : buttons)
        button->setText(m_Lang.Text(toolbar, QLatin1String(key), button->text()));
    // With signals blocked, clearing and refilling the combo do not call RefreshList; the combo is
    // left with no current entry, and the caller chooses one, as the constructor does with
    // FilterAll.
    const QSignalBlocker blocker(cmbFilter);
    cmbFilter->clear();
    for (const auto& [key, builtIn] : FilterEntries)
        cmbFilter->addItem(m_Lang.Text(toolbar, QLatin1String(key), QLatin1String(builtIn)));
    cmbFilter->setCurrentIndex(-1);
}

void FormStudentList::SaveSettings()
{
    WindowPlacement::Save(this, Settings::SlTop);
}

void FormStudentList::ArrangeControls()
{
    const int width = m_body->width();
    const int height = m_body->height();
    // With m_body 598 by 318 and a ratio of 2.0: left is 299, the splitter spans 299 to 305, the
    // photo sits at 305, 0, sized 93 by 113, and the classes start at top 119 (113 + 6), 293 wide
    // and 199 high.
    const int left = static_cast<int>(std::nearbyint(width / m_SplitRatio));
    // The panes in reading order: mirrored under a right-to-left language.
    const auto place = [this](QWidget* pane, const QRect& area) {
        // visualRect mirrors within m_body, so in a right-to-left window 598 wide the splitter at
        // 299, 6 wide, lands at 598 - 299 - 6 = 293.
        pane->setGeometry(QStyle::visualRect(m_body->layoutDirection(), m_body->rect(), area));
    };
    place(splitter, QRect(left, 0, SplitterWidth, height));
    place(lstStudents, QRect(0, 0, left, height));
    const int rightLeft = left + SplitterWidth;
    place(picStudent, QRect(rightLeft, 0, PhotoWidth, PhotoHeight));
    const int classesTop = PhotoHeight + SplitterWidth;
    // max(0) keeps a body smaller than the right column's start from giving negative sizes: a body
    // 100 high gives 100 - 119, clamped to 0.
    place(lstClasses, QRect(rightLeft, classesTop, std::max(0, width - rightLeft), std::max(0, height - classesTop)));
}

void FormStudentList::OnSplitterMoved(int left)
{
    // At the very left edge the proportion is undefined; the split keeps the last one.
    if (m_body->isRightToLeft())
        left = m_body->width() - left - SplitterWidth;
    // Mirrored back, a reported 293 in a body 598 wide becomes 598 - 293 - 6 = 299, the same left
    // edge as in left-to-right.
    if (left <= 0)
        return;
    // A splitter at 299 in a body 598 wide gives 2.0, so once the body is 900 wide the split lands
    // at 450.
    m_SplitRatio = static_cast<double>(m_body->width()) / left;
    ArrangeControls();
}
