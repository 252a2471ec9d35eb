/*
 * Collects faults in a window's texts and layout: texts still in English, text clipped by its
 * room, captions too close to their boxes, controls drawn over each other, toolbar pictures of
 * mixed sizes and calendars reading the wrong way or in English. Run checks every tab page through
 * CheckShown, which sends each visible control to a check by its type; each check reports through
 * Text, which looks for English, and Room, which measures width. Painted, Cells and Picture are
 * called by tests directly. Name builds each message from m_window, which only CheckShown and
 * Painted set, so Cells and Picture belong after one of them.
 */
#include "WindowTextCheck.h"

#include "PaintedTexts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace {

// Closer than this, a caption reads as part of its box.
constexpr int MinimumCaptionGap = 3;

// The names Qt's calendars show in English: the months, as the month button and its menu show
// them, and the weekdays over the days.
const QSet<QString>& EnglishCalendarNames()
{
    // Built once and kept: long and short forms, standalone and in-sentence, since a calendar may
    // show any of them.
    static const QSet<QString> names = [] {
        const QLocale english(QLocale::English);
        QSet<QString> all;
        for (int month = 1; month <= 12; ++month) {
            for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat})
                all << english.standaloneMonthName(month, format) << english.monthName(month, format);
        }
        for (int day = 1; day <= 7; ++day) {
            for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat})
                all << english.standaloneDayName(day, format) << english.dayName(day, format);
        }
        return all;
    }();
    return names;
}

// The window a menu drops down from: a right-click menu and a menu bar's menus belong to the
// window of the control that holds them, a submenu to its menu's.
QWidget* OwningWindow(const QMenu* menu)
{
    QWidget* holder = menu->parentWidget();
    // A submenu's parent is its menu, so the walk climbs menus until it reaches the control that
    // holds the outermost one.
    while (qobject_cast<QMenu*>(holder))
        holder = holder->parentWidget();
    // A menu without a parent widget belongs to no window and gives nullptr, so no window's check
    // takes it.
    return holder ? holder->window() : nullptr;
}

// A box a caption stands beside: the inner line of a spin box or a drop-down list is part of its box.
bool IsBox(const QWidget* control)
{
    // The inner line of a spin box or drop-down list is left out, so that box is counted once and
    // its own line does not count as a second box lying over it.
    if (qobject_cast<const QLineEdit*>(control))
        return !qobject_cast<QAbstractSpinBox*>(control->parentWidget()) && !qobject_cast<QComboBox*>(control->parentWidget());
    return qobject_cast<const QAbstractSpinBox*>(control) || qobject_cast<const QComboBox*>(control)
           || qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QTextEdit*>(control);
}

QRect InWindow(const QWidget* control, const QWidget* window, const QRect& rect)
{
    // Shifts a rectangle from the control's coordinates into the window's by the control's offset
    // in the window.
    return rect.translated(control->mapTo(window, QPoint(0, 0)));
}

// The part of the control that can be seen, in the window's coordinates: a control inside a
// scrolled page is cut off at the page's viewport, and what lies beyond it is not drawn there.
QRect SeenInWindow(const QWidget* control, const QWidget* window)
{
    QRect seen = control->rect();
    // Each step moves the rectangle into the parent's coordinates and cuts it to the parent's
    // area, up to the window. Example: a control 100 wide at x 250 in a viewport 300 wide is seen
    // only from 250 to 299.
    for (const QWidget* widget = control; widget != window && widget->parentWidget(); widget = widget->parentWidget())
        seen = seen.translated(widget->pos()).intersected(widget->parentWidget()->rect());
    return seen;
}

