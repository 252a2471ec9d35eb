/*
 * Lists the students whose birthday falls between the From and To dates of the toolbar's date
 * control, and refills the list whenever that control changes. The constructor sets the range to
 * today and tomorrow, restores the window's place, applies the language and then fills the list.
 * Each row keeps the student's first name, surname and date of birth in data roles on its first
 * column. Show or a double-click passes those values as query parameters to a new student list
 * window. Activating the window resets the AlarmManager, and closing it saves the window's place
 * under Settings::AlTop.
 */
#include "FormAlarms.h"

#include "AlarmManager.h"
#include "DayNumber.h"
#include "ErrorManager.h"
#include "FormStudentList.h"
#include "FromToCtrl.h"
#include "HandledConnection.h"
#include "LeftToRightTextDelegate.h"
#include "ModuleBirthdays.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "ProgramIcons.h"
#include "SorterListView.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QLocale>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// 8100 by 4830 twips at least.
constexpr int MinimumWidth = 540;
constexpr int MinimumHeight = 322;

// Each enumerator is the index of its entry in Columns, so the same number selects the tree column
// and its caption.
enum Column { TypeColumn, DateColumn, DescriptionColumn };
// The roles start at Qt::UserRole so they stay clear of Qt's own roles. Together they identify the
// row's student for ShowStudent.
enum Role { FirstNameRole = Qt::UserRole, SurnameRole, DobRole };

struct ColumnDesign {
    const char* key;
    const char* caption;
};

// The key names the language text, and the caption is used when the language file has none. The
// constructor shows the captions before any language is applied.
const ColumnDesign Columns[] = {{"type", "Type"}, {"date", "Date"}, {"description", "Desc"}};

// The same name and date of birth may belong to two students; the result window lists both.
const QString SameStudentSql = QStringLiteral(
    "select * from Students where [deleted]=false and [surname]=? and [firstname]=? and [dob]=? ");

}

FormAlarms::FormAlarms(QWidget* owner)
    : QWidget(owner, Qt::Window),
      TB(new QToolBar(this)),
      fromToFilter(new FromToCtrl(this)),
      actionShow(new QAction(ProgramIcons::Named(QStringLiteral("system-users")), QStringLiteral("Show"), this)),
      lstAlarms(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("FormAlarms"));
    setWindowTitle(QStringLiteral("Birthdays"));
    setMinimumSize(MinimumWidth, MinimumHeight);
    resize(MinimumWidth, MinimumHeight);

    TB->setObjectName(QStringLiteral("TB"));
    TB->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    fromToFilter->setObjectName(QStringLiteral("fromToFilter"));
    TB->addWidget(fromToFilter);
    actionShow->setObjectName(QStringLiteral("show"));
    actionShow->setToolTip(QStringLiteral("Show Student"));
    TB->addAction(actionShow);

    lstAlarms->setObjectName(QStringLiteral("lstAlarms"));
    lstAlarms->setRootIsDecorated(false);
    lstAlarms->setSelectionMode(QAbstractItemView::SingleSelection);
    LeftToRightTextDelegate::UseForColumns(lstAlarms, {DateColumn});
    lstAlarms->setColumnCount(static_cast<int>(std::size(Columns)));
    for (int column = 0; column < lstAlarms->columnCount(); ++column)
        lstAlarms->headerItem()->setText(column, QLatin1String(Columns[column].caption));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TB);
    layout->addWidget(lstAlarms, 1);

    // Any change to either date refills the list from the database.
    ConnectHandled(fromToFilter, &FromToCtrl::OnChanged, this, &FormAlarms::FillAlarms);
    // With nothing selected, currentItem is null and ShowStudent does nothing.
    ConnectHandled(actionShow, &QAction::triggered, this, [this] { ShowStudent(lstAlarms->currentItem()); });
    ConnectHandled(lstAlarms, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) { ShowStudent(row); });

    // The order matters. The dates must be set before FillAlarms, which reads them. ApplyLanguage
    // must also run first, because AddRow takes its row texts from m_language. From today to today
    // + 1 covers two days, since the range test in Description includes both ends.
    ErrorManager::instance().HandleErrorsOf([this] {
        const double today = ModuleStart::DateOnly(ModuleStart::Now());
        fromToFilter->setDateFrom(today);
        fromToFilter->setDateTo(today + 1);
        WindowPlacement::Restore(this, Settings::AlTop);
        ApplyLanguage();
        FillAlarms();
    });
}

void FormAlarms::FillAlarms()
{
    // The list is cleared first so that a refill does not append to the old rows.
    lstAlarms->clear();
    for (RecordSetWrapper rows = ModuleBirthdays::StudentsInRange(fromToFilter->DateFrom(), fromToFilter->DateTo());
         rows.Ready(); rows.MoveNext()) {
        AddRow(rows.Value(QStringLiteral("firstname")).toText(), rows.Value(QStringLiteral("surname")).toText(),
               rows.Value(QStringLiteral("dob")).toDouble());
    }
}

