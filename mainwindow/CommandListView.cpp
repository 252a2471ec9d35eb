/*
 * Shows commands as a static icon grid, with each entry keeping its key under the user role. Mouse
 * releases and Enter turn into RunEntry. A flag set on a left double-click and cleared on every
 * press keeps one gesture from running twice. Arrow keys are swapped in a right-to-left layout.
 */
#include "CommandListView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int KeyRole = Qt::UserRole;

// Rounds to the nearest whole number under the default rounding mode, then clamps to the 16-bit
// range: 12.6 gives 13, and 40000.2 gives 32767.
int Whole16(double value)
{
    const double rounded = std::nearbyint(value);
    return static_cast<int>(std::clamp<double>(rounded, std::numeric_limits<qint16>::min(),
                                               std::numeric_limits<qint16>::max()));
}

}

CommandListView::CommandListView(QWidget* parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setIconSize(QSize(48, 48));
    setGridSize(QSize(116, 92));
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
}

QListWidgetItem* CommandListView::AddEntry(const QString& key, const QString& caption, const QIcon& picture)
{
    auto* entry = new QListWidgetItem(picture, caption, this);
    entry->setData(KeyRole, key);
    entry->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return entry;
}

QListWidgetItem* CommandListView::Entry(const QString& key) const
{
    // A linear search; when keys repeat, the first entry in row order wins.
    for (int row = 0; row < count(); ++row) {
        if (Key(item(row)) == key)
            return item(row);
    }
    return nullptr;
}

QString CommandListView::Key(const QListWidgetItem* entry)
{
    return entry->data(KeyRole).toString();
}

void CommandListView::mousePressEvent(QMouseEvent* event)
{
    m_releaseEndsDoubleClick = false;
    QListWidget::mousePressEvent(event);
}

void CommandListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends press, release, double-click, release. The first release has already run the entry,
    // so only the release after this one is skipped.
    if (event->button() == Qt::LeftButton)
        m_releaseEndsDoubleClick = true;
    QListWidget::mouseDoubleClickEvent(event);
}

void CommandListView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF position = event->position();
    m_lastRelease = QPoint(Whole16(position.x()), Whole16(position.y()));
    QListWidget::mouseReleaseEvent(event);
    // Every button updates m_lastRelease, but only the left one runs an entry, and only after the
    // base class has handled the release.
    if (event->button() != Qt::LeftButton)
        return;
    if (m_releaseEndsDoubleClick) {
        m_releaseEndsDoubleClick = false;
        return;
    }
    emit RunEntry(itemAt(m_lastRelease));
}

void CommandListView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QListWidget::keyPressEvent(event);
        return;
    }
    // Return and Enter never reach the base class.
    const QList<QListWidgetItem*> selected = selectedItems();
    emit RunEntry(selected.isEmpty() ? nullptr : selected.first());
}

QModelIndex CommandListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // The entries are laid out mirrored right to left, but the list steps in their order: each
    // arrow is turned round so that it moves the selection the way it points on the screen.
    if (isRightToLeft() && cursorAction == MoveLeft)
        cursorAction = MoveRight;
    else if (isRightToLeft() && cursorAction == MoveRight)
        cursorAction = MoveLeft;
    return QListWidget::moveCursor(cursorAction, modifiers);
}
