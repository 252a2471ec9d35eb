#pragma once

#include <QDialog>
#include <memory>

class Class;
class QAction;
class QComboBox;
class QFrame;
class QMenu;
class QPushButton;
class QToolBar;
class QTreeView;
class SorterListView;
template <class Row>
class RecordTableModel;
struct ClassViewerData;

// The class list: the school's classes filtered by their running state, where classes are added,
// edited, deleted and printed. In mode 1 it is the program's single class list window; in any
// other mode a modal chooser that hands the chosen class back in its request.
class FormClassList : public QDialog {
    Q_OBJECT

public:
    explicit FormClassList(QWidget* owner = nullptr);

    const std::shared_ptr<::ClassViewerData>& ClassViewerData() const { return m_data; }
    // Keeps the request, the caller's own record, and loads and shows its classes.
    void setClassViewerData(std::shared_ptr<::ClassViewerData> data);
    // Takes the saved placement, or the centre of the screen when it is off the screen.
    void ApplySettings();
    void SaveSettings();
    // Centres the window on its owner's rectangle, moved in as far as needed to lie whole on the
    // screen; nothing without an owner.
    void CenterOwner(QWidget* owner);

    // Every way of closing ends here; the single window saves its placement on the way.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The steps that build the window, in order.
    void BuildToolbar();
    void BuildList();
    void BuildButtonsAndMenu();
    void LayOut();
    void ConnectActions();

    void ApplyLanguage();
    void LoadClasses();
    // True takes the filter the user picked; false shows the loaded classes.
    void UpdateData(bool fromWindow);
    void LoadAndShow();
    void Reselect();
    // The class the row shows.
    std::shared_ptr<::Class> ClassOf(int row) const;
    std::shared_ptr<::Class> SelectedRowClass() const;
    // The row of the selected class, or -1.
    int SelectedRow() const;

    void NewClass();
    void EditClass();
    void RefreshRemembering();
    void DeleteClass();
    void OpenJournal();
    void PrintClassInfo();
    void Choose();
    void OnDoubleClick();
    void OnFilterChosen();
    // A save of this copy stored the class at `version`: a class held at the version that save
    // claimed is replaced by the stored one and shown.
    void FollowStoredClass(qint32 id, qint64 version);

    QToolBar* tb;
    QAction* actionNew;
    QAction* actionEdit;
    QAction* actionDelete;
    QAction* actionRefresh;
    QAction* actionJournal;
    QFrame* frmFilter;
    QComboBox* txtFilter;
    QAction* actionReports;
    QAction* actionSchedule;
    QTreeView* lstClasses;
    QPushButton* btnSelect;
    QPushButton* btnCancel;
    QMenu* mnuContext;
    QAction* mnuEdit;
    QAction* mnuDelete;
    QAction* mnuRefresh;
    QAction* mnuPrintClassInfo;
    QAction* mnuClassJournal;

    // A class and its running state on the day the list was filled.
    struct Row {
        std::shared_ptr<::Class> record;
        qint32 image;
    };
    std::shared_ptr<::ClassViewerData> m_data;
    RecordTableModel<Row>* m_rows;
    SorterListView* m_sorter;
    // The class to select after each refill; -1 selects none, an id no longer listed the first row.
    qint32 m_rememberedId = 0;
};
