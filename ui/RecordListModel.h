#pragma once

#include "ListSorting.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <vector>

// A report list over records the window has loaded: one row per record, the texts and pictures of
// its cells worked out only when a view asks for them, so that a view draws only the rows it
// shows. A typed column keeps each cell's raw value (a number, or a date or time as a day number)
// and shows it in the program's form; the rows sort by those values (numbers and dates by value,
// texts without regard to case) and remember their records across a sort.
class RecordListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using Kind = ListSorting::Kind;
    // The role of a row's record id, which the selection keeper reads, as item lists carry it.
    static constexpr int IdRole = Qt::UserRole + 1;

    struct Column {
        QString header;
        Kind kind = Kind::Text;
    };

    explicit RecordListModel(std::vector<Column> columns, QObject* parent = nullptr);

    void setHeader(int column, const QString& text);
    // The record shown in the row, as its place in the records the owner handed over.
    int RecordOf(int row) const { return m_order.at(static_cast<std::size_t>(row)); }
    // The row of the record with that id, or -1.
    int RowOfId(qint64 id) const;
    // Orders the rows by the column's values, or by its texts with asText; rows of equal values
    // keep their order. A value that cannot be read leaves the rows as they were.
    void Sort(int column, Qt::SortOrder order, bool asText);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    // Shows the owner's records in their own order; called between beginResetModel and endResetModel.
    void ShowInRecordOrder(std::size_t count);
    // A Text column's text, or a typed column's number or day number.
    virtual QVariant Value(int record, int column) const = 0;
    virtual QIcon Icon(int record, int column) const;
    virtual qint64 Id(int record) const = 0;

private:
    QString Text(int record, int column) const;

    std::vector<Column> m_columns;
    std::vector<int> m_order;
};
