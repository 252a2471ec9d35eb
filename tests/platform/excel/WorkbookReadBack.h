#pragma once

#include <QJsonObject>
#include <QString>

// The first sheet of a written .xlsx file as Debian's openpyxl reads it: cells by A1 name with
// value, type, number format, font, fill, alignment and borders; column widths; merged areas;
// the selection; paper and margins in inches; the print area.
class WorkbookReadBack {
public:
    // Throws std::runtime_error when the file cannot be read.
    explicit WorkbookReadBack(const QString& path);

    const QJsonObject& sheet() const { return m_sheet; }
    bool has(const QString& cell) const;
    // An empty object for a cell that holds nothing.
    QJsonObject cell(const QString& cell) const;
    // 0 for a column of the standard width.
    double width(const QString& column) const;

private:
    QJsonObject m_sheet;
};
