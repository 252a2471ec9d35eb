#include "SorterListView.h"

#include "DatePicker.h"
#include "DayNumber.h"
#include "ErrorManager.h"
#include "Variant.h"

#include <QHeaderView>
#include <QLocale>
#include <QSignalBlocker>
#include <algorithm>
#include <limits>
#include <vector>

namespace {

enum class Kind { Text, Int, DateTime, Time };

// What a row is ordered by in one column: a number for the typed kinds, else the text.
struct SortKey {
    qint64 number = 0;
    QString text;
};

Kind ColumnKind(const QTreeWidget* list, int column)
{
    const QString tag = list->headerItem()->data(column, SorterListView::KindRole).toString();
    if (tag == QLatin1String("Int"))
        return Kind::Int;
    if (tag == QLatin1String("DateTime"))
        return Kind::DateTime;
    if (tag == QLatin1String("Time"))
        return Kind::Time;
    return Kind::Text;
}

Variant RawValue(const QTreeWidgetItem* row, int column)
{
    const QVariant raw = row->data(column, SorterListView::RawValueRole);
    if (!raw.isValid())
        return Variant(row->text(column).trimmed());
    if (raw.typeId() == QMetaType::QString)
        return Variant(raw.toString().trimmed());
    return Variant(raw.toDouble());
}

// Seconds since a fixed day, from the calendar fields, so that days before day 0 (whose fraction
// counts forward from a whole part counting back) still order by date and time.
qint64 Seconds(const QDateTime& value)
{
    return value.date().toJulianDay() * 86400 + value.time().msecsSinceStartOfDay() / 1000;
}

// Date 0 stands for no date and sorts before every real one.
SortKey Key(Kind kind, const QTreeWidgetItem* row, int column)
{
    switch (kind) {
    case Kind::Int:
        return {RawValue(row, column).toInteger(), {}};
    case Kind::DateTime: {
        const double date = RawValue(row, column).toDate();
        return {date == 0 ? std::numeric_limits<qint64>::min() : Seconds(DayNumber::ToDateTime(date)), {}};
    }
    case Kind::Time: {
        const double date = RawValue(row, column).toDate();
        const QTime time = DayNumber::ToDateTime(date).time();
        return {date == 0 ? -1 : time.hour() * 60 + time.minute(), {}};
    }
    case Kind::Text:
        break;
    }
    return {0, row->text(column)};
}

bool Less(Kind kind, const SortKey& left, const SortKey& right)
{
    if (kind == Kind::Text)
        return QString::compare(left.text, right.text, Qt::CaseInsensitive) < 0;
    return left.number < right.number;
}

// The text a typed cell shows; texts are never rewritten.
QString DisplayText(Kind kind, const Variant& raw)
{
    if (kind == Kind::Int)
        return QString::number(raw.toInteger());
    const double date = raw.toDate();
    if (kind == Kind::DateTime)
        return SorterListView::DateText(date);
    return QLocale().toString(DayNumber::ToDateTime(date).time(), QStringLiteral("HH:mm"));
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
    return date == 0 ? QString() : QLocale().toString(DayNumber::ToDate(date), DatePicker::DisplayFormat());
}

SorterListView::SorterListView(QObject* parent) : QObject(parent) {}

void SorterListView::setAsText(bool asText)
{
    m_asText = asText;
}

QTreeWidget* SorterListView::ListView() const
{
    return m_ListView;
}

void SorterListView::setListView(QTreeWidget* list)
{
    if (m_ListView)
        disconnect(m_ListView->header(), nullptr, this, nullptr);
    m_ListView = list;
    if (!list)
        return;
    // The list's own sorting would reorder by display text behind the sorter's back.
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
    const Kind kind = m_asText ? Kind::Text : ColumnKind(m_ListView, column);
    const QTreeWidgetItem* root = m_ListView->invisibleRootItem();
    // Every key is read before the list changes, so a cell that cannot be read leaves it as it was.
    std::vector<std::pair<SortKey, QTreeWidgetItem*>> keyed;
    for (int index = 0; index < root->childCount(); ++index)
        keyed.emplace_back(Key(kind, root->child(index), column), root->child(index));
    std::stable_sort(keyed.begin(), keyed.end(), [kind, order](const auto& left, const auto& right) {
        return order == Qt::AscendingOrder ? Less(kind, left.first, right.first)
                                           : Less(kind, right.first, left.first);
    });
    QList<QTreeWidgetItem*> rows;
    for (const auto& [key, row] : keyed)
        rows.append(row);
    Reorder(m_ListView, rows);
    if (kind == Kind::Text)
        return;
    for (QTreeWidgetItem* row : rows)
        row->setText(column, DisplayText(kind, RawValue(row, column)));
}
