/*
 * Turns header clicks on the attached tree view into sorts of its RecordListModel. It remembers
 * the last column and direction so that Resort can repeat them after a refill.
 */
#include "SorterListView.h"

#include "HandledConnection.h"
#include "ListSorting.h"
#include "RecordListModel.h"

#include <QHeaderView>

QString SorterListView::DateText(double date)
{
    return ListSorting::DateText(date);
}

SorterListView::SorterListView(QObject* parent) : QObject(parent) {}

void SorterListView::setAsText(bool asText)
{
    m_asText = asText;
}

QTreeView* SorterListView::ListView() const
{
    return m_ListView;
}

void SorterListView::setListView(QTreeView* list)
{
    // Clicks on a list that is no longer attached stop reaching the sorter.
    if (m_ListView)
        disconnect(m_ListView->header(), nullptr, this, nullptr);
    m_ListView = list;
    if (!list)
        return;
    // The view's own sorting would reorder by display text behind the sorter's back.
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(true);
    ConnectHandled(list->header(), &QHeaderView::sectionClicked, this, &SorterListView::OnColumnClick);
}

void SorterListView::Resort()
{
    if (m_asText || m_lastColumn < 0)
        return;
    Sort(m_lastColumn, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void SorterListView::OnColumnClick(int column)
{
    // With column 2: a first click (last column -1) sorts ascending. A second click, with
    // m_descending false, sorts descending, and a third ascends again.
    const bool ascending = column != m_lastColumn || m_descending;
    Sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_lastColumn = column;
    m_descending = !ascending;
}

void SorterListView::Sort(int column, Qt::SortOrder order)
{
    // A model of any other kind is left unsorted.
    if (auto* records = qobject_cast<RecordListModel*>(m_ListView->model()))
        records->Sort(column, order, m_asText);
}
