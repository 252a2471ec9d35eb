#include "FormStudentList.h"

#include "ActionLoadPictureDB.h"
#include "ActionManager.h"
#include "ClassViewerData.h"
#include "Class.h"
#include "ClassIcons.h"
#include "ClassStudentDataCollection.h"
#include "ComponentObject.h"
#include "DayNumber.h"
#include "DubaiStudent.h"
#include "ErrorManager.h"
#include "EventDispatcher.h"
#include "FormManager.h"
#include "IFeeManager.h"
#include "ListItemSelector.h"
#include "ModuleActionHelperClasses.h"
#include "ModuleActionHelperEnrolment.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "ModuleStudentClass.h"
#include "PhotoCtrl.h"
#include "PictureHolder.h"
#include "Settings.h"
#include "SorterListView.h"
#include "SplitterCtrl.h"
#include "Student.h"
#include "StudentListLoading.h"
#include "StudentListRegistry.h"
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
#include <QToolBar>
#include <QTreeWidget>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr int HelpTopic = 210;
// The design's twips at 15 a pixel: client 8970 by 4770, outer at least 7200 by 5280, splitter 89,
// photo 1395 by 1695, filter box 2265.
constexpr int DesignWidth = 598;
constexpr int DesignHeight = 318;
constexpr int MinimumWidth = 480;
constexpr int MinimumHeight = 352;
constexpr int SplitterWidth = 6;
constexpr int PhotoWidth = 93;
constexpr int PhotoHeight = 113;
constexpr int FilterWidth = 151;
// Beside the sorter's raw value and the selection keeper's id.
constexpr int RecordIndexRole = Qt::UserRole + 2;

struct ColumnDesign {
    const char* key;
    const char* header;
    const char* kind;
    int width;
};

const ColumnDesign StudentColumns[] = {
    {"id", "ID", "Int", 33},
    {"firstname", "First Name", "Text", 96},
    {"secondname", "Second Name", "Text", 96},
    {"familyname", "Family Name", "Text", 96},
    {"phonehome", "Phone Home", "Text", 96},
    {"motherphone", "Mother Phone", "Text", 96},
    {"fatherphone", "Father Phone", "Text", 96},
    {"email", "EMail", "Text", 96},
    {"pobox", "P.O.Box", "Text", 96},
    {"fax", "Fax", "Text", 96},
    {"nationality", "Nationality", "Text", 96},
    {"fathersjob", "Fathers Job", "Text", 96},
    {"howtoknowaboutus", "How to know abou us?", "Text", 96},
    {"birthday", "Birthday Date", "DateTime", 96},
    {"town", "Town", "Text", 96},
};
constexpr int BirthdayColumn = 13;

const ColumnDesign ClassColumns[] = {
    {"classes", "Classes", "Text", 113},   {"finalmarks", "Final marks", "Text", 73},
    {"certificate", "Certif.no", "Int", 73}, {"start", "Start", "DateTime", 96},
    {"end", "End", "DateTime", 96},        {"teacher", "Teacher", "Text", 96},
    {"notes", "Notes", "Text", 200},
};
enum ClassColumn { ClassesColumn, MarksColumn, CertificateColumn, StartColumn, EndColumn, TeacherColumn, NotesColumn };

const std::pair<const char*, const char*> StatusPanels[] = {
    {"students", "Students"}, {"enrolled", "Enrolled"}, {"notenrolled", "Not Enrolled"}, {"oldenrolled", "Old Enrolled"}};
const std::pair<const char*, const char*> FilterEntries[] = {
    {"filter_all", "All"}, {"filter_enrolled", "Enrolled"}, {"filter_notenrolled", "Not Enrolled"},
    {"filter_oldenrolled", "Old Enrolled"}};

// The windows open now, oldest first: the oldest stores announced marks for all of them.
std::vector<FormStudentList*>& OpenLists()
{
    static std::vector<FormStudentList*> lists;
    return lists;
}

