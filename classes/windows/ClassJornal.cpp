/*
 * Paints and drives a journal grid over a Matrix model. Column widths come from the model's cell
 * widths in twips, widened to fit their texts. The header row and first four columns stay put
 * while the rest scrolls. Mouse and keys move the current cell, shown as a dotted frame. Enter,
 * Space or a double-click opens the three-digit score box over a number cell or asks the model to
 * step the cell, and the pop-up menu sets a state or a description. The model reports each changed
 * cell back through OnValueChanged, so the grid re-measures and repaints it, and m_dirty records
 * that the user acted.
 */
#include "ClassJornal.h"

#include "DayNumber.h"
#include "ErrorManager.h"
#include "FormDescription.h"
#include "HandledConnection.h"
#include "Matrix.h"
#include "ModalDialog.h"
#include "PhoneCtrl.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

namespace {

// Row 0 and the number, id and two name columns stay in view while the rest scrolls.
constexpr qint32 FixedColumns = 4;
// Model widths are in twips; dividing by 15 turns them into pixels.
constexpr int TwipsPerPixel = 15;
// 285 / 15 = 19 pixels of text, plus 2, so each row is 21 pixels tall; the score box takes the 19.
constexpr int RowHeight = 285 / TwipsPerPixel + 2;
// The room on each side of a cell's text.
constexpr int TextMargin = 2;

// The frame of a cell that shows what another copy of the program stored over what was read here.
const QColor ChangedElsewhereColour(0xFF, 0x8C, 0x00);

// The vertical gradient of each attendance state and of the header, top colour first.
struct Look {
    QColor top;
    QColor bottom;
};

// Chooses the gradient by cell type; any type not listed here gets the default pair.
Look lookOf(qint32 type)
{
    switch (type) {
    case GridCell::Present:
        return {QColor(0x18, 0x18, 0xFF), Qt::white};
    case GridCell::Late:
        return {QColor(0xFF, 0x02, 0xFF), Qt::white};
    case GridCell::Sick:
        return {QColor(0x03, 0xFF, 0x03), Qt::white};
    case GridCell::Absent:
        return {QColor(0xFF, 0x2F, 0x2F), QColor(0xFF, 0xEC, 0xEC)};
    case GridCell::Header:
        return {Qt::white, QColor(0xCE, 0xCF, 0xDE)};
    default:
        return {QColor(0xBD, 0xBE, 0xBD), Qt::white};
    }
}

}