// Where the label draws its one line of text, in the window's coordinates.
QRect DrawnTextRect(const QLabel* label, const QWidget* window)
{
    const QRect room = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    // The width of the text as drawn, without mnemonic ampersands.
    const int width = metrics.horizontalAdvance(DrawnText(label->text()));
    const int height = metrics.height();
    // visualAlignment swaps leading and trailing under right-to-left, so the left edge below is
    // the one actually drawn.
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    int left = room.left();
    if (alignment & Qt::AlignRight)
        left = room.right() + 1 - width;
    else if (alignment & Qt::AlignHCenter)
        left = room.left() + (room.width() - width) / 2;
    // Vertically the text stands centred unless aligned to top or bottom. Example: room 30 high,
    // text 16 high gives a top 7 below the room's top.
    int top = room.top() + (room.height() - height) / 2;
    if (alignment & Qt::AlignTop)
        top = room.top();
    else if (alignment & Qt::AlignBottom)
        top = room.bottom() + 1 - height;
    return InWindow(label, window, QRect(left, top, width, height));
}

}

QString DrawnText(const QString& text)
{
    QString shown;
    for (qsizetype index = 0; index < text.size(); ++index) {
        // An ampersand hides itself and shows the next character: "&File" gives "File" and "A&&B"
        // gives "A&B"; an ampersand at the very end stays.
        if (text.at(index) == QLatin1Char('&') && index + 1 < text.size())
            ++index;
        shown += text.at(index);
    }
    return shown;
}

QSet<QString> TranslatedEnglishTexts(const QString& folder, const QString& window)
{
    // Reads a file of sections and key=value lines into keys "section/key", both lowercased; lines
    // starting with ';' are skipped, and a file that cannot be opened gives an empty table.
    const auto read = [](const QString& path) {
        QHash<QString, QString> values;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return values;
        QString section;
        for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            line = line.trimmed();
            if (line.startsWith(QLatin1Char('[')))
                section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1).toLower();
            else if (!line.startsWith(QLatin1Char(';')) && line.contains(QLatin1Char('=')))
                values.insert(section + QLatin1Char('/') + line.section(QLatin1Char('='), 0, 0).trimmed().toLower(),
                              line.section(QLatin1Char('='), 1).trimmed());
        }
        return values;
    };
    QSet<QString> texts;
    const QHash<QString, QString> englishValues = read(folder + QLatin1Char('/') + window + QStringLiteral(".eng"));
    const QHash<QString, QString> arabicValues = read(folder + QLatin1Char('/') + window + QStringLiteral(".ara"));
    for (auto value = englishValues.cbegin(); value != englishValues.cend(); ++value) {
        const QString arabic = arabicValues.value(value.key());
        // A text counts only where the Arabic file has its own, different, non-empty value, so
        // texts both files share, or texts empty once the ampersands are gone, are never reported.
        if (!arabic.isEmpty() && arabic != value.value() && !DrawnText(value.value()).trimmed().isEmpty())
            texts.insert(DrawnText(value.value()).trimmed());
    }
    return texts;
}

void WindowTextCheck::Run(QWidget* window)
{
    // Counted so that Faults can tell a test that opened no window from one that found nothing.
    ++m_windows;
    CheckShown(window);
    // Every page of the window's tabs, not only the one in front; a tab bar of its own switches
    // the window's pages as a tab widget does.
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        const int front = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            // The events processed after the switch bring the new page in front and lay it out
            // before it is checked.
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            CheckShown(window);
        }
        // The page that was in front is put back, so the window is left as it was found.
        tabs->setCurrentIndex(front);
    }
}

QStringList WindowTextCheck::Faults() const
{
    if (m_windows == 0)
        return {QStringLiteral("no window was opened")};
    return QStringList(m_faults.cbegin(), m_faults.cend());
}