void SetUpColumns(QTreeWidget* list, const ColumnDesign* columns, int count)
{
    QStringList headers;
    for (int column = 0; column < count; ++column)
        headers << QLatin1String(columns[column].header);
    list->setHeaderLabels(headers);
    for (int column = 0; column < count; ++column) {
        list->headerItem()->setData(column, SorterListView::KindRole, QLatin1String(columns[column].kind));
        list->setColumnWidth(column, columns[column].width);
    }
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
}

void SetCell(QTreeWidgetItem* row, int column, const QString& text, const QVariant& raw)
{
    row->setText(column, text);
    row->setData(column, SorterListView::RawValueRole, raw);
}

bool Passes(qint32 filter, const Student& student)
{
    const bool enrolled = ModuleActionHelper::IsEnrolled(student);
    const bool wasEnrolled = ModuleActionHelper::WasEnrolled(student);
    switch (filter) {
    case FormStudentList::FilterAll:
        return true;
    case FormStudentList::FilterEnrolled:
        return enrolled;
    case FormStudentList::FilterNotEnrolled:
        return !enrolled && !wasEnrolled;
    case FormStudentList::FilterOldEnrolled:
        return wasEnrolled && !enrolled;
    default:
        return false;
    }
}

// The owner of the student card: the window at the root of this window's owners.
QWidget* RootOwner(QWidget* window)
{
    while (window->parentWidget())
        window = window->parentWidget();
    return window;
}

}

