#pragma once

#include "Settings.h"
#include "Teacher.h"

#include <QWidget>

class QAction;
class QMenu;
class QToolBar;
class QTreeView;
class StaffListModel;

// What the three staff lists share: the live persons of one kind, edited in the person editor,
// reloaded and deleted by marking. A list is a snapshot: changes made elsewhere show after Refresh.
class FormStaffList : public QWidget {
    Q_OBJECT

public:
    // What sets the lists apart.
    struct Design {
        const char* objectName;
        const char* caption;
        // The key of the list's language file.
        const char* languageFile;
        qint32 kind;
        enum Settings::Placement topItem;
        int width;
        int height;
        bool withReports;
        bool withPrintId;
        bool withIcon;
    };

    // Loads the persons at once; an error is reported and leaves the list empty.
    FormStaffList(const Design& design, QWidget* owner);

    // The saved placement when it still lies on the screen, else the middle of the screen.
    void ApplySettings();
    void SaveSettings();
    qint32 Kind() const { return m_design.kind; }
    // The person of the selected row, or nothing.
    std::shared_ptr<Teacher> SelectedPerson() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The constructor's steps.
    void BuildToolbar();
    void BuildList();
    void BuildMenu();
    void LayOut();
    void ConnectActions();
    void ApplyLanguage();

    void LoadPersons();
    void FillList();
    void RefreshList();
    void EditSelected();
    void SelectById(qint32 id);
    void SelectRow(int row);
    void DeleteSelected();
    void RunClassTeacherReport();
    void RunTeachersSchedule();
    void PrintSelectedId();
    void ShowMenu(const QPoint& position);

    Design m_design;
    QToolBar* Toolbar1;
    QAction* btnNew;
    QAction* btnEdit;
    QAction* btnRefresh;
    QAction* btnDelete;
    QAction* btnReport = nullptr;
    QAction* btnSchedule = nullptr;
    QTreeView* lstTeachers;
    QMenu* mnuPopup;
    QAction* mnuEdit;
    QAction* mnuDelete;
    QAction* mnuPrintId;
    StaffListModel* m_model;
    TeacherList m_teachers;
};