void FormAlarms::ApplyLanguage()
{
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(), this);
    // The texts are kept in a member so that AddRow and Description can reuse them for every row.
    m_language = LanguageTexts::ForWindow(QStringLiteral("birthdays"));
    setWindowTitle(m_language.Text(QStringLiteral("Form"), QStringLiteral("title"), QStringLiteral("Birthdays")));
    fromToFilter->ApplyLanguage(m_language, QStringLiteral("Range"));
    actionShow->setText(m_language.Text(QStringLiteral("Toolbar"), QStringLiteral("show"), QStringLiteral("Show")));
    actionShow->setToolTip(
        m_language.Text(QStringLiteral("Tooltips"), QStringLiteral("show"), QStringLiteral("Show Student")));
    for (int column = 0; column < lstAlarms->columnCount(); ++column) {
        lstAlarms->headerItem()->setText(
            column, m_language.Text(QStringLiteral("List"), QLatin1String(Columns[column].key),
                                    QLatin1String(Columns[column].caption)));
    }
}

bool FormAlarms::event(QEvent* event)
{
    // The base handler still runs and its result is returned, so the activation is processed as
    // usual.
    if (event->type() == QEvent::WindowActivate)
        ErrorManager::instance().HandleErrorsOf([] { AlarmManager::instance().Reset(); });
    return QWidget::event(event);
}

void FormAlarms::closeEvent(QCloseEvent* event)
{
    ErrorManager::instance().HandleErrorsOf([this] { WindowPlacement::Save(this, Settings::AlTop); });
    QWidget::closeEvent(event);
}

void FormAlarms::AddRow(const QString& firstName, const QString& surname, double dob)
{
    // Passing the tree appends the item and makes the tree its owner, so clear() deletes it.
    auto* row = new QTreeWidgetItem(lstAlarms);
    row->setData(TypeColumn, FirstNameRole, firstName);
    row->setData(TypeColumn, SurnameRole, surname);
    // The date of birth is stored as a day number. ShowStudent and Description read it back from
    // this role.
    row->setData(TypeColumn, DobRole, dob);
    row->setIcon(TypeColumn, ProgramIcons::BirthdayCake(false));
    row->setText(TypeColumn, m_language.Text(QStringLiteral("Rows"), QStringLiteral("birthday"), QStringLiteral("Birthday")));
    row->setText(DateColumn, SorterListView::DateText(dob));
    row->setText(DescriptionColumn, Description(firstName + QLatin1Char(' ') + surname, dob));
}

// Says when the birthday is: today, tomorrow, or else its day and month.
QString FormAlarms::Description(const QString& name, double dob) const
{
    // "Today" and "tomorrow" are used only when that day lies inside the filter range. For
    // example, with a range from tomorrow to a week ahead, a birthday falling tomorrow reads
    // "tomorrow", and one later in the week shows its day and month.
    const double today = ModuleStart::DateOnly(ModuleStart::Now());
    const auto within = [this](double day) { return fromToFilter->DateFrom() <= day && day <= fromToFilter->DateTo(); };
    if (within(today) && ModuleBirthdays::FallsOn(dob, today))
        return m_language.Text(QStringLiteral("Rows"), QStringLiteral("today"), QStringLiteral("%1 has birthday today"))
            .arg(name);
    if (within(today + 1) && ModuleBirthdays::FallsOn(dob, today + 1))
        return m_language
            .Text(QStringLiteral("Rows"), QStringLiteral("tomorrow"), QStringLiteral("%1 has birthday tomorrow"))
            .arg(name);
    // The "d MMMM" format gives the day and the full month name in the system locale, without the
    // year.
    const QString day = QLocale().toString(DayNumber::ToDate(dob), QStringLiteral("d MMMM"));
    return m_language.Text(QStringLiteral("Rows"), QStringLiteral("on"), QStringLiteral("%1 has birthday on %2"))
        .arg(name, day);
}

void FormAlarms::ShowStudent(const QTreeWidgetItem* row) const
{
    if (!row)
        return;
    auto* window = new FormStudentList();
    // A search result before its query numbers the rows.
    window->MakeSearchResult();
    // The values follow the order of the placeholders in SameStudentSql: surname, first name, date
    // of birth. Writing the date with 17 significant digits reproduces the double exactly.
    window->setSql(SameStudentSql, {row->data(TypeColumn, SurnameRole).toString(),
                                    row->data(TypeColumn, FirstNameRole).toString(),
                                    QString::number(row->data(TypeColumn, DobRole).toDouble(), 'g', 17)});
    window->show();
}