const QString FormStudentList::SearchResultCaption = QStringLiteral("Students - search result");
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
      lstStudents(new QTreeWidget(m_body)),
      splitter(new SplitterCtrl(m_body)),
      picStudent(new PhotoCtrl(m_body)),
      lstClasses(new QTreeWidget(m_body)),
      SB(new QStatusBar(this)),
      mnuStudentList(new QMenu(this)),
      mnuPrintID(mnuStudentList->addAction(QStringLiteral("Print ID"))),
      mnuEnrollIntoClass(mnuStudentList->addAction(QStringLiteral("Enroll into the class"))),
      mnuUnenrollFromClass(mnuStudentList->addAction(QStringLiteral("Unenroll from all classes"))),
      mnuClassListMenu(new QMenu(this)),
      mnuEnrollIntoClassList(mnuClassListMenu->addAction(QStringLiteral("Enroll into the class"))),
      mnuUnenrolFromClassList(mnuClassListMenu->addAction(QStringLiteral("Unenroll the student"))),
      m_sql(DefaultSql),
      m_StudentSorter(new SorterListView(this)),
      m_ClassSorter(new SorterListView(this)),
      m_StudentSelector(new ListItemSelector(this)),
      m_ClassSelector(new ListItemSelector(this))
{
    setObjectName(QStringLiteral("FormStudentList"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Students"));
    setProperty("HelpContextID", HelpTopic);
    setMinimumSize(MinimumWidth, MinimumHeight);
    resize(DesignWidth, DesignHeight);

    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    actionNew->setVisible(false);
    Toolbar1->addSeparator()->setVisible(false);
    Toolbar1->addSeparator();
    frmFilter->setObjectName(QStringLiteral("frmFilter"));
    frmFilter->setFrameShape(QFrame::NoFrame);
    frmFilter->setFixedWidth(FilterWidth);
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
    actionFees = Toolbar1->addAction(style()->standardIcon(QStyle::SP_DriveHDIcon), QStringLiteral("Fees"));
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

    lstStudents->setObjectName(QStringLiteral("lstStudents"));
    SetUpColumns(lstStudents, StudentColumns, std::size(StudentColumns));
    lstClasses->setObjectName(QStringLiteral("lstClasses"));
    SetUpColumns(lstClasses, ClassColumns, std::size(ClassColumns));
    splitter->setObjectName(QStringLiteral("splitter"));
    picStudent->setObjectName(QStringLiteral("picStudent"));
    SB->setObjectName(QStringLiteral("SB"));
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

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Toolbar1);
    layout->addWidget(m_body, 1);
    layout->addWidget(SB);
    m_body->installEventFilter(this);
    lstStudents->installEventFilter(this);
    lstClasses->installEventFilter(this);

    const auto handle = [this](QAction* action, void (FormStudentList::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] {
            ErrorManager::instance().HandleErrorsOf([this, handler] { (this->*handler)(); });
        });
    };
    handle(actionEdit, &FormStudentList::EditSelectedStudent);
    handle(actionDelete, &FormStudentList::DeleteAndReselect);
    handle(actionRefresh, &FormStudentList::Refresh);
    handle(actionFind, &FormStudentList::FindStudents);
    handle(actionFees, &FormStudentList::ShowStudentFees);
    handle(actionPrint, &FormStudentList::PrintReport);
    handle(mnuEnrollIntoClass, &FormStudentList::EnrollIntoClass);
    handle(mnuEnrollIntoClassList, &FormStudentList::EnrollIntoClass);
    handle(mnuUnenrollFromClass, &FormStudentList::UnenrollFromAllClasses);
    handle(mnuUnenrolFromClassList, &FormStudentList::UnenrollFromSelectedClass);
    const auto switchFilter = [this](QAction* action, bool on) {
        connect(action, &QAction::triggered, this,
                [this, on] { ErrorManager::instance().HandleErrorsOf([this, on] { SetSelectionFilter(on); }); });
    };
    switchFilter(actionFilterBySelection, true);
    switchFilter(actionRemoveFilter, false);
    connect(lstStudents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* row) {
        ErrorManager::instance().HandleErrorsOf([this, row] { OnRowSelected(row); });
    });
    connect(lstStudents, &QTreeWidget::itemDoubleClicked, this,
            [this] { ErrorManager::instance().HandleErrorsOf([this] { EditSelectedStudent(); }); });
    connect(lstClasses, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) {
        ErrorManager::instance().HandleErrorsOf([this, row] { ShowMarks(row); });
    });
    connect(lstStudents, &QTreeWidget::customContextMenuRequested, this, &FormStudentList::ShowStudentMenu);
    connect(lstClasses, &QTreeWidget::customContextMenuRequested, this, &FormStudentList::ShowClassMenu);
    connect(cmbFilter, &QComboBox::currentIndexChanged, this,
            [this] { ErrorManager::instance().HandleErrorsOf([this] { RefreshList(); }); });
    connect(splitter, &SplitterCtrl::Moved, this, &FormStudentList::OnSplitterMoved);

    EventDispatcher& events = EventDispatcher::instance();
    events.Subscribe(&EventDispatcher::OnStudentChanged, this, [this](qint32 id) { OnStudentChanged(id); });
    events.Subscribe(&EventDispatcher::OnMarksChanged, this,
                     [this](Student* student, Class*, bool result) { OnMarksChanged(student, result); });
    OpenLists().push_back(this);
    StudentListRegistry::Add();

    ErrorManager::instance().HandleErrorsOf([this] {
        ApplySettings();
        cmbFilter->setCurrentIndex(FilterAll);
        m_StudentSorter->setListView(lstStudents);
        m_ClassSorter->setListView(lstClasses);
        m_ClassSelector->setList(lstClasses);
        m_StudentSelector->setList(lstStudents);
    });
}

FormStudentList::~FormStudentList()
{
    std::erase(OpenLists(), this);
    StudentListRegistry::Remove();
}

bool FormStudentList::SearchResult() const
{
    return windowTitle() == SearchResultCaption;
}

void FormStudentList::setSql(const QString& sql, const QStringList& parameters)
{
    m_sql = sql;
    m_parameters = parameters;
    LoadStudents();
    RefreshList();
}

void FormStudentList::setFilter(qint32 filter)
{
    cmbFilter->setCurrentIndex(filter);
}

void FormStudentList::FillStudentsFromCollection(const std::vector<std::shared_ptr<Student>>& students,
                                                 const QString& sql)
{
    m_sql = sql;
    m_parameters.clear();
    setWindowTitle(SearchResultCaption);
    m_Students = students;
    RefreshList();
}

std::shared_ptr<Student> FormStudentList::SelectedStudent() const
{
    const QTreeWidgetItem* row = lstStudents->currentItem();
    return row ? m_Students.at(row->data(0, RecordIndexRole).toInt()) : nullptr;
}