void WindowTextCheck::CheckShown(QWidget* window)
{
    m_window = window;
    // The title is only checked for English; nothing measures its room.
    Text(window, window->windowTitle());
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // A menu is a window of its own, hidden until it drops down.
        if (auto* menu = qobject_cast<QMenu*>(control)) {
            // Menus skip the visibility test, as they are hidden until they drop down; only
            // outermost menus of this window are taken here, and CheckMenu reaches their submenus.
            if (!qobject_cast<QMenu*>(menu->parentWidget()) && OwningWindow(menu) == window)
                CheckMenu(menu);
            continue;
        }
        // Controls of another window opened from this one are left to that window's own check.
        if (!control->isVisibleTo(window) || control->window() != window)
            continue;
        // Each control goes to the first type it matches, so a tool button counts as a button and
        // a date picker, being a spin box, reaches only CheckCalendar.
        if (auto* label = qobject_cast<QLabel*>(control))
            CheckLabel(label);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            CheckButton(button);
        else if (auto* bar = qobject_cast<QTabBar*>(control))
            CheckTabs(bar);
        else if (auto* header = qobject_cast<QHeaderView*>(control))
            CheckHeader(header);
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            Text(group, group->title());
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            CheckChoices(combo);
        else if (auto* toolbar = qobject_cast<QToolBar*>(control))
            CheckPictures(toolbar);
        else if (auto* picker = qobject_cast<QDateTimeEdit*>(control))
            CheckCalendar(picker);
    }
    // The gaps and overlaps are measured over the whole page once every control has been checked.
    CheckCaptionGaps(window);
    CheckOverlaps(window);
}

void WindowTextCheck::Room(QWidget* control, const QString& text, int room, int extra)
{
    Text(control, text);
    // Need is the drawn text's width plus `extra`, the room taken by a picture or mark. Example:
    // text 60 wide beside a picture adding 20 needs 80, so a room of 75 is a fault.
    const int need = control->fontMetrics().horizontalAdvance(DrawnText(text)) + extra;
    if (need > room)
        m_faults.insert(QStringLiteral("%1 \"%2\" is clipped: needs %3, has %4")
                            .arg(Name(control), DrawnText(text))
                            .arg(need)
                            .arg(room));
}

void WindowTextCheck::Painted(QWidget* window)
{
    // Sets the window for Name; the painted texts are checked only for English, as there is no
    // room to measure them against.
    m_window = window;
    for (const QString& text : PaintedTexts(window))
        Text(window, text);
}

void WindowTextCheck::Cells(QTreeView* list)
{
    const QAbstractItemModel* model = list->model();
    const QHeaderView* header = list->header();
    // The rows a user sees first, enough to show what a column lacks.
    const int rows = std::min(model->rowCount(list->rootIndex()), 50);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < header->count(); ++column) {
            const QModelIndex cell = model->index(row, column, list->rootIndex());
            const QString text = cell.data().toString();
            // Hidden columns and empty cells are skipped; each other cell's size hint width is
            // compared with its column's width.
            if (header->isSectionHidden(column) || text.isEmpty())
                continue;
            const int need = list->sizeHintForIndex(cell).width();
            if (need > header->sectionSize(column))
                m_faults.insert(QStringLiteral("%1 \"%2\" is cut: needs %3, its column has %4")
                                    .arg(Name(list), text)
                                    .arg(need)
                                    .arg(header->sectionSize(column)));
        }
    }
}

void WindowTextCheck::Picture(QWidget* control, const QString& what, const QIcon& shown, const QIcon& expected)
{
    const QSize size(16, 16);
    // Both pictures are drawn at 16 by 16 and compared pixel by pixel, so two icons that draw
    // alike pass whatever their source.
    if (shown.pixmap(size).toImage() != expected.pixmap(size).toImage())
        m_faults.insert(QStringLiteral("%1 %2 shows another picture").arg(Name(control), what));
}

void WindowTextCheck::Text(QWidget* control, const QString& text)
{
    // Controls whose object names are listed in m_keptEnglish may keep English texts.
    if (m_keptEnglish.contains(control->objectName()))
        return;
    // Without a set of English texts nothing is reported here; the comparison uses the drawn text,
    // trimmed.
    if (m_english && m_english->contains(DrawnText(text).trimmed()))
        m_faults.insert(QStringLiteral("%1 \"%2\" is still English").arg(Name(control), DrawnText(text)));
}

