#pragma once

#include "RecordTableModel.h"
#include "StudentListContents.h"

#include <QString>
#include <QVariant>
#include <Qt>
#include <memory>
#include <utility>
#include <vector>

class Class;
struct ClassStudentData;
class QTreeView;
class Student;

// The columns of the student list's two panes and what its parts share to fill them.
namespace StudentListColumns {

struct ColumnDesign {
    const char* key;
    const char* header;
    const char* kind;
    int width;
};

extern const ColumnDesign StudentColumns[15];
inline constexpr int BirthdayColumn = 13;
extern const ColumnDesign ClassColumns[7];
enum ClassColumn { ClassesColumn, MarksColumn, CertificateColumn, StartColumn, EndColumn, TeacherColumn, NotesColumn };
// The status bar's panels: the counts of all, enrolled, never enrolled and formerly enrolled students.
extern const std::pair<const char*, const char*> StatusPanels[4];

// A row of the students pane: a student the contents show under the filters.
using StudentRow = StudentListContents::Row;
// A row of the classes pane: the class's place among the shown student's classes, the class, the
// student's marks in it and its running state.
struct ClassRow {
    qint32 index;
    std::shared_ptr<Class> record;
    std::shared_ptr<ClassStudentData> marks;
    qint32 image;
};
using StudentRows = RecordTableModel<StudentRow>;
using ClassRows = RecordTableModel<ClassRow>;

std::vector<RecordListModel::Column> ColumnsOf(const ColumnDesign* columns, int count);
void SetUpColumns(QTreeView* list, const ColumnDesign* columns, int count);
// What a student's row holds in a column: its number, its texts and its date of birth.
QVariant StudentCell(Student& student, qint32 number, int column);
QVariant ClassCell(const ClassRow& row, int column);

}
