#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QTreeView>

// Remembers the record the user last clicked in a list, by its id, with the id of a neighbouring
// row to fall back on, so that the owner can select it again after refilling the list. Each row
// carries its record's id as column 0's IdRole data: an item list's rows set it, a RecordListModel
// gives it.
class ListItemSelector : public QObject {
    Q_OBJECT

public:
    // Beside the sorter's raw value, which column 0 may carry too.
    static constexpr int IdRole = Qt::UserRole + 1;

    explicit ListItemSelector(QObject* parent = nullptr);

    QTreeView* List() const;
    void setList(QTreeView* list);
    // Forgets the record and its neighbour.
    void Reset();
    qint32 SelectedID() const;
    // Remembers another record; its neighbour stays.
    void setSelectedID(qint32 id);
    // Selects the remembered record's row, or its neighbour's with useNext, and scrolls to it.
    // With nothing remembered, or a record no longer listed, the first row is selected.
    void SelectListItem(bool useNext);

private:
    void Remember(const QModelIndex& index);

    QPointer<QTreeView> m_list;
    qint32 m_selectedId = -1;
    qint32 m_neighbourId = -1;
};