void WindowTextCheck::CheckLabel(QLabel* label)
{
    // Rich text is drawn by other rules than these measurements assume, so such labels are left
    // out entirely.
    if (label->text().isEmpty() || Qt::mightBeRichText(label->text()))
        return;
    Text(label, label->text());
    // A wrapping label fits its width by breaking lines, so only its English is checked.
    if (label->wordWrap())
        return;
    Room(label, label->text(), label->contentsRect().width() - 2 * label->margin());
    const int high = label->fontMetrics().height();
    const int room = label->contentsRect().height() - 2 * label->margin();
    // A label shorter than one line of its font cuts the text. Example: font 17 high, contents 16
    // high gives "needs 17 high, has 16".
    if (high > room)
        m_faults.insert(QStringLiteral("%1 \"%2\" is cut: needs %3 high, has %4")
                            .arg(Name(label), DrawnText(label->text()))
                            .arg(high)
                            .arg(room));
}

void WindowTextCheck::CheckButton(QAbstractButton* button)
{
    const auto* tool = qobject_cast<QToolButton*>(button);
    // A picture-only tool button draws no text.
    if (button->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
        return;
    Text(button, button->text());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<QPushButton*>(button))
        return;
    // A picture adds its width plus 4 to the room the text needs.
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    Room(button, button->text(), button->style()->subElementRect(contents, &option, button).width(), icon);
}

// Every entry of a drop-down list fits the box when chosen.
void WindowTextCheck::CheckChoices(QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    // The room is the edit field inside the box's frame and arrow, and every entry is measured,
    // not only the one chosen.
    const int room =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
    for (int entry = 0; entry < combo->count(); ++entry) {
        Text(combo, combo->itemText(entry));
        Room(combo, combo->itemText(entry), room);
    }
}

// A toolbar's pictures share one size, so that their captions line up.
void WindowTextCheck::CheckPictures(QToolBar* toolbar)
{
    QSize first;
    for (QAction* action : toolbar->actions()) {
        if (!action->isVisible() || action->icon().isNull())
            continue;
        // actualSize gives the size the picture draws at the toolbar's size, which may be smaller.
        const QSize size = action->icon().actualSize(toolbar->iconSize());
        // The first visible picture sets the size the others are compared with; actions that are
        // hidden or without a picture are skipped.
        if (first.isEmpty())
            first = size;
        else if (size != first)
            m_faults.insert(QStringLiteral("%1 picture of \"%2\" is %3x%4, the others %5x%6")
                                .arg(Name(toolbar), DrawnText(action->text()))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(first.width())
                                .arg(first.height()));
    }
}

void WindowTextCheck::CheckTabs(QTabBar* bar)
{
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int tab = 0; tab < bar->count(); ++tab) {
        Text(bar, bar->tabText(tab));
        // The style's horizontal space within a tab is taken from the tab's width before the text
        // is measured.
        Room(bar, bar->tabText(tab), bar->tabRect(tab).width() - space);
    }
}

void WindowTextCheck::CheckHeader(QHeaderView* header)
{
    // Only horizontal headers with a model are checked, where the header data holds each column's
    // caption.
    if (header->orientation() != Qt::Horizontal || !header->model())
        return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        // Hidden and zero-wide sections show no caption, so they are skipped.
        if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
            continue;
        const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        Text(header, text);
        const bool marked = header->isSortIndicatorShown() && header->sortIndicatorSection() == section;
        // The sort mark takes room only in the section it is shown on.
        const int mark = marked ? header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) : 0;
        Room(header, text, header->sectionSize(section) - 2 * margin, mark);
    }
}

void WindowTextCheck::CheckMenu(QMenu* menu)
{
    for (QAction* item : menu->actions()) {
        // Separators and hidden items are skipped; submenus are checked as part of their menu,
        // under the menu's name.
        if (item->isSeparator() || !item->isVisible())
            continue;
        Text(menu, item->text());
        if (item->menu())
            CheckMenu(item->menu());
    }
}

