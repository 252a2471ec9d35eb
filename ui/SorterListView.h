#pragma once

#include <QObject>
#include <QPointer>
#include <QTreeView>

// Sorts a report list over a RecordListModel when the user clicks a column header: the first
// click on a column sorts it ascending, each further click reverses the order. The model sorts by
// each typed cell's raw value, so numbers and dates compare by value, texts without regard to case
// (ListSorting).
class SorterListView : public QObject {
    Q_OBJECT

public:
    // The text a date cell shows: the calendar date in the user's locale's short format with a
    // four-digit year, as the date pickers show it; empty for no date.
    static QString DateText(double date);

    explicit SorterListView(QObject* parent = nullptr);

    // Plain-text mode: every column sorts by the texts it shows.
    void setAsText(bool asText);
    QTreeView* ListView() const;
    void setListView(QTreeView* list);
    // Sorts again by the last clicked column and order, after the owner refilled the list;
    // nothing before the first click or in plain-text mode.
    void Resort();

private:
    void OnColumnClick(int column);
    void Sort(int column, Qt::SortOrder order);

    QPointer<QTreeView> m_ListView;
    int m_lastColumn = -1;
    bool m_descending = true;
    bool m_asText = false;
};
