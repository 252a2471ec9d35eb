/*
 * Draws six weeks of day cells for the chosen month, places them by hand in frmMain, and lets a
 * click or a toolbar action change a weekday's presence, storing it through ModuleTeacherCalendar
 * at once. txtDate holds the chosen day. DateChanged reloads m_days only when that day's month or
 * year differs from m_month and m_year, and every path ends in Redraw. m_days is indexed like
 * labDay, cell k showing FirstShownDay plus k days; LoadMonth sets the days that have rows and
 * DrawDays makes the rest Normal, so after a draw every entry is set. Clicks reach ClickDay
 * through the event filter on each cell, and resizes of frmMain reach LayoutCells.
 */
#include "WeekCtrl.h"

#include "AppError.h"
#include "DatePicker.h"
#include "DayNumber.h"
#include "ErrorManager.h"
#include "HandledConnection.h"
#include "ModuleStart.h"
#include "ModuleTeacherCalendar.h"
#include "ProgramIcons.h"
#include "Teacher.h"

#include <QAction>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Space in pixels between cells and around the grid; LayoutCells and FitGridToTexts use the same
// value, so the minimum size always fits the layout.
constexpr int Gap = 2;
constexpr int CellMargin = 2;
// FitGridToTexts measures this same format, so a change here still keeps every cell wide enough
// for its text.
const QString CellFormat = QStringLiteral("dd MMM yyyy  ddd");
// Six weeks of seven days; each week takes two rows of cells.
constexpr int Weeks = WeekCtrl::CellCount / 7;
const QColor WeekendColour(238, 238, 238);

// Sets the Window role, which a cell with autoFillBackground paints behind its text; the cell's
// other palette roles stay as they were.
void Paint(QLabel* cell, const QColor& colour)
{
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, colour);
    cell->setPalette(palette);
}

// Runs the handler's work and reports what it raised, leaving the page usable.
template <class Work>
void Handle(Work work)
{
    ErrorManager::instance().HandleErrorsOf(work);
}

// Adds one legend line at the given grid row: the text right-aligned in column 0 and a boxed 39 by
// 15 swatch of the colour in column 1.
QFrame* LegendRow(QWidget* parent, QGridLayout* grid, int row, const QString& text, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    auto* box = new QFrame(parent);
    box->setFrameShape(QFrame::Box);
    box->setFixedSize(39, 15);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colour);
    box->setPalette(palette);
    grid->addWidget(label, row, 0, Qt::AlignRight);
    grid->addWidget(box, row, 1);
    return box;
}

}

// TB must be built before actionPrevious and actionNext, because members are initialised in
// declaration order and those two follow it in the header; their addAction calls make them the
// toolbar's first two buttons, ahead of the separator that BuildToolbar adds.
WeekCtrl::WeekCtrl(QWidget* parent)
    : StaffPage(parent),
      TB(new QToolBar(this)),
      actionPrevious(TB->addAction(QString())),
      actionNext(TB->addAction(QString())),
      txtDate(new QDateEdit(this)),
      actionDate(nullptr),
      actionSetAttended(nullptr),
      actionSetAbsent(nullptr),
      labTitle(new QLabel(this)),
      frmMain(new QFrame(this)),
      labDay{},
      frmLegend(new QFrame(this))
{
    setObjectName(QStringLiteral("TeacherCalendar"));
    BuildToolbar();
    BuildDays();
    BuildLegend();
    LayOut();
    // BuildNavigateMenu must run before ConnectActions, which connects mnuPrevious and mnuNext and
    // would otherwise get the null pointers they start with.
    BuildNavigateMenu();
    ConnectActions();
    ClearDays();
}

