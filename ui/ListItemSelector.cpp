#include "ListItemSelector.h"

#include "AppError.h"
#include "ErrorManager.h"
#include "ModuleStartWindows.h"

namespace {

const QString Source = QStringLiteral("ListItemSelector");

qint32 RowId(const QTreeWidgetItem* row)
{
    bool isNumber = false;
    const qint32 id = row->data(0, ListItemSelector::IdRole).toInt(&isNumber);
    if (!isNumber)
        throw AppError(AppError::TypeMismatch, Source, QStringLiteral("Type mismatch"));
    return id;
}

// Selects the row alone, whatever selection mode the list has.
void Select(QTreeWidget* list, QTreeWidgetItem* row)
{
    list->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}

ListItemSelector::ListItemSelector(QObject* parent) : QObject(parent) {}

QTreeWidget* ListItemSelector::List() const
{
    return m_list;
}

void ListItemSelector::setList(QTreeWidget* list)
{
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    if (!list)
        return;
    connect(list, &QTreeWidget::itemClicked, this, &ListItemSelector::Remember);
    connect(list, &QTreeWidget::itemDoubleClicked, this, &ListItemSelector::Remember);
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
    if (m_list->topLevelItemCount() == 0)
        return;
    const qint32 id = useNext ? m_neighbourId : m_selectedId;
    for (int index = 0; id != -1 && index < m_list->topLevelItemCount(); ++index) {
        QTreeWidgetItem* row = m_list->topLevelItem(index);
        if (RowId(row) == id) {
            Select(m_list, row);
            m_list->scrollToItem(row);
            return;
        }
    }
    Select(m_list, m_list->topLevelItem(0));
}

void ListItemSelector::Remember(QTreeWidgetItem* row)
{
    ErrorManager::instance().HandleErrorsOf([this, row] {
        const qint32 count = m_list->topLevelItemCount();
        const qint32 neighbour = ModuleStart::NeighbourIndex(m_list->indexOfTopLevelItem(row) + 1, count);
        m_selectedId = RowId(row);
        m_neighbourId = neighbour == -1 ? -1 : RowId(m_list->topLevelItem(neighbour - 1));
    });
}
