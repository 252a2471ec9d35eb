#pragma once

#include "AppointmentPage.h"
#include "ScrollableHost.h"

#include <memory>

// The scrollable host of the appointment editor of the appointment dialog.
class AppointmentContainerCtrl : public ScrollableHost {
    Q_OBJECT

public:
    // Takes the page as its child "AppointmentCtrl".
    explicit AppointmentContainerCtrl(AppointmentPage* page, QWidget* parent = nullptr);

    // The appointment last given, which the page edits.
    std::shared_ptr<::Appointment> Appointment() const { return m_Appointment; }
    void setAppointment(std::shared_ptr<::Appointment> appointment);

private:
    AppointmentPage* m_page;
    std::shared_ptr<::Appointment> m_Appointment;
};
