#pragma once

#include "ScrollablePage.h"

#include <memory>

class Appointment;

// A page of the appointment dialog: it edits one appointment, the record the dialog, both pages
// and the opener share, and copies between its fields and the record only when told to.
class AppointmentPage : public ScrollablePage {
    Q_OBJECT

public:
    using ScrollablePage::ScrollablePage;

    // The edited appointment; setting it keeps the record and fills the fields from it.
    virtual std::shared_ptr<::Appointment> Appointment() const { return m_appointment; }
    virtual void setAppointment(std::shared_ptr<::Appointment> appointment);

protected:
    // The edited record; raises when the page was given none.
    ::Appointment& Record() const;

private:
    std::shared_ptr<::Appointment> m_appointment;
};