void WeekCtrl::BuildToolbar()
{
    TB->setObjectName(QStringLiteral("TB"));
    // The filter lets eventFilter swap the arrows when the toolbar's layout direction changes.
    TB->installEventFilter(this);
    ShowMonthArrows();
    actionPrevious->setObjectName(QStringLiteral("prev"));
    actionPrevious->setToolTip(QStringLiteral("Previous Month"));
    actionNext->setObjectName(QStringLiteral("next"));
    actionNext->setToolTip(QStringLiteral("Next Month"));
    TB->addSeparator();
    txtDate->setObjectName(QStringLiteral("txtDate"));
    DatePicker::SetUp(txtDate);
    txtDate->setFixedWidth(103);
    TB->addWidget(txtDate);
    actionDate = TB->addAction(ProgramIcons::Square(style()->standardIcon(QStyle::SP_FileDialogContentsView)), QString());
    actionDate->setObjectName(QStringLiteral("date"));
    actionDate->setToolTip(QStringLiteral("Show selected date"));
    actionSetAttended = TB->addAction(ProgramIcons::Square(style()->standardIcon(QStyle::SP_DialogApplyButton)), QString());
    actionSetAttended->setObjectName(QStringLiteral("setY"));
    actionSetAttended->setToolTip(QStringLiteral("Set attended for all"));
    actionSetAbsent = TB->addAction(ProgramIcons::Square(style()->standardIcon(QStyle::SP_DialogCancelButton)), QString());
    actionSetAbsent->setObjectName(QStringLiteral("setN"));
    actionSetAbsent->setToolTip(QStringLiteral("Set absent for all"));
}

void WeekCtrl::BuildDays()
{
    labTitle->setObjectName(QStringLiteral("labTitle"));
    QFont bold = labTitle->font();
    bold.setBold(true);
    labTitle->setFont(bold);
    labTitle->setAlignment(Qt::AlignCenter);
    frmMain->setObjectName(QStringLiteral("frmMain"));
    // Cells are not in a layout: the filter on frmMain catches its resizes, and LayoutCells then
    // places every cell.
    frmMain->installEventFilter(this);
    for (int k = 0; k < CellCount; ++k) {
        auto* cell = new QLabel(frmMain);
        cell->setObjectName(QStringLiteral("labDay%1").arg(k));
        cell->setFrameShape(QFrame::Box);
        cell->setAutoFillBackground(true);
        cell->setAlignment(Qt::AlignCenter);
        // The filter on each cell is how a left click reaches ClickDay.
        cell->installEventFilter(this);
        labDay[k] = cell;
    }
    // Must follow the loop, since it measures with the font and frame of labDay[0].
    FitGridToTexts();
}

void WeekCtrl::FitGridToTexts()
{
    // Every day of a year in the bold of the chosen day, so that any month's cells show their
    // dates whole; a weekend cell is half a row high and still needs one line.
    QFont bold = labDay[0]->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const QLocale locale;
    // A leap year, so its 366 days cover every day number and month name that a cell can show.
    const QDate leapYear(2024, 1, 1);
    int widest = 0;
    for (int day = 0; day < leapYear.daysInYear(); ++day)
        widest = std::max(widest, metrics.horizontalAdvance(locale.toString(leapYear.addDays(day), CellFormat)));
    const int frame = 2 * labDay[0]->frameWidth();
    const int cellWidth = widest + frame + 2 * CellMargin;
    // A half-cell is one line of the bold font plus the frame. With cellWidth 120 and halfHeight
    // 18, the minimum is 2 + 3 × 122 = 368 wide and 2 + 12 × (36 + 4) = 482 high, the size at
    // which LayoutCells gives cells 120 wide and half-cells 18 high.
    const int halfHeight = metrics.height() + frame;
    // The inverse of the cell layout: three cells a row, two rows a week of two half-cells each.
    frmMain->setMinimumSize(Gap + 3 * (cellWidth + Gap), Gap + 2 * Weeks * (2 * halfHeight + 2 * Gap));
}

void WeekCtrl::BuildLegend()
{
    frmLegend->setObjectName(QStringLiteral("frmLegend"));
    auto* legend = new QGridLayout(frmLegend);
    legend->setContentsMargins(4, 4, 4, 4);
    // Column 0 takes the spare width, pushing labels and swatches to the right edge.
    legend->setColumnStretch(0, 1);
    // PresenceColour returns a colour for each of these three values, so each dereference here has
    // one.
    LegendRow(frmLegend, legend, 0, QStringLiteral("Sick Days"), *PresenceColour(TeacherCalendarData::Sick));
    LegendRow(frmLegend, legend, 1, QStringLiteral("Vacation Days"), *PresenceColour(TeacherCalendarData::Vacation));
    LegendRow(frmLegend, legend, 2, QStringLiteral("Normal"), *PresenceColour(TeacherCalendarData::Normal));
}