// The score box is a child of the viewport, so it is placed in the same coordinates as the cells;
// it stays hidden until StartEdit.
ClassJornal::ClassJornal(QWidget* parent)
    : QAbstractScrollArea(parent), txtScore(new PhoneCtrl(viewport())), mnupopup(new QMenu(this))
{
    setObjectName(QStringLiteral("CJ"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    txtScore->setObjectName(QStringLiteral("txtScore"));
    txtScore->setMaxLength(3);
    // One row's height without its 2 spare pixels, so the box fits inside a 21-pixel row.
    txtScore->setFixedHeight(285 / TwipsPerPixel);
    txtScore->hide();
    mnupopup->setObjectName(QStringLiteral("mnupopup"));
    // Each state item is checkable and carries its GridCell state as data; mouseReleaseEvent ticks
    // the one matching the cell and ChooseState reads the data back.
    const auto stateItem = [this](const char* name, const char* caption, qint32 state) {
        QAction* item = mnupopup->addAction(QLatin1String(caption));
        item->setObjectName(QLatin1String(name));
        item->setCheckable(true);
        item->setData(state);
        // The item is captured so ChooseState knows which state was picked and how its tick now
        // stands.
        ConnectHandled(item, &QAction::triggered, this, [this, item] { ChooseState(item); });
        return item;
    };
    mnuPresent = stateItem("mnuPresent", "Present", GridCell::Present);
    mnuLate = stateItem("mnuLate", "Late", GridCell::Late);
    mnuSick = stateItem("mnuSick", "Sick", GridCell::Sick);
    mnuAbsent = stateItem("mnuAbsent", "Absent", GridCell::Absent);
    mnupopup->addSeparator();
    mnuDescription = mnupopup->addAction(QStringLiteral("Description"));
    mnuDescription->setObjectName(QStringLiteral("mnuDescription"));
    ConnectHandled(mnuDescription, &QAction::triggered, this, &ClassJornal::EditDescription);
    // Lets eventFilter swallow Enter and Space in the box once they have committed.
    txtScore->installEventFilter(this);
    // Leaving the box, Enter and Space all write its text back to the model through Commit.
    ConnectHandled(txtScore, &PhoneCtrl::OnLostFocus, this, &ClassJornal::Commit);
    ConnectHandled(txtScore, &PhoneCtrl::OnEnter, this, &ClassJornal::Commit);
    ConnectHandled(txtScore, &PhoneCtrl::OnSpace, this, &ClassJornal::Commit);
}

bool ClassJornal::eventFilter(QObject* watched, QEvent* event)
{
    // The keys that commit a mark end there: passed on, they would reach the grid and act again.
    if (watched == txtScore && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
            return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

// matrix must be non-null, as it is dereferenced at once. The old model's callback is cleared
// first so it can no longer reach this grid; RedrawAll then re-measures, resets the frame to cell
// 0,0 and repaints.
void ClassJornal::setDataSource(std::shared_ptr<Matrix> matrix)
{
    if (m_matrix)
        m_matrix->OnValueChanged = nullptr;
    m_matrix = std::move(matrix);
    // Each change the model reports moves the frame onto that cell and re-measures its column.
    m_matrix->OnValueChanged = [this](qint32 col, qint32 row) { UpdateCell(col, row); };
    RedrawAll();
}

qint32 ClassJornal::TextRoom(qint32 col) const
{
    // A column outside the vector counts as width 0, which gives -4.
    return m_columnWidths.value(col) - 2 * TextMargin;
}

QRect ClassJornal::CellRect(qint32 col, qint32 row) const
{
    // A grid without a model and cells out of range both give an empty rect.
    if (!m_matrix || col < 0 || row < 0 || col >= m_matrix->ColCount() || row >= m_matrix->RowCount())
        return {};
    // Fixed columns ignore the horizontal scroll; e.g. column 5 starting at 300 with scroll 120
    // lands at 180.
    const int x = columnLeft(col) - (col < FixedColumns ? 0 : horizontalScrollBar()->value());
    // Row 0 ignores the vertical scroll; e.g. row 3 with scroll 21 sits at 3 * 21 - 21 = 42.
    const int y = row * RowHeight - (row == 0 ? 0 : verticalScrollBar()->value());
    const QRect rect(x, y, m_columnWidths[col], RowHeight);
    // A scrolling cell lying wholly behind the fixed columns or wholly within the header's height
    // counts as hidden, as does one outside the viewport.
    if ((col >= FixedColumns && rect.right() < fixedWidth()) || (row > 0 && rect.bottom() < RowHeight)
        || !rect.intersects(viewport()->rect()))
        return {};
    // Mirrored for right-to-left layouts, so the result is in visual coordinates.
    return QStyle::visualRect(layoutDirection(), viewport()->rect(), rect);
}

void ClassJornal::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    // Anything beyond the last row or column shows the base colour.
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    if (!m_matrix)
        return;
    // Scrolling cells first, then the fixed row and columns over them.
    const auto drawArea = [&](bool fixedCols, bool fixedRow) {
        // save and restore keep each pass's clip from reaching the next pass.
        painter.save();
        // Scrolling passes start after the fixed columns and below the header row, so they never
        // paint over the fixed parts.
        const int left = fixedCols ? 0 : fixedWidth();
        const int top = fixedRow ? 0 : RowHeight;
        painter.setClipRect(QStyle::visualRect(layoutDirection(), viewport()->rect(),
                                               QRect(left, top, fixedCols ? fixedWidth() : viewport()->width(),
                                                     viewport()->height())));
        // The fixed-row pass draws only row 0, or nothing when the model has no rows; the other
        // passes draw rows 1 onwards.
        for (qint32 row = fixedRow ? 0 : 1; row < (fixedRow ? std::min<qint32>(1, m_matrix->RowCount()) : m_matrix->RowCount()); ++row) {
            const int y = row * RowHeight - (fixedRow ? 0 : verticalScrollBar()->value());
            // Rows come in order, so the first one starting below the viewport ends the pass.
            if (y > viewport()->height())
                break;
            // Rows scrolled up out of this pass's area are skipped.
            if (y + RowHeight < top)
                continue;
            // The fixed-column passes draw at most the first four columns; the others draw from
            // the fifth column on.
            for (qint32 col = fixedCols ? 0 : FixedColumns; col < (fixedCols ? std::min(FixedColumns, m_matrix->ColCount()) : m_matrix->ColCount()); ++col) {
                const int x = columnLeft(col) - (fixedCols ? 0 : horizontalScrollBar()->value());
                if (x > viewport()->width())
                    break;
                // Columns ending left of the pass's left edge are skipped.
                if (x + m_columnWidths[col] >= left)
                    drawCell(painter, col, row,
                             QStyle::visualRect(layoutDirection(), viewport()->rect(),
                                                QRect(x, y, m_columnWidths[col], RowHeight)));
            }
        }
        painter.restore();
    };
    // The corner, with fixed row and fixed columns, is drawn last, over both the header row and
    // the name columns.
    drawArea(false, false);
    drawArea(true, false);
    drawArea(false, true);
    drawArea(true, true);
    // The dotted frame shows only while the grid has focus and some of the current cell is in
    // view.
    const QRect current = CellRect(m_currentCol, m_currentRow);
    if (!current.isEmpty() && hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        painter.drawRect(current.adjusted(1, 1, -2, -2));
    }
}

// Fills by type (a gradient for attendance and header cells, the light colour for number and text
// cells, nothing otherwise), then draws the border, the header highlight, the changed-elsewhere
// frame and the text, in that order.
void ClassJornal::drawCell(QPainter& painter, qint32 col, qint32 row, const QRect& rect) const
{
    const qint32 type = m_matrix->CellType(col, row);
    const bool pictured = GridCell::IsAttendance(type) || type == GridCell::Header;
    if (pictured) {
        const Look look = lookOf(type);
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, look.top);
        gradient.setColorAt(1, look.bottom);
        painter.fillRect(rect, gradient);
    } else if (type == GridCell::Number || type == GridCell::Text) {
        painter.fillRect(rect, palette().color(QPalette::Light));
    }
    painter.setPen(palette().color(QPalette::Mid));
    // Shrunk by one pixel so the 1-pixel outline stays within the cell's own rect.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    if (type == GridCell::Header) {
        painter.setPen(Qt::white);
        // White top and left edges give header cells a raised look.
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
    }
    if (m_matrix->ChangedElsewhere(col, row)) {
        painter.setPen(QPen(ChangedElsewhereColour, 2));
        painter.drawRect(rect.adjusted(1, 1, -2, -2));
    }
    const QString text = m_matrix->CellValue(col, row);
    if (text.isEmpty())
        return;
    // Text cells align to where reading starts and the others are centred; all sit at the top.
    const Qt::Alignment alignment =
        (type == GridCell::Text ? QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) : Qt::AlignHCenter) | Qt::AlignTop;
    // Two pixels in at each side, one at the top and bottom.
    const QRect textRect = rect.adjusted(TextMargin, 1, -TextMargin, -1);
    if (GridCell::IsAttendance(type)) {
        // Inset: a light copy of the text just below and right of it.
        painter.setPen(Qt::white);
        painter.drawText(textRect.translated(1, 1), alignment, text);
    }
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(textRect, alignment, text);
}