bool FormStudentList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_body && event->type() == QEvent::Resize) {
        ArrangeControls();
    } else if ((watched == lstStudents || watched == lstClasses) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == lstClasses && key == Qt::Key_Delete)
            return true;
        if (watched == lstClasses && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            ErrorManager::instance().HandleErrorsOf([this] { ShowClassJournal(); });
            return true;
        }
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
    case Qt::Key_Escape:
        hide();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void FormStudentList::closeEvent(QCloseEvent* event)
{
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
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(), this);
    m_Lang = LanguageTexts::ForWindow(QStringLiteral("students"));
    setWindowTitle(m_Lang.Text(QStringLiteral("Form"), QStringLiteral("title"), windowTitle()));
    const auto headers = [this](QTreeWidget* list, const QString& section, const ColumnDesign* columns, int count) {
        for (int column = 0; column < count; ++column)
            list->headerItem()->setText(column, m_Lang.Text(section, QLatin1String(columns[column].key),
                                                            list->headerItem()->text(column)));
    };
    headers(lstStudents, QStringLiteral("List"), StudentColumns, std::size(StudentColumns));
    headers(lstClasses, QStringLiteral("Classes"), ClassColumns, std::size(ClassColumns));
    const QString toolbar = QStringLiteral("Toolbar");
    const std::pair<QAction*, const char*> buttons[] = {
        {actionEdit, "edit"}, {actionDelete, "delete"}, {actionRefresh, "refresh"}, {actionFind, "find"},
        {actionFilterBySelection, "filter"}, {actionRemoveFilter, "remove"}, {actionPrint, "print"}};
    for (const auto& [button, key] : buttons)
        button->setText(m_Lang.Text(toolbar, QLatin1String(key), button->text()));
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
    const int left = static_cast<int>(std::nearbyint(width / m_SplitRatio));
    splitter->setGeometry(left, 0, SplitterWidth, height);
    lstStudents->setGeometry(0, 0, left, height);
    const int rightLeft = left + SplitterWidth;
    picStudent->setGeometry(rightLeft, 0, PhotoWidth, PhotoHeight);
    const int classesTop = PhotoHeight + SplitterWidth;
    lstClasses->setGeometry(rightLeft, classesTop, std::max(0, width - rightLeft), std::max(0, height - classesTop));
}

void FormStudentList::OnSplitterMoved(int left)
{
    // At the very left edge the proportion is undefined; the split keeps the last one.
    if (left <= 0)
        return;
    m_SplitRatio = static_cast<double>(m_body->width()) / left;
    ArrangeControls();
}

void FormStudentList::LoadStudents()
{
    m_Students.clear();
    m_Students = StudentListLoading::Load(m_sql, m_parameters);
}

void FormStudentList::RefreshList()
{
    picStudent->setPicture(QPixmap());
    FillList();
    lstClasses->clear();
    m_shownStudent.reset();
    if (lstStudents->topLevelItemCount() > 0)
        lstStudents->setCurrentItem(lstStudents->topLevelItem(0));
}

void FormStudentList::FillList()
{
    {
        const QSignalBlocker blocker(lstStudents);
        lstStudents->clear();
    }
    qint32 counts[4] = {0, 0, 0, 0};
    qint32 running = 1;
    const bool searchResult = SearchResult();
    const QHash<qint32, qint32> numbers = searchResult ? StudentListLoading::StudentNumbers() : QHash<qint32, qint32>();
    QList<QTreeWidgetItem*> rows;
    const QSignalBlocker blocker(lstStudents);
    for (qint32 index = 0; index < static_cast<qint32>(m_Students.size()); ++index) {
        const Student& student = *m_Students[index];
        const bool enrolled = ModuleActionHelper::IsEnrolled(student);
        const bool wasEnrolled = ModuleActionHelper::WasEnrolled(student);
        ++counts[0];
        counts[1] += enrolled ? 1 : 0;
        counts[2] += !enrolled && !wasEnrolled ? 1 : 0;
        counts[3] += wasEnrolled && !enrolled ? 1 : 0;
        if (m_FilterBySelection && student.id() != m_StudentSelector->SelectedID())
            continue;
        const qint32 number = searchResult ? numbers.value(student.id()) : running;
        ++running;
        if (Passes(cmbFilter->currentIndex(), student))
            AddStudentRow(index, number);
    }
    for (std::size_t panel = 0; panel < m_panels.size(); ++panel)
        m_panels[panel]->setText(
            QString::number(counts[panel]) + QLatin1Char(' ')
            + m_Lang.Text(QStringLiteral("Status"), QLatin1String(StatusPanels[panel].first),
                          QLatin1String(StatusPanels[panel].second)));
}

