#pragma once

#include "IAction.h"

#include <memory>

class ExcelCls;
class RecordSetWrapper;

// "ActionSlassTeacherReport": every live teacher with the classes he or she
// teaches, the classes without a live teacher and four totals, in a new
// workbook with coloured rows.
class ActionSlassTeacherReport : public IAction
{
public:
    // Always "ActionSlassTeacherReport".
    QString name() const override;
    void setName(const QString& name) override;
    // par is not used. On any failure the workbook written so far is shown and
    // the same error raised again.
    void Execute(Variant par) override;

private:
    void BuildReport();
    void WriteHeader();
    void WriteTeacherRow(const RecordSetWrapper& teacher);
    void WriteTeacherClasses(qint32 teacherId, qint32& count);
    void WriteTeacherTotal(qint32 count);
    void WriteClassesWithoutTeacher();
    void CountClasses();
    void WriteSummary();
    void WriteClassRow(const RecordSetWrapper& classRow);
    void FormatRange(int row, int firstColumn, int lastColumn, int colorIndex, bool bold);

    std::shared_ptr<ExcelCls> m_book;
    qint32 m_teacherCount = 0;
    qint32 m_classCount = 0;
    qint32 m_classesWithoutTeacher = 0;
    qint32 m_teachersWithoutClasses = 0;
    qint32 m_row = 1;
};