// Hovering moves the frame along with the pointer and updates the tooltip; errors are passed to
// ErrorManager rather than leaving the event handler.
void ClassJornal::mouseMoveEvent(QMouseEvent* event)
{
    ErrorManager::instance().HandleErrorsOf([&] {
        const Place place = cellAt(event->position().toPoint());
        if (!place.valid())
            return;
        setCurrentCell(place.col, place.row);
        ShowToolTip(place.col, place.row);
    });
}

void ClassJornal::mousePressEvent(QMouseEvent* event)
{
    // Taking focus makes the frame show and sends keys to the grid.
    setFocus();
    const Place place = cellAt(event->position().toPoint());
    if (place.valid())
        setCurrentCell(place.col, place.row);
}

void ClassJornal::mouseDoubleClickEvent(QMouseEvent* event)
{
    ErrorManager::instance().HandleErrorsOf([&] {
        const Place place = cellAt(event->position().toPoint());
        if (!place.valid())
            return;
        const qint32 type = m_matrix->CellType(place.col, place.row);
        // Text and header cells ignore a double-click.
        if (type != GridCell::Text && type != GridCell::Header)
            Act(place.col, place.row);
    });
}

void ClassJornal::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a right-button release opens the menu, and only over attendance cells.
    if (event->button() != Qt::RightButton)
        return;
    ErrorManager::instance().HandleErrorsOf([&] {
        const Place place = cellAt(event->position().toPoint());
        if (!place.valid())
            return;
        const qint32 type = m_matrix->CellType(place.col, place.row);
        if (type == GridCell::Text || type == GridCell::Number || type == GridCell::Header)
            return;
        setCurrentCell(place.col, place.row);
        // Exactly the item whose state the cell has is ticked; a cell in any other state shows
        // none.
        UncheckStates();
        for (QAction* item : {mnuPresent, mnuLate, mnuSick, mnuAbsent})
            item->setChecked(item->data().toInt() == type);
        // popup returns at once; the chosen item reaches ChooseState, which acts on the current
        // cell set just above.
        mnupopup->popup(viewport()->mapToGlobal(event->position().toPoint()));
    });
}

