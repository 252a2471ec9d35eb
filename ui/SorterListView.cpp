#include "SorterListView.h"

#include "ErrorManager.h"
#include "ListSorting.h"
#include "RecordListModel.h"
#include "Variant.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <vector>

namespace {

using ListSorting::Kind;

Variant RawValue(const QTreeWidgetItem* row, int column)
{
    const QVariant raw = row->data(column, SorterListView::RawValueRole);
    if (!raw.isValid())
        return Variant(row->text(column).trimmed());
    if (raw.typeId() == QMetaType::QString)
        return Variant(raw.toString().trimmed());
    return Variant(raw.toDouble());
}

// Puts the rows in the given order, keeping the selection and the current row, without telling
// the owner about a selection that only seemed to change on the way.
void Reorder(QTreeWidget* list, const QList<QTreeWidgetItem*>& rows)
{
    const QSignalBlocker blocker(list);
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    QTreeWidgetItem* current = list->currentItem();
    list->invisibleRootItem()->takeChildren();
    list->addTopLevelItems(rows);
    list->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* row : selected)
        row->setSelected(true);
}

}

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
    if (m_ListView)
        disconnect(m_ListView->header(), nullptr, this, nullptr);
    m_ListView = list;
    if (!list)
        return;
    // The view's own sorting would reorder by display text behind the sorter's back.
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(true);
    connect(list->header(), &QHeaderView::sectionClicked, this, &SorterListView::OnColumnClick);
}

void SorterListView::Resort()
{
    if (m_asText || m_lastColumn < 0)
        return;
    Sort(m_lastColumn, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void SorterListView::OnColumnClick(int column)
{
    ErrorManager::instance().HandleErrorsOf([this, column] {
        const bool ascending = column != m_lastColumn || m_descending;
        Sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        m_lastColumn = column;
        m_descending = !ascending;
    });
}

void SorterListView::Sort(int column, Qt::SortOrder order)
{
    if (auto* items = qobject_cast<QTreeWidget*>(m_ListView.data()))
        SortItems(items, column, order);
    else if (auto* records = qobject_cast<RecordListModel*>(m_ListView->model()))
        records->Sort(column, order, m_asText);
}

void SorterListView::SortItems(QTreeWidget* list, int column, Qt::SortOrder order)
{
    const Kind kind = m_asText ? Kind::Text : ListSorting::KindNamed(list->headerItem()->data(column, KindRole).toString());
    const QTreeWidgetItem* root = list->invisibleRootItem();
    // Every key is read before the list changes, so a cell that cannot be read leaves it as it was.
    std::vector<ListSorting::Key> keys;
    for (int index = 0; index < root->childCount(); ++index)
        keys.push_back(ListSorting::KeyOf(kind, RawValue(root->child(index), column), root->child(index)->text(column)));
    QList<QTreeWidgetItem*> rows;
    for (int position : ListSorting::Order(kind, keys, order))
        rows.append(root->child(position));
    Reorder(list, rows);
    if (kind == Kind::Text)
        return;
    for (QTreeWidgetItem* row : rows)
        row->setText(column, ListSorting::DisplayText(kind, RawValue(row, column)));
}