void FormStudentList::AddStudentRow(qint32 index, qint32 number)
{
    Student& student = *m_Students[index];
    const DubaiStudent& extended = *student.DubaiStudent();
    auto* row = new QTreeWidgetItem(lstStudents);
    SetCell(row, 0, QString::number(number), number);
    row->setData(0, ListItemSelector::IdRole, student.id());
    row->setData(0, RecordIndexRole, index);
    const QString texts[] = {student.FirstName(),     extended.m_SecondName, student.Surname(),
                             student.PhoneHome(),     extended.m_PhoneMather, extended.m_PhoneFather,
                             student.Email(),         extended.m_POBox,      extended.m_Fax,
                             extended.m_Nationality,  extended.FathersJob,   extended.HowHear};
    for (int column = 1; column <= static_cast<int>(std::size(texts)); ++column)
        SetCell(row, column, texts[column - 1], texts[column - 1]);
    SetCell(row, BirthdayColumn, SorterListView::DateText(extended.m_DOB), extended.m_DOB);
    SetCell(row, BirthdayColumn + 1, student.Town(), student.Town());
}

void FormStudentList::FillClasses(const std::shared_ptr<Student>& student)
{
    lstClasses->clear();
    m_shownStudent = student;
    const auto marks = student->ClassStudentDataCollection();
    for (qint32 index = 0; index < static_cast<qint32>(student->Classes().size()); ++index) {
        const Class& studentClass = *student->Classes()[index];
        const auto entry = marks->Find(student->id(), studentClass.id());
        auto* row = new QTreeWidgetItem(lstClasses);
        SetCell(row, ClassesColumn, studentClass.ToString(), studentClass.ToString());
        row->setIcon(ClassesColumn, ClassIcons::StateIcon(style(), studentClass.Image()));
        row->setData(ClassesColumn, ListItemSelector::IdRole, studentClass.id());
        row->setData(ClassesColumn, RecordIndexRole, index);
        const QString finalMarks = QString::number(entry->Mark1) + QLatin1Char('/') + QString::number(entry->Mark2);
        SetCell(row, MarksColumn, finalMarks, finalMarks);
        SetCell(row, CertificateColumn, QString::number(entry->CertNo), entry->CertNo);
        SetCell(row, StartColumn, SorterListView::DateText(studentClass.DateStart()), studentClass.DateStart());
        SetCell(row, EndColumn, SorterListView::DateText(studentClass.DateEnd()), studentClass.DateEnd());
        SetCell(row, TeacherColumn, studentClass.TeacherName(), studentClass.TeacherName());
        SetCell(row, NotesColumn, entry->Notes, entry->Notes);
    }
    m_ClassSorter->Resort();
}

void FormStudentList::OnRowSelected(QTreeWidgetItem* row)
{
    if (!row)
        return;
    const std::shared_ptr<Student> student = m_Students.at(row->data(0, RecordIndexRole).toInt());
    FillClasses(student);
    if (!student->Picture()) {
        auto* command = dynamic_cast<ActionLoadPictureDB*>(ActionManager::instance().action(QStringLiteral("Load Picture")));
        if (command) {
            auto holder = std::make_shared<PictureHolder>();
            command->setStudentID(Variant(static_cast<qint64>(student->id())));
            command->Execute(Variant::FromObject(holder));
            student->setPicture(holder->picture);
        }
    }
    picStudent->setPictureData(student->Picture().value_or(QByteArray()));
    mnuEnrollIntoClass->setEnabled(true);
    mnuUnenrollFromClass->setEnabled(!student->Classes().empty());
}