void ClassJornal::keyPressEvent(QKeyEvent* event)
{
    // Without a model or cells, keys go to the base class; this also keeps moveFrame's clamp
    // ranges from being empty.
    if (!m_matrix || m_matrix->RowCount() == 0 || m_matrix->ColCount() == 0)
        return QAbstractScrollArea::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter and Space act on the current cell as a double-click would.
        ErrorManager::instance().HandleErrorsOf([this] { Act(m_currentCol, m_currentRow); });
        return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // Right to left the columns run leftwards, so each arrow moves the frame the way it points.
        const bool towardsLaterColumns = (event->key() == Qt::Key_Right) != isRightToLeft();
        return moveFrame(m_currentCol + (towardsLaterColumns ? 1 : -1), m_currentRow);
    }
    case Qt::Key_Up:
        return moveFrame(m_currentCol, m_currentRow - 1);
    case Qt::Key_Down:
        return moveFrame(m_currentCol, m_currentRow + 1);
    case Qt::Key_Home: {
        // Home shows the row from its start and puts the frame on the first day, where marking
        // begins; with Ctrl it goes to the first student's row too.
        const qint32 row = event->modifiers() & Qt::ControlModifier ? 1 : m_currentRow;
        // Scrolling to the start first means moveFrame scrolls again only when the first day lies
        // beyond the view.
        horizontalScrollBar()->setValue(0);
        return moveFrame(firstDayColumn(), row);
    }
    case Qt::Key_End: {
        // Ctrl+End also goes to the last row; End alone stays in the row; both go to the last
        // column.
        const qint32 row = event->modifiers() & Qt::ControlModifier ? m_matrix->RowCount() - 1 : m_currentRow;
        return moveFrame(m_matrix->ColCount() - 1, row);
    }
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