void WeekCtrl::LayOut()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TB);
    layout->addWidget(labTitle);
    // Only frmMain stretches; the toolbar, title and legend keep their height.
    layout->addWidget(frmMain, 1);
    layout->addWidget(frmLegend);
}

void WeekCtrl::BuildNavigateMenu()
{
    // The hidden Navigate menu: its two items reach the page by their shortcuts alone.
    mnuPrevious = new QAction(QStringLiteral("Previous"), this);
    // Ctrl+Z goes to the previous month and Ctrl+X to the next.
    mnuPrevious->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuNext = new QAction(QStringLiteral("Next"), this);
    mnuNext->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    for (QAction* item : {mnuPrevious, mnuNext}) {
        // Active only while focus is inside this page; each action is added to the page because an
        // action's shortcut works only once it belongs to a widget.
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(item);
    }
}

void WeekCtrl::ConnectActions()
{
    // The toolbar button and the shortcut share one slot in each direction.
    for (QAction* item : {actionPrevious, mnuPrevious})
        ConnectHandled(item, &QAction::triggered, this, &WeekCtrl::ShowPreviousMonth);
    for (QAction* item : {actionNext, mnuNext})
        ConnectHandled(item, &QAction::triggered, this, &WeekCtrl::ShowNextMonth);
    ConnectHandled(actionSetAttended, &QAction::triggered, this, &WeekCtrl::SetAllVacation);
    ConnectHandled(actionSetAbsent, &QAction::triggered, this, &WeekCtrl::SetAllSick);
    // Each change of the date edit's value runs DateChanged; ShowPerson and MoveMonth block this
    // signal and call DateChanged themselves, so it runs once.
    ConnectHandled(txtDate, &QDateEdit::dateChanged, this, &WeekCtrl::DateChanged);
}

std::optional<QColor> WeekCtrl::PresenceColour(qint32 presence)
{
    switch (presence) {
    case TeacherCalendarData::Normal:
        // Normal days take the current palette's Base colour rather than a fixed one.
        return QPalette().color(QPalette::Base);
    case TeacherCalendarData::Vacation:
        return QColor(192, 255, 192);
    case TeacherCalendarData::Sick:
        return QColor(255, 192, 192);
    default:
        // DrawDays treats nullopt as no colour and leaves the cell's previous background.
        return std::nullopt;
    }
}

double WeekCtrl::FirstShownDay(double date)
{
    // addDays(1 - day) steps back to the first of the month.
    const QDate first = DayNumber::ToDate(date).addDays(1 - DayNumber::ToDate(date).day());
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so this steps back 0 to 6 days. A month
    // whose first is a Sunday starts six days earlier and, with 31 days, ends at cell 36 of 0 to
    // 41.
    return DayNumber::FromDate(first.addDays(1 - first.dayOfWeek()));
}

void WeekCtrl::ShowPerson()
{
    // Blocked so that setting today does not also run DateChanged through the signal.
    const QSignalBlocker quiet(txtDate);
    txtDate->setDate(DayNumber::ToDate(ModuleStart::DateOnly(ModuleStart::Now())));
    // No date has month or year 20000, so DateChanged always clears and reloads for the new
    // person, even when today's month was already shown.
    m_month = m_year = 20000;
    DateChanged();
}

void WeekCtrl::DateChanged()
{
    const QDate date = txtDate->date();
    // Only a move into another month reloads; a move within the month keeps m_days and only
    // redraws, which moves the bold to the new day.
    if (date.month() != m_month || date.year() != m_year) {
        m_month = date.month();
        m_year = date.year();
        // Cleared first because LoadMonth sets only the days that have rows.
        ClearDays();
        LoadMonth();
    }
    Redraw();
}

void WeekCtrl::MoveMonth(int months)
{
    const QSignalBlocker quiet(txtDate);
    // QDate::addMonths keeps the day where it can and otherwise takes the month's last day, so the
    // 31st becomes the 30th, or the 28th or 29th.
    txtDate->setDate(txtDate->date().addMonths(months));
    DateChanged();
}

void WeekCtrl::ShowPreviousMonth()
{
    MoveMonth(-1);
}

