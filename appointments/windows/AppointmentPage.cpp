/*
 * Keeps the appointment that a page shares with the dialog, fills the page's fields from it each
 * time it is set, and raises ObjectRequired when a page reads a record it was never given.
 */
#include "AppointmentPage.h"

#include "AppError.h"

void AppointmentPage::setAppointment(std::shared_ptr<::Appointment> appointment)
{
    m_appointment = std::move(appointment);
    UpdateData(false);
}

::Appointment& AppointmentPage::Record() const
{
    if (!m_appointment)
        throw AppError(AppError::ObjectRequired, QString::fromLatin1(metaObject()->className()),
                       QStringLiteral("Object required"));
    return *m_appointment;
}