// Handled here because Qt's own event handling uses Tab to move focus before keyPressEvent would
// see it.
bool ClassJornal::event(QEvent* event)
{
    // Tab and Shift+Tab step the frame along the row, as in a sheet, instead of leaving the grid.
    if (event->type() == QEvent::KeyPress && m_matrix && m_matrix->RowCount() > 0 && m_matrix->ColCount() > 0) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Backtab or Shift+Tab go back; moveFrame clamps at the row's ends, so Tab on the last
            // column stays there.
            const bool backwards = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            moveFrame(m_currentCol + (backwards ? -1 : 1), m_currentRow);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void ClassJornal::scrollContentsBy(int, int)
{
    // Any scroll first commits an open score box, which would otherwise stay where its cell used
    // to be.
    ErrorManager::instance().HandleErrorsOf([this] { Commit(); });
    // Cells are painted from the scroll values, so a repaint is all scrolling needs.
    viewport()->update();
}

QSize ClassJornal::sizeHint() const
{
    if (!m_matrix)
        return QAbstractScrollArea::sizeHint();
    // The frame on both sides, plus one scroll bar's breadth each way.
    const int frame = 2 * frameWidth();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return {columnLeft(m_matrix->ColCount()) + frame + bar, m_matrix->RowCount() * RowHeight + frame + bar};
}

void ClassJornal::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Ranges and page steps depend on the viewport size, so they are recomputed after every
    // resize.
    updateScrollBars();
}

void ClassJornal::RedrawAll()
{
    // One width per column, reset to 0 before measuring.
    m_columnWidths.fill(0, m_matrix->ColCount());
    for (qint32 col = 0; col < m_matrix->ColCount(); ++col) {
        // Each row overwrites the column's width, so the last row's model width is the one
        // WidenToTexts starts from.
        for (qint32 row = 0; row < m_matrix->RowCount(); ++row)
            m_columnWidths[col] = m_matrix->width(col, row) / TwipsPerPixel;
        WidenToTexts(col);
    }
    // The frame goes back to the top-left cell.
    m_currentCol = 0;
    m_currentRow = 0;
    updateScrollBars();
    viewport()->update();
}

void ClassJornal::UpdateCell(qint32 col, qint32 row)
{
    // Called for each cell the model reports as changed: the frame moves there, and the column is
    // re-measured from this cell's model width and all its texts.
    setCurrentCell(col, row);
    m_columnWidths[col] = m_matrix->width(col, row) / TwipsPerPixel;
    WidenToTexts(col);
    viewport()->update();
}

void ClassJornal::WidenToTexts(qint32 col)
{
    // A longer translation, a long name or a larger font widens the column instead of being cut.
    for (qint32 row = 0; row < m_matrix->RowCount(); ++row) {
        // Text advance plus both margins and one pixel for the border; e.g. a 40-pixel name needs
        // 45.
        const int need = fontMetrics().horizontalAdvance(m_matrix->CellValue(col, row)) + 2 * TextMargin + 1;
        m_columnWidths[col] = std::max(m_columnWidths[col], need);
    }
}

void ClassJornal::setCurrentCell(qint32 col, qint32 row)
{
    // No repaint when the frame does not move.
    if (col == m_currentCol && row == m_currentRow)
        return;
    m_currentCol = col;
    m_currentRow = row;
    viewport()->update();
}

void ClassJornal::moveFrame(qint32 col, qint32 row)
{
    // With 10 columns, a column of -1 becomes 0 and 12 becomes 9.
    col = std::clamp(col, 0, m_matrix->ColCount() - 1);
    row = std::clamp(row, 0, m_matrix->RowCount() - 1);
    setCurrentCell(col, row);
    // The keys move the frame where the user looks: the grid follows it.
    ensureVisible(col, row);
}

