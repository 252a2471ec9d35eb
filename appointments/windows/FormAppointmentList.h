#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class Appointment;
class QAction;
class QComboBox;
class QToolBar;
class QTreeView;
template <class Row>
class RecordTableModel;
class SorterListView;

// The appointment book's window: the appointments of the database filtered by their day (all,
// expired, upcoming, today), with sortable columns, where appointments are added, edited,
// deleted and read again. Every request opens a new window with its own loaded appointments;
// each closes on its own and remembers its placement.
class FormAppointmentList : public QWidget {
    Q_OBJECT

public:
    enum Filter { FilterAll, FilterExpired, FilterUpcoming, FilterToday };

    // Loads the appointments and shows the window at its remembered place.
    explicit FormAppointmentList(QWidget* owner = nullptr);

    void ApplyLanguage();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildToolbar();
    void BuildList();
    void LayOut();
    void ConnectActions();
    // The first reading of the appointments, in the remembered placement with all of them shown.
    void ShowFirstList();
    void ApplySettings();
    void SaveSettings();
    void LoadAppointments();
    void FillList();
    // Selects the appointment's row; none for ado::NotStoredId, the first row for an id no longer listed.
    void SelectById(qint64 id);
    qint64 SelectedId() const;
    // The row of the selected appointment, or -1.
    int SelectedRow() const;
    std::shared_ptr<::Appointment> AppointmentOf(int row) const;
    void ReloadAndSelect(qint64 id);
    void RefreshList();
    void AddAppointment();
    void EditAppointment();
    void DeleteAppointment();
    // Opens the dialog on the record; true when it was saved through the store.
    bool RunDialog(const std::shared_ptr<::Appointment>& record, std::function<void()> store);
    void OnFilterChosen();

    QToolBar* TB;
    QAction* actionAdd;
    QAction* actionEdit;
    QAction* actionDelete;
    QAction* actionRefresh;
    QComboBox* cmbFilter;
    QTreeView* lstAppointments;
    RecordTableModel<std::shared_ptr<::Appointment>>* m_rows;
    SorterListView* m_sorter;

    std::vector<std::shared_ptr<::Appointment>> m_appointments;
    Filter m_filter = FilterAll;
};