void WeekCtrl::ShowNextMonth()
{
    MoveMonth(1);
}

void WeekCtrl::ClearDays()
{
    m_days.fill(std::nullopt);
}

void WeekCtrl::LoadMonth()
{
    // Without a person, m_days stays empty and DrawDays shows every day as Normal.
    if (!Person())
        return;
    const double first = FirstShownDay(DayNumber::FromDate(txtDate->date()));
    // Reads exactly the 42 shown days, from first to first + 41.
    for (RecordSetWrapper rows = ModuleTeacherCalendar::ReadDays(*Person(), first, first + CellCount - 1);
         rows.Ready(); rows.MoveNext()) {
        const double day = rows.Value(QStringLiteral("date")).toDouble();
        // The row's day as a cell index; rows outside the shown range are skipped, and a second
        // row for the same day overwrites the first.
        const auto k = static_cast<qint64>(ModuleStart::DateOnly(day) - first);
        if (k >= 0 && k < CellCount)
            m_days[k] = TeacherCalendarData{ModuleStart::DateOnly(day), rows.Value(QStringLiteral("presence")).toInt()};
    }
}

bool WeekCtrl::IsWeekend(int k) const
{
    // Qt numbers Saturday 6 and Sunday 7. A cell without an entry counts as a weekday.
    return m_days[k] && DayNumber::ToDate(m_days[k]->d).dayOfWeek() >= Qt::Saturday;
}

void WeekCtrl::DrawDays()
{
    const double first = FirstShownDay(DayNumber::FromDate(txtDate->date()));
    const double selected = DayNumber::FromDate(txtDate->date());
    const QLocale locale;
    for (int k = 0; k < CellCount; ++k) {
        const double day = first + k;
        // Days with no stored row become Normal here. After DrawDays every entry of m_days is
        // therefore set, which ClickDay and SetAll need before they act on a day.
        if (!m_days[k])
            m_days[k] = TeacherCalendarData{day, TeacherCalendarData::Normal};
        QLabel* cell = labDay[k];
        const QDate date = DayNumber::ToDate(day);
        cell->setText(locale.toString(date, CellFormat));
        QFont font = cell->font();
        // Bold marks the day that txtDate holds.
        font.setBold(day == selected);
        cell->setFont(font);
        // Weekend cells are grey whatever they store and get no pointing cursor, since ClickDay
        // ignores them.
        if (IsWeekend(k)) {
            Paint(cell, WeekendColour);
            cell->unsetCursor();
        } else {
            cell->setCursor(Qt::PointingHandCursor);
            // A presence with no colour leaves the background painted last time.
            if (const std::optional<QColor> colour = PresenceColour(m_days[k]->V))
                Paint(cell, *colour);
        }
    }
}

void WeekCtrl::Redraw()
{
    DrawDays();
    labTitle->setText(QLocale().toString(txtDate->date(), QStringLiteral("MMMM yyyy")));
}

void WeekCtrl::ClickDay(int k)
{
    // Returns with nothing stored for a weekend, an unset entry or no person.
    if (IsWeekend(k) || !m_days[k] || !Person())
        return;
    qint32 next = m_days[k]->V;
    // Values from Normal to Sick advance by one, wrapping through the modulo; any value outside
    // that range is passed on unchanged.
    if (next >= TeacherCalendarData::Normal && next <= TeacherCalendarData::Sick)
        next = (next + 1) % 3;
    // Stored first: a store that fails leaves the cell showing what the table still holds.
    Store({{*m_days[k], next}});
}

void WeekCtrl::SetAll(qint32 value)
{
    if (!Person())
        return;
    std::vector<TeacherCalendarDayChange> changes;
    // Set when any day differs, so a month already all at the value stores nothing.
    bool changing = false;
    for (const std::optional<TeacherCalendarData>& day : m_days) {
        // Skips only days not yet drawn; after DrawDays none is unset.
        if (!day)
            continue;
        // Every shown day is compared, also those already at the value: after "set all" the
        // calendar must not show a day as set that another copy stored otherwise.
        changes.push_back({*day, value});
        changing = changing || day->V != value;
    }
    if (changing)
        Store(changes);
}