void FormStudentList::SelectStudent(const Student& student)
{
    SelectStudentById(student.id());
}

void FormStudentList::SelectStudentById(qint32 id)
{
    for (int index = 0; index < lstStudents->topLevelItemCount(); ++index) {
        QTreeWidgetItem* row = lstStudents->topLevelItem(index);
        if (row->data(0, ListItemSelector::IdRole).toInt() == id) {
            lstStudents->setCurrentItem(row);
            lstStudents->scrollToItem(row);
            return;
        }
    }
}

void FormStudentList::SelectFirstStudent()
{
    if (!m_Students.empty())
        SelectStudent(*m_Students.front());
}

std::shared_ptr<Class> FormStudentList::SelectedClass() const
{
    const QTreeWidgetItem* row = lstClasses->currentItem();
    if (!row || !m_shownStudent)
        return nullptr;
    return m_shownStudent->Classes().at(row->data(ClassesColumn, RecordIndexRole).toInt());
}

void FormStudentList::OnStudentChanged(qint32 id)
{
    ReloadHeld(id, nullptr);
    RefreshList();
    SelectStudentById(id);
}

void FormStudentList::OnMarksChanged(Student* student, bool result)
{
    // Every window hears the event; the oldest stores the marks once and then updates them all.
    if (!result || !student || OpenLists().front() != this)
        return;
    ModuleStudentClass::SaveStudentMarks(*student);
    for (FormStudentList* list : std::vector<FormStudentList*>(OpenLists()))
        ErrorManager::instance().HandleErrorsOf([list, student] { list->ShowChangedMarks(student); });
}

void FormStudentList::ShowChangedMarks(Student* student)
{
    ReloadHeld(student->id(), student);
    const std::shared_ptr<Student> selected = SelectedStudent();
    if (!selected || selected->id() != student->id())
        return;
    FillClasses(selected);
    m_ClassSelector->SelectListItem(false);
}

void FormStudentList::ReloadHeld(qint32 id, const Student* keep)
{
    const auto held = [&](const std::shared_ptr<Student>& student) { return student->id() == id && student.get() != keep; };
    if (std::none_of(m_Students.begin(), m_Students.end(), held))
        return;
    const std::shared_ptr<Student> stored = StudentListLoading::Reload(id);
    for (auto student = m_Students.begin(); student != m_Students.end();) {
        if (!held(*student)) {
            ++student;
        } else if (stored) {
            *student++ = stored;
        } else {
            student = m_Students.erase(student);
        }
    }
}

void FormStudentList::EditSelectedStudent()
{
    if (const std::shared_ptr<Student> student = SelectedStudent())
        FormManager::instance().StartFormAsynch(QStringLiteral("FormStudent"),
                                                Variant::FromObject<QWidget*>(RootOwner(this)),
                                                Variant::FromObject(student));
}

void FormStudentList::DeleteSelectedStudent()
{
    const std::shared_ptr<Student> student = SelectedStudent();
    if (!student)
        return;
    if (!ModuleStart::ConfirmTwice(QStringLiteral("Do you want to delete '") + student->ToString() + QStringLiteral("' ?")))
        return;
    ActionManager::instance().Execute(QStringLiteral("Delete Student"), Variant::FromObject(student));
    LoadStudents();
    RefreshList();
}

void FormStudentList::DeleteAndReselect()
{
    DeleteSelectedStudent();
    RefreshList();
    SelectFirstStudent();
}

void FormStudentList::Refresh()
{
    LoadStudents();
    RefreshList();
    SelectFirstStudent();
}

void FormStudentList::FindStudents()
{
    StudentSearch::Run(this);
}

void FormStudentList::SetSelectionFilter(bool on)
{
    m_FilterBySelection = on;
    RefreshList();
    m_StudentSelector->SelectListItem(false);
}

