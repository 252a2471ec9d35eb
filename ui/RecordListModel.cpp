/*
 * A table model whose row n shows the record at m_order[n] of the records the owner handed over; a
 * subclass supplies each record's Value, Id and, optionally, Icon, and the display text is built
 * only when data is asked for. ShowInRecordOrder sets the mapping to row i showing record i. Sort
 * computes keys through ListSorting, rebuilds m_order, and moves the views' persistent indexes so
 * a selection stays on its records.
 */
#include "RecordListModel.h"

#include <numeric>

namespace {

Variant ToVariant(const QVariant& value)
{
    // Texts are trimmed before display and sorting; any other value is read as a number, a date or
    // time as its day number.
    if (value.typeId() == QMetaType::QString)
        return Variant(value.toString().trimmed());
    return Variant(value.toDouble());
}

}

RecordListModel::RecordListModel(std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

void RecordListModel::setHeader(int column, const QString& text)
{
    // at() throws for a column out of range before the header is changed or the signal goes out.
    m_columns.at(static_cast<std::size_t>(column)).header = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int RecordListModel::RowOfId(qint64 id) const
{
    for (std::size_t row = 0; row < m_order.size(); ++row) {
        if (Id(m_order[row]) == id)
            return static_cast<int>(row);
    }
    return -1;
}

void RecordListModel::Sort(int column, Qt::SortOrder order, bool asText)
{
    // With asText, any column sorts by its shown text rather than its typed values.
    const Kind kind = asText ? Kind::Text : m_columns.at(static_cast<std::size_t>(column)).kind;
    // Every key is read before the rows move, so a value that cannot be read leaves them as they were.
    std::vector<ListSorting::Key> keys;
    keys.reserve(m_order.size());
    for (int record : m_order)
        keys.push_back(kind == Kind::Text ? ListSorting::Key{0, Text(record, column)}
                                          : ListSorting::KeyOf(kind, ToVariant(Value(record, column))));
    // positions[row] is the old row that moves to row; for {2, 0, 1}, sorted becomes {order[2],
    // order[0], order[1]}, and newRowOf maps old row 2 to 0, 0 to 1 and 1 to 2.
    const std::vector<int> positions = ListSorting::Order(kind, keys, order);
    // Announced only after every key is read, so a key that fails leaves the views without a
    // half-made change.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRowOf(m_order.size());
    std::vector<int> sorted(m_order.size());
    for (std::size_t row = 0; row < positions.size(); ++row) {
        sorted[row] = m_order[static_cast<std::size_t>(positions[row])];
        newRowOf[static_cast<std::size_t>(positions[row])] = static_cast<int>(row);
    }
    m_order = std::move(sorted);
    // Persistent indexes such as the selection still hold old row numbers; each moves to newRowOf
    // of its old row, keeping its column.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(this->index(newRowOf.at(static_cast<std::size_t>(index.row())), index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: an item has no child rows.
    return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

int RecordListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int record = RecordOf(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return Text(record, index.column());
    case Qt::DecorationRole: {
        const QIcon icon = Icon(record, index.column());
        // A null icon returns an empty value, so the view draws no picture in that cell.
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    case IdRole:
        return Id(record);
    default:
        return {};
    }
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[static_cast<std::size_t>(section)].header;
    return {};
}

void RecordListModel::ShowInRecordOrder(std::size_t count)
{
    m_order.resize(count);
    // Row i shows record i, for count rows.
    std::iota(m_order.begin(), m_order.end(), 0);
}

QIcon RecordListModel::Icon(int, int) const
{
    return {};
}

QString RecordListModel::Text(int record, int column) const
{
    const QVariant value = Value(record, column);
    const Kind kind = m_columns[static_cast<std::size_t>(column)].kind;
    // A typed cell that holds a text shows it; only sorting by it fails.
    if (kind == Kind::Text || value.typeId() == QMetaType::QString)
        return value.toString();
    // A time of day 0 is an appointment without a time, as a date 0 is no date.
    if (kind == Kind::Time && value.toDouble() == 0)
        return {};
    // Other typed values are formatted by ListSorting in the program's form.
    return ListSorting::DisplayText(kind, ToVariant(value));
}
