/*
 * Hosts the appointment page in a scroll area, keeping the appointment it was last given and
 * passing it on to the page.
 */
#include "AppointmentContainerCtrl.h"

AppointmentContainerCtrl::AppointmentContainerCtrl(AppointmentPage* page, QWidget* parent)
    : ScrollableHost(page, QStringLiteral("AppointmentCtrl"), parent), m_page(page)
{
}

void AppointmentContainerCtrl::setAppointment(std::shared_ptr<::Appointment> appointment)
{
    m_Appointment = appointment;
    m_page->setAppointment(std::move(appointment));
}