void FormStudentList::PrintReport()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    ActionManager::instance().Execute(QStringLiteral("ActionReportStudentsInfo"), Variant());
}

void FormStudentList::ShowStudentFees()
{
    if (!SelectedStudent())
        return;
    // Creating the fee library's entry object reports a missing or unregistered library.
    com::ComponentObject<IFeeManager>::Create(QUuid::fromString(QLatin1String(FeeManagerClassId)));
}

void FormStudentList::EnrollIntoClass()
{
    const std::shared_ptr<Student> student = SelectedStudent();
    if (!student)
        return;
    std::vector<qint32> enrolled;
    for (const auto& studentClass : student->Classes())
        enrolled.push_back(studentClass->id());
    const std::shared_ptr<Class> chosen = ModuleActionHelper::SelectClass(this, ClassViewerData::Chooser, ClassViewerData::RunningOrComing, enrolled);
    if (!chosen)
        return;
    std::vector<std::shared_ptr<Class>> classes = student->Classes();
    classes.push_back(chosen);
    SaveClasses(student, std::move(classes));
    m_ClassSelector->setSelectedID(chosen->id());
    m_ClassSelector->SelectListItem(false);
}

void FormStudentList::UnenrollFromSelectedClass()
{
    const std::shared_ptr<Student> student = SelectedStudent();
    const std::shared_ptr<Class> selected = SelectedClass();
    if (!student || !selected)
        return;
    if (!ModuleStart::ConfirmTwice(QStringLiteral("Do you want to unenroll '") + student->ToString()
                                   + QStringLiteral("' from the '") + selected->ToString() + QStringLiteral("'?")))
        return;
    std::vector<std::shared_ptr<Class>> classes;
    std::copy_if(student->Classes().begin(), student->Classes().end(), std::back_inserter(classes),
                 [&](const auto& studentClass) { return studentClass->id() != selected->id(); });
    SaveClasses(student, std::move(classes));
    m_ClassSelector->SelectListItem(true);
}

void FormStudentList::UnenrollFromAllClasses()
{
    if (!ModuleStart::ConfirmTwice(QStringLiteral("Do you want to remove all classes?")))
        return;
    if (const std::shared_ptr<Student> student = SelectedStudent()) {
        SaveClasses(student, {});
        m_ClassSelector->SelectListItem(true);
    }
}

void FormStudentList::SaveClasses(const std::shared_ptr<Student>& student, std::vector<std::shared_ptr<Class>> classes)
{
    ModuleActionHelper::SaveStudentClasses(student->id(), classes);
    student->setClasses(std::move(classes));
    FillClasses(student);
    mnuUnenrollFromClass->setEnabled(!student->Classes().empty());
}

void FormStudentList::ShowMarks(QTreeWidgetItem* row)
{
    const std::shared_ptr<Student> student = SelectedStudent();
    if (!student)
        return;
    const std::shared_ptr<Class> studentClass = student->Classes().at(row->data(ClassesColumn, RecordIndexRole).toInt());
    FormManager::instance().StartFormAsynch(QStringLiteral("FormMarksCert"), Variant::FromObject(student),
                                            Variant::FromObject(studentClass), Variant::FromObject<QWidget*>(this));
}

void FormStudentList::ShowClassJournal()
{
    if (const std::shared_ptr<Class> selected = SelectedClass())
        ActionManager::instance().Execute(
            QStringLiteral("Show class's students"),
            Variant(std::vector<Variant>{Variant::FromObject(selected), Variant::FromObject<QWidget*>(this)}));
}

void FormStudentList::ShowStudentMenu(const QPoint& point)
{
    if (lstStudents->itemAt(point))
        mnuStudentList->popup(lstStudents->viewport()->mapToGlobal(point));
}

void FormStudentList::ShowClassMenu(const QPoint& point)
{
    if (lstStudents->topLevelItemCount() == 0)
        return;
    mnuUnenrolFromClassList->setEnabled(lstClasses->itemAt(point) != nullptr);
    mnuClassListMenu->popup(lstClasses->viewport()->mapToGlobal(point));
}
