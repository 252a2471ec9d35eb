#pragma once

#include <QString>
#include <QVariant>
#include <Qt>
#include <utility>
#include <vector>

class FormStudentList;
class QTreeWidget;
class QTreeWidgetItem;
class Student;

// The columns of the student list's two panes and what its parts share to fill them.
namespace StudentListColumns {

// Beside the sorter's raw value and the selection keeper's id: the row's place among the records.
inline constexpr int RecordIndexRole = Qt::UserRole + 2;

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

// The windows open now, oldest first: the oldest stores announced marks for all of them.
std::vector<FormStudentList*>& OpenLists();
void SetUpColumns(QTreeWidget* list, const ColumnDesign* columns, int count);
void SetCell(QTreeWidgetItem* row, int column, const QString& text, const QVariant& raw);
// True when the student belongs in the list under the enrolment filter.
bool Passes(qint32 filter, const Student& student, double today);

}
