#pragma once

#include "FormStudentListColumns.h"
#include "LanguageTexts.h"
#include "StudentListContents.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class Class;
class ListItemSelector;
class PhotoCtrl;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;
class QModelIndex;
class QTreeView;
class SorterListView;
class SplitterCtrl;
class Student;

// The students with their numbers, enrolment filter and counts, and the selected student's photo
// and classes; where students are edited, deleted, searched, enrolled and unenrolled. The main
// instance lists every student; a search result, made one by whoever opens it, the rows of a search.
// What is shown (which students, their numbers and counts) its contents work out; it shows them.
class FormStudentList : public QWidget {
    Q_OBJECT

public:
    using Filters = StudentListContents::Filters;
    using enum StudentListContents::Filters;
    static const QString SearchResultCaption;
    static const QString DefaultSql;

    explicit FormStudentList(QWidget* owner = nullptr);

    bool SearchResult() const;
    // Makes the window a search result, numbered by each student's place among all students, with
    // the search result's caption; its openers call it before they set its query.
    void MakeSearchResult();
    const QString& sql() const { return m_Contents->sql(); }
    // Keeps the query with the texts bound to its markers, loads its students and fills the list.
    void setSql(const QString& sql, const QStringList& parameters = {});
    void setFilter(qint32 filter);
    // Shows the given students as a search result of the query, without running it.
    void FillStudentsFromCollection(const std::vector<std::shared_ptr<Student>>& students, const QString& sql);

    // The student of the selected row, or nothing.
    std::shared_ptr<Student> SelectedStudent() const;

    // Runs "New Student" owned by this window; a stored student the command hands back joins the
    // list and is selected. No button or key of the window calls it.
    void AddNewStudent();
    // Runs the transcript report on the selected student. No button or key of the window calls it.
    void PrintTranscript();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The constructor's steps.
    void BuildToolbar();
    void BuildPanesAndMenus();
    void ConnectActions();
    // Shows what the held students' changes make of the rows.
    void ConnectContents();

    void ApplySettings();
    void ApplyLanguage();
    void SaveSettings();
    void ArrangeControls();
    void OnSplitterMoved(int left);

    void LoadStudents();
    void RefreshList();
    void FillList();
    // The status bar's counts over every held student, whatever the filters show.
    void ShowCounts();
    void FillClasses(const std::shared_ptr<Student>& student);
    void OnRowSelected(const QModelIndex& current);
    void SelectStudent(const Student& student);
    void SelectStudentById(qint32 id);
    void SelectFirstStudent();
    std::shared_ptr<Class> SelectedClass() const;

    void OnStudentChanged(qint32 id);
    // Shows the stored marks of the student; when held copies left, the rows are rebuilt first, so
    // that no row points at another student's place.
    void ShowChangedMarks(qint32 id, bool dropped);
    // Refills the rows from the held students and selects the row selected before, when still listed.
    void RebuildRows();
    // Another window of this copy stored a held student: copies read anew are shown, and the
    // status bar counts every held student's enrolment as it now is. When held copies left, the
    // rows are rebuilt first, as for marks.
    void ShowStoredStudent(qint32 id, bool reread, bool dropped);

    void EditSelectedStudent();
    void DeleteSelectedStudent();
    void DeleteAndReselect();
    void Refresh();
    void FindStudents();
    void SetSelectionFilter(bool on);
    void PrintReport();
    void ShowStudentFees();
    void PrintStudentID();
    void EnrollIntoClass();
    void UnenrollFromSelectedClass();
    void UnenrollFromAllClasses();
    void ShowMarks(int row);
    void ShowClassJournal();
    void ShowStudentMenu(const QPoint& point);
    void ShowClassMenu(const QPoint& point);
    // Stores the student's new classes and shows them; on failure the student keeps its classes and
    // the list shows what is stored (see RunShowingStored).
    void SaveClasses(const std::shared_ptr<Student>& student, std::vector<std::shared_ptr<Class>> classes);
    // Runs the change of the listed student; when it fails (another copy of the program changed or
    // deleted the student meanwhile), reads the list again, the student still selected while
    // listed, and raises the failure again for the window's handler.
    void RunShowingStored(const Student& student, const std::function<void()>& change);

    QToolBar* Toolbar1;
    QAction* actionNew;
    QAction* actionEdit;
    QAction* actionDelete;
    QAction* actionRefresh;
    QFrame* frmFilter;
    QComboBox* cmbFilter;
    QAction* actionFind;
    QAction* actionReport;
    QAction* actionFees;
    QAction* actionFilterBySelection;
    QAction* actionRemoveFilter;
    QAction* actionPrint;
    QWidget* m_body;
    QTreeView* lstStudents;
    SplitterCtrl* splitter;
    PhotoCtrl* picStudent;
    QTreeView* lstClasses;
    QStatusBar* SB;
    std::vector<QLabel*> m_panels;
    QMenu* mnuStudentList;
    QAction* mnuPrintID;
    QAction* mnuEnrollIntoClass;
    QAction* mnuUnenrollFromClass;
    QMenu* mnuClassListMenu;
    QAction* mnuEnrollIntoClassList;
    QAction* mnuUnenrolFromClassList;

    // The students of the last load, in the query's order, kept in step with other windows' saves.
    StudentListContents* m_Contents;
    // The student whose classes the classes pane shows.
    std::shared_ptr<Student> m_shownStudent;
    bool m_FilterBySelection = false;
    double m_SplitRatio = 1.6;
    LanguageTexts m_Lang;
    SorterListView* m_StudentSorter;
    SorterListView* m_ClassSorter;
    ListItemSelector* m_StudentSelector;
    ListItemSelector* m_ClassSelector;
    StudentListColumns::StudentRows* m_studentRows;
    StudentListColumns::ClassRows* m_classRows;
};