// The calendar a date picker drops down is Qt's: its names come from its locale, and as a window of
// its own it reads in its own direction.
void WindowTextCheck::CheckCalendar(QDateTimeEdit* picker)
{
    const QCalendarWidget* calendar = picker->calendarPopup() ? picker->calendarWidget() : nullptr;
    if (!calendar)
        return;
    // The direction is checked even when no English set is given; the names below only when it is.
    if (calendar->layoutDirection() != picker->layoutDirection())
        m_faults.insert(QStringLiteral("%1 calendar reads the other way than its picker").arg(Name(picker)));
    if (!m_english)
        return;
    QStringList names;
    // The month button shows the month, and its menu lists the months to choose from.
    if (const auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"))) {
        names << month->text();
        if (month->menu()) {
            for (const QAction* item : month->menu()->actions())
                names << item->text();
        }
    }
    if (const auto* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))) {
        // Row 0 of the day table holds the weekday names over the days.
        for (int column = 0; column < days->model()->columnCount(); ++column)
            names << days->model()->index(0, column).data().toString();
    }
    for (const QString& name : names) {
        if (EnglishCalendarNames().contains(name))
            m_faults.insert(QStringLiteral("%1 calendar's \"%2\" is still English").arg(Name(picker), name));
    }
}

void WindowTextCheck::CheckCaptionGaps(QWidget* window)
{
    QList<QRect> boxes;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        // Boxes are gathered once for the window and each caption is measured against all of them.
        if (control->isVisibleTo(window) && control->window() == window && IsBox(control))
            boxes << InWindow(control, window, control->rect());
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->window() != window || label->text().isEmpty() || label->wordWrap()
            || Qt::mightBeRichText(label->text()))
            continue;
        const QRect text = DrawnTextRect(label, window);
        for (const QRect& box : boxes) {
            // Only a box on the caption's line stands beside it.
            if (std::min(box.bottom(), text.bottom()) - std::max(box.top(), text.top()) < text.height() / 2)
                continue;
            // The gap is measured on the side where the box's centre lies. Example: text ending at
            // x 99 and a box starting at 101 are 1 pixel apart, under the minimum of 3;
            // overlapping rectangles give a negative gap and fail too.
            const int gap = box.center().x() > text.center().x() ? box.left() - text.right() - 1
                                                                 : text.left() - box.right() - 1;
            if (gap < MinimumCaptionGap)
                m_faults.insert(QStringLiteral("%1 \"%2\" touches its box: %3 pixels apart")
                                    .arg(Name(label), DrawnText(label->text()))
                                    .arg(gap));
        }
    }
}

// No caption, box or button lies over another: a squeezed layout draws one over the next.
void WindowTextCheck::CheckOverlaps(QWidget* window)
{
    QList<const QWidget*> controls;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->window() != window)
            continue;
        const auto* label = qobject_cast<const QLabel*>(control);
        // Captions with text, boxes and push buttons take part; other controls are left out.
        if ((label && !label->text().isEmpty()) || IsBox(control) || qobject_cast<const QPushButton*>(control))
            controls << control;
    }
    for (qsizetype first = 0; first < controls.size(); ++first) {
        // The seen parts are compared, so a control scrolled out of its page does not count as
        // lying over what is shown there.
        const QRect place = SeenInWindow(controls[first], window);
        // Each pair is compared once; pairs where one control holds the other are skipped, since a
        // parent always covers its children.
        for (qsizetype second = first + 1; second < controls.size(); ++second) {
            if (controls[first]->isAncestorOf(controls[second]) || controls[second]->isAncestorOf(controls[first]))
                continue;
            if (place.intersects(SeenInWindow(controls[second], window)))
                m_faults.insert(QStringLiteral("%1 lies over %2").arg(Name(controls[first]), Name(controls[second])));
        }
    }
}

QString WindowTextCheck::Name(const QWidget* control) const
{
    // Gives "window/control(class)"; a control without an object name shows as "window/(class)".
    return m_window->objectName() + QLatin1Char('/') + control->objectName() + QLatin1Char('(')
           + QLatin1String(control->metaObject()->className()) + QLatin1Char(')');
}
