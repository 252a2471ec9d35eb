#pragma once

#include "ScrollablePage.h"

#include <memory>

class Appointment;

// The editor of an appointment's own fields, as its scrollable host sees it.
class AppointmentPage : public ScrollablePage {
    Q_OBJECT

public:
    using ScrollablePage::ScrollablePage;

    // The edited appointment; setting it fills the fields.
    virtual std::shared_ptr<::Appointment> Appointment() const = 0;
    virtual void setAppointment(std::shared_ptr<::Appointment> appointment) = 0;
};
