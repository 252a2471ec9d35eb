#pragma once

#include <QObject>
#include <QPointer>
#include <QTreeWidget>

// Sorts a report list when the user clicks a column header: the first click on a column sorts it
// ascending, each further click reverses the order. A column's kind ("Text", "Int", "DateTime",
// "Time"; anything else counts as "Text") is the header item's KindRole data; a typed cell's raw
// value (a whole number, or a date as a day number) is the row's RawValueRole data of that
// column, and a cell without one is read from its text. Numbers and dates compare by value,
// texts without regard to case; after a sort every typed cell shows its raw value again.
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
    QTreeWidget* ListView() const;
    void setListView(QTreeWidget* list);
    // Sorts again by the last clicked column and order, after the owner refilled the list;
    // nothing before the first click or in plain-text mode.
    void Resort();

private:
    void OnColumnClick(int column);
    void Sort(int column, Qt::SortOrder order);

    QPointer<QTreeWidget> m_ListView;
    int m_lastColumn = -1;
    bool m_descending = true;
    bool m_asText = false;
};
