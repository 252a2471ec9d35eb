#pragma once

#include "RecordListModel.h"

#include <functional>
#include <utility>

// A record list over rows of one type: the owner hands over the rows and says what each column
// holds, which picture a cell shows and which id a row's record has.
template <class Row>
class RecordTableModel : public RecordListModel {
public:
    using ValueOf = std::function<QVariant(const Row& row, int column)>;
    using IconOf = std::function<QIcon(const Row& row, int column)>;
    using IdOf = std::function<qint64(const Row& row)>;

    RecordTableModel(std::vector<Column> columns, ValueOf value, IdOf id, QObject* parent = nullptr)
        : RecordListModel(std::move(columns), parent), m_value(std::move(value)), m_id(std::move(id))
    {
    }

    void setIcons(IconOf icon) { m_icon = std::move(icon); }
    // Shows the rows in their order, forgetting any sort.
    void setRows(std::vector<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        ShowInRecordOrder(m_rows.size());
        endResetModel();
    }
    const Row& RowAt(int row) const { return m_rows.at(static_cast<std::size_t>(RecordOf(row))); }

protected:
    QVariant Value(int record, int column) const override { return m_value(Record(record), column); }
    QIcon Icon(int record, int column) const override { return m_icon ? m_icon(Record(record), column) : QIcon(); }
    qint64 Id(int record) const override { return m_id(Record(record)); }

private:
    const Row& Record(int record) const { return m_rows[static_cast<std::size_t>(record)]; }

    std::vector<Row> m_rows;
    ValueOf m_value;
    IdOf m_id;
    IconOf m_icon;
};
