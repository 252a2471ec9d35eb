/*
 * Follows the rows the user clicks and selects one again by id after a refill. setList ties clicks
 * and double-clicks to Remember, which reads the clicked row's id and a neighbour's id from column
 * 0's IdRole data. SelectListItem later searches the rows for one of those ids and falls back to
 * the first row.
 */
#include "ListItemSelector.h"

#include "AppError.h"
#include "HandledConnection.h"
#include "ModuleStartWindows.h"

namespace {

const QString Source = QStringLiteral("ListItemSelector");

qint32 RowId(const QAbstractItemModel* rows, int row)
{
    bool isNumber = false;
    // Data that does not convert to an integer, a missing IdRole value among it, raises a type
    // mismatch.
    const qint32 id = rows->index(row, 0).data(ListItemSelector::IdRole).toInt(&isNumber);
    if (!isNumber)
        throw AppError(AppError::TypeMismatch, Source, QStringLiteral("Type mismatch"));
    return id;
}

// Selects the row alone, whatever selection mode the list has, and scrolls to it.
void Select(QTreeView* list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    // ClearAndSelect with Rows replaces any earlier selection by the whole row and makes it
    // current, even in a multi-selection list.
    list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->scrollTo(index);
}

}

ListItemSelector::ListItemSelector(QObject* parent) : QObject(parent) {}

QTreeView* ListItemSelector::List() const
{
    return m_list;
}

void ListItemSelector::setList(QTreeView* list)
{
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    if (!list)
        return;
    ConnectHandled(list, &QAbstractItemView::clicked, this, &ListItemSelector::Remember);
    ConnectHandled(list, &QAbstractItemView::doubleClicked, this, &ListItemSelector::Remember);
}

void ListItemSelector::Reset()
{
    m_selectedId = -1;
    m_neighbourId = -1;
}

qint32 ListItemSelector::SelectedID() const
{
    return m_selectedId;
}

void ListItemSelector::setSelectedID(qint32 id)
{
    m_selectedId = id;
}

void ListItemSelector::SelectListItem(bool useNext)
{
    const QAbstractItemModel* rows = m_list->model();
    const int count = rows->rowCount();
    if (count == 0)
        return;
    const qint32 id = useNext ? m_neighbourId : m_selectedId;
    // An id of -1 means nothing is remembered; the loop then never runs and the first row is
    // selected.
    for (int row = 0; id != -1 && row < count; ++row) {
        if (RowId(rows, row) == id) {
            Select(m_list, row);
            return;
        }
    }
    Select(m_list, 0);
}

void ListItemSelector::Remember(const QModelIndex& index)
{
    const QAbstractItemModel* rows = m_list->model();
    const qint32 count = rows->rowCount();
    // The call is given the row counted from 1 and its answer is turned back into a row by
    // subtracting 1; clicking row 2 of 5 passes 3, and an answer of -1 leaves no neighbour.
    const qint32 neighbour = ModuleStart::NeighbourIndex(index.row() + 1, count);
    m_selectedId = RowId(rows, index.row());
    m_neighbourId = neighbour == -1 ? -1 : RowId(rows, neighbour - 1);
}