// Maps a viewport point to a cell, or to an invalid Place when it hits none.
ClassJornal::Place ClassJornal::cellAt(const QPoint& visualPoint) const
{
    if (!m_matrix)
        return {};
    // Right to left, the first column lies at the right edge.
    const QPoint point = isRightToLeft() ? QPoint(viewport()->width() - 1 - visualPoint.x(), visualPoint.y()) : visualPoint;
    // Points in the header row are not scrolled; below it the scroll offset is added.
    const int y = point.y() < RowHeight ? point.y() : point.y() + verticalScrollBar()->value();
    const int x = point.x() < fixedWidth() ? point.x() : point.x() + horizontalScrollBar()->value();
    // E.g. y 50 with no scroll gives row 50 / 21 = 2.
    const qint32 row = y / RowHeight;
    // The search starts at the first fixed or first scrolling column, depending on the region the
    // point lies in; the first column whose right edge lies past x is the one hit.
    qint32 col = point.x() < fixedWidth() ? 0 : FixedColumns;
    while (col < m_matrix->ColCount() && x >= columnLeft(col) + m_columnWidths[col])
        ++col;
    // Points left of or above the grid, or past its last row or column, hit no cell.
    if (point.x() < 0 || point.y() < 0 || row >= m_matrix->RowCount() || col >= m_matrix->ColCount())
        return {};
    return {col, row};
}

void ClassJornal::Act(qint32 col, qint32 row)
{
    if (m_matrix->CellType(col, row) == GridCell::Number)
        return StartEdit(row, col);
    m_matrix->DblClick(col, row);
    m_dirty = true;
}

void ClassJornal::StartEdit(qint32 row, qint32 col)
{
    // Scrolls before reading CellRect, since that rect is empty for a cell out of view and the box
    // would be misplaced.
    ensureVisible(col, row);
    setCurrentCell(col, row);
    m_editedCol = col;
    m_editedRow = row;
    txtScore->setText(m_matrix->CellValue(col, row));
    const QRect rect = CellRect(col, row);
    // One pixel up, so the 19-pixel box lines up within the 21-pixel row.
    txtScore->setGeometry(rect.left(), rect.top() - 1, rect.width(), txtScore->height());
    txtScore->show();
    txtScore->setFocus();
    // Opening the box counts as an edit, even if the text is kept.
    m_dirty = true;
}

void ClassJornal::Commit()
{
    // With the box already hidden, another lost focus, Enter or scroll does nothing.
    if (txtScore->isHidden())
        return;
    txtScore->hide();
    // A change callback that runs during setCellValue moves the frame onto the edited cell through
    // UpdateCell, so the frame is saved here and put back after.
    const qint32 col = m_currentCol;
    const qint32 row = m_currentRow;
    // Writes to the cell the box was opened on, not the current one, which hovering may have moved
    // meanwhile.
    m_matrix->setCellValue(m_editedCol, m_editedRow, txtScore->text());
    setCurrentCell(col, row);
    // Focus goes back to the grid so the keys move the frame again.
    setFocus();
}

void ClassJornal::ChooseState(QAction* item)
{
    // The item's tick is already toggled by the menu: a tick chosen again goes off and clears the cell.
    const bool ticked = item->isChecked();
    // At most one state is ticked at a time.
    UncheckStates();
    item->setChecked(ticked);
    // E.g. Late chosen while ticked: the tick goes off and the cell becomes NotMarked.
    SetState(ticked ? item->data().toInt() : GridCell::NotMarked);
    m_dirty = true;
}

void ClassJornal::SetState(qint32 state)
{
    // Acts on the current cell, which the right-click set before the menu opened.
    m_matrix->setCellType(m_currentCol, m_currentRow, state);
}

