#pragma once

#include <QObject>
#include <QPointer>
#include <QTreeView>

class QTreeWidget;

// Sorts a report list when the user clicks a column header: the first click on a column sorts it
// ascending, each further click reverses the order. Numbers and dates compare by value, texts
// without regard to case (ListSorting). A list over a RecordListModel is sorted by its model,
// which keeps each typed cell's raw value. An item list (QTreeWidget) carries a column's kind
// ("Text", "Int", "DateTime", "Time"; anything else counts as "Text") as the header item's KindRole
// data and a typed cell's raw value as the row's RawValueRole data of that column, a cell without
// one being read from its text; after a sort every typed cell shows its raw value again.
class SorterListView : public QObject {
    Q_OBJECT

public:
    static constexpr int KindRole = Qt::UserRole;
    static constexpr int RawValueRole = Qt::UserRole;

    // The text a date cell shows: the calendar date in the user's locale's short format with a
    // four-digit year, as the date pickers show it; empty for no date.
    static QString DateText(double date);

    explicit SorterListView(QObject* parent = nullptr);

    // Plain-text mode: every column sorts by its texts and no cell is rewritten.
    void setAsText(bool asText);
    QTreeView* ListView() const;
    void setListView(QTreeView* list);
    // Sorts again by the last clicked column and order, after the owner refilled the list;
    // nothing before the first click or in plain-text mode.
    void Resort();

private:
    void OnColumnClick(int column);
    void Sort(int column, Qt::SortOrder order);
    void SortItems(QTreeWidget* list, int column, Qt::SortOrder order);

    QPointer<QTreeView> m_ListView;
    int m_lastColumn = -1;
    bool m_descending = true;
    bool m_asText = false;
};
