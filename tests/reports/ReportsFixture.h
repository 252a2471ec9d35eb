#pragma once

#include "Clock.h"
#include "MessageBoxRecorder.h"
#include "ProgramFolderFixture.h"
#include "ScopedSeam.h"
#include "WorkbookFolder.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <ostream>

inline void PrintTo(const QJsonValue& value, std::ostream* out)
{
    *out << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

// The shipped database brought up to date, a secretary logged in, the clock at 15 May 2024 and
// a folder for the workbooks the reports write, with helpers that store rows directly.
class ReportsFixture : public ProgramFolderFixture {
protected:
    ReportsFixture();

    static void execute(const QString& sql);
    // Gives the new row's id.
    static qint32 storeTeacher(const QString& firstName, const QString& surname, int tflag = 0, bool deleted = false);
    static qint32 storeClass(const QString& level, const QString& code, const QDate& start, const QDate& end,
                             qint32 teacherId, const QString& days = QStringLiteral("Mon-Wed-Fri"),
                             bool deleted = false);
    static qint32 storeStudent(const QString& firstName, const QString& surname, int gender = 0);
    static void enrol(qint32 studentId, qint32 classId, bool deleted = false);
    // The workbook the last report opened, read back; fails the test when none was opened.
    WorkbookReadBack lastWorkbook() const;
    // The text, number or date a cell holds, as the read-back gives it.
    QJsonValue value(const WorkbookReadBack& book, const QString& cell) const { return book.cell(cell)["value"]; }

    // The workbooks the reports opened, in order.
    const QStringList& opened() const { return boxes.openedPages(); }

    WorkbookFolder workbooks;
    // Declared after the folder, so that it is the one that sees the boxes and opened workbooks.
    MessageBoxRecorder boxes;
    ScopedSeam<double()> clock;
};