void ClassJornal::EditDescription()
{
    FormDescription dialog(this);
    dialog.setWindowTitle(QStringLiteral("Description"));
    dialog.txtDesc()->setPlainText(m_matrix->Description(m_currentCol, m_currentRow));
    ModalDialog::Exec(&dialog);
    // Only OK writes the text; cancelling leaves the description and Dirty as they were.
    if (dialog.OK()) {
        m_matrix->setDescription(m_currentCol, m_currentRow, dialog.txtDesc()->toPlainText());
        m_dirty = true;
    }
}

void ClassJornal::UncheckStates()
{
    for (QAction* item : {mnuPresent, mnuLate, mnuSick, mnuAbsent})
        item->setChecked(false);
}

void ClassJornal::ShowToolTip(qint32 col, qint32 row)
{
    const Variant& tag = m_matrix->CellTag(col, row);
    QString tip;
    // Changed-elsewhere takes precedence over the date; a cell with neither gets an empty tip,
    // which shows none.
    if (m_matrix->ChangedElsewhere(col, row)) {
        tip = QStringLiteral("Changed in another copy of the program: this cell shows the stored value.");
    } else if (!tag.isEmpty()) {
        // The tag holds a day number, shown as the long day name followed by day, short month and
        // year.
        const QDate date = DayNumber::ToDate(tag.toDate());
        tip = QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat) + QLocale().toString(date, QStringLiteral(" dd MMM yyyy"));
    }
    viewport()->setToolTip(tip);
}

void ClassJornal::updateScrollBars()
{
    if (!m_matrix)
        return;
    // The full content size: all column widths and every row.
    const int width = columnLeft(m_matrix->ColCount());
    const int height = m_matrix->RowCount() * RowHeight;
    // E.g. 900 pixels of columns in a 600-pixel viewport scroll from 0 to 300.
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    // A page is the width of the scrolling part, never below 1.
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width() - fixedWidth()));
    // 700 / 15 = 46 pixels per arrow click.
    horizontalScrollBar()->setSingleStep(700 / TwipsPerPixel);
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    // A vertical page leaves out the header row; each step is one row.
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height() - RowHeight));
    verticalScrollBar()->setSingleStep(RowHeight);
}

void ClassJornal::ensureVisible(qint32 col, qint32 row)
{
    // The least scroll that shows the cell whole beside the fixed columns and under the fixed row;
    // a cell larger than the room shows its start.
    const auto scroll = [](QScrollBar* bar, int showsEnd, int showsStart) {
        // max raises the value until the cell's end shows, then min caps it so its start is never
        // hidden; e.g. value 0, showsEnd 140, showsStart 100 gives 100.
        bar->setValue(std::min(std::max(bar->value(), showsEnd), showsStart));
    };
    // Fixed columns and the header row never scroll, so they need no scrolling.
    if (col >= FixedColumns)
        scroll(horizontalScrollBar(), columnLeft(col) + m_columnWidths[col] - viewport()->width(),
               columnLeft(col) - fixedWidth());
    if (row > 0)
        scroll(verticalScrollBar(), (row + 1) * RowHeight - viewport()->height(), (row - 1) * RowHeight);
}

qint32 ClassJornal::firstDayColumn() const
{
    // Only a day's header cell carries a tag, its date.
    for (qint32 col = FixedColumns; col < m_matrix->ColCount(); ++col) {
        if (!m_matrix->CellTag(col, 0).isEmpty())
            return col;
    }
    return FixedColumns;
}

qint32 ClassJornal::columnLeft(qint32 col) const
{
    // The sum of the widths before col, so columnLeft(ColCount()) is the whole width; it is
    // recounted on each call, also for every painted cell.
    qint32 left = 0;
    for (qint32 index = 0; index < col; ++index)
        left += m_columnWidths[index];
    return left;
}

qint32 ClassJornal::fixedWidth() const
{
    // With fewer than four columns, the fixed part is as wide as the columns there are.
    return columnLeft(std::min<qint32>(FixedColumns, static_cast<qint32>(m_columnWidths.size())));
}
