#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class Appointment;
class AppointmentContainerCtrl;
class AppointmentCtrl;
class AppointmentNotesCtrl;
class QPushButton;
class QStackedLayout;
class QTabBar;

// The modal dialog in which one appointment is added or edited: the appointment page in its
// scrollable host and the notes page, on two tabs over one rectangle. Save copies both pages
// into the record and has the opener store it while the dialog is still open, so that a failed
// store is reported and leaves everything typed in place to be saved again.
class FormAppointment : public QDialog {
    Q_OBJECT

public:
    explicit FormAppointment(QWidget* owner = nullptr);

    // True once Save has copied the pages and the record was stored.
    bool OK() const { return m_OK; }
    std::shared_ptr<::Appointment> Appointment() const { return m_appointment; }
    // Both pages show the record; a stored phone number that is not all digits raises.
    void setAppointment(std::shared_ptr<::Appointment> appointment);
    // How Save stores the record once the pages are copied into it; what it raises keeps the
    // dialog open.
    void setStore(std::function<void()> store) { m_store = std::move(store); }
    void ApplyLanguage();

private:
    void Save();
    void ShowTab(int index);

    QTabBar* TabStrip1;
    AppointmentCtrl* m_page;
    AppointmentContainerCtrl* m_container;
    AppointmentNotesCtrl* AppointmentNotesCtrl1;
    QStackedLayout* m_pages;
    QPushButton* btnSave;
    QPushButton* btnCancel;

    bool m_OK = false;
    std::shared_ptr<::Appointment> m_appointment;
    std::function<void()> m_store;
};