void WeekCtrl::SetAllVacation()
{
    SetAll(TeacherCalendarData::Vacation);
}

void WeekCtrl::SetAllSick()
{
    SetAll(TeacherCalendarData::Sick);
}

void WeekCtrl::Store(const std::vector<TeacherCalendarDayChange>& changes)
{
    try {
        ModuleTeacherCalendar::ChangeDays(*Person(), changes,
                                          Texts().Text(QStringLiteral("TimeOff"), QStringLiteral("changed_elsewhere"),
                                                       ModuleTeacherCalendar::ChangedElsewhereWords));
    } catch (const AppError& error) {
        // Refused because another copy changed a shown day: show what the table holds now.
        if (error.number() == AppError::UserMessage) {
            ClearDays();
            LoadMonth();
            Redraw();
        }
        // Rethrown after the reload so that the caller's error handling still shows the message;
        // any other error leaves the cells as they were.
        throw;
    }
    for (const TeacherCalendarDayChange& change : changes) {
        // Each change is placed by its own day against the first day now shown; a day outside the
        // shown weeks is skipped.
        const auto k = static_cast<qint64>(change.shown.d - FirstShownDay(DayNumber::FromDate(txtDate->date())));
        if (k >= 0 && k < CellCount && m_days[k])
            m_days[k]->V = change.wanted;
    }
    Redraw();
}

void WeekCtrl::ShowMonthArrows()
{
    // The earlier month lies where the reading starts: on the right of a right-to-left page, where
    // the toolbar puts its first button.
    const bool rightToLeft = TB->isRightToLeft();
    const auto arrow = [this](QStyle::StandardPixmap pixmap) { return ProgramIcons::Square(style()->standardIcon(pixmap)); };
    actionPrevious->setIcon(arrow(rightToLeft ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft));
    actionNext->setIcon(arrow(rightToLeft ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight));
}

bool WeekCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TB && event->type() == QEvent::LayoutDirectionChange)
        ShowMonthArrows();
    // Every resize of frmMain places the cells again.
    if (watched == frmMain && event->type() == QEvent::Resize)
        LayoutCells();
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The watched object counts as a cell only when it is in labDay; a release over any other
        // object falls through to the base filter.
        const auto found = std::find(labDay.begin(), labDay.end(), watched);
        if (found != labDay.end()) {
            const int k = static_cast<int>(found - labDay.begin());
            // Handle reports what the click raised, and returning true consumes the release so the
            // label does nothing more with it.
            Handle([this, k] { ClickDay(k); });
            return true;
        }
    }
    return StaffPage::eventFilter(watched, event);
}

void WeekCtrl::LayoutCells()
{
    // Two rows a week: Monday to Wednesday above, Thursday, Friday and the weekend (Saturday over
    // Sunday, each half as high) below; right to left the columns are mirrored.
    const double width = (frmMain->width() - Gap) / 3.0 - Gap;
    const double height = (frmMain->height() - Gap) / (2.0 * Weeks) - Gap;
    const double half = (height - Gap) / 2;
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    for (int k = 0; k < CellCount; ++k) {
        const int week = k / 7;
        const int weekday = k % 7;
        const int row = 2 * week + (weekday >= 3 ? 1 : 0);
        const double top = Gap + row * (height + Gap);
        // Thursday and Friday take columns 0 and 1, and Saturday and Sunday share column 2. For k
        // = 6 in the example, row 1 gives top 2 + 40 = 42 and column 2 gives left 2 + 2 × 122 =
        // 246; the cell then sits at 62 with height 18, under Saturday at 42.
        const int column = weekday < 3 ? weekday : std::min(weekday - 3, 2);
        double left = Gap + column * (width + Gap);
        // Mirroring keeps the width: column 0 at left 2 moves to 368 − 2 − 120 = 246.
        if (mirrored)
            left = frmMain->width() - left - width;
        const double cellTop = weekday == 6 ? top + half + Gap : top;
        const double cellHeight = weekday >= 5 ? half : height;
        // Positions stay doubles and are rounded only here, so one cell's rounding does not shift
        // the next.
        labDay[k]->setGeometry(qRound(left), qRound(cellTop), qRound(width), qRound(cellHeight));
    }
}
