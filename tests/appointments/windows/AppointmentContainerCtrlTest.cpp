/*
 * Checks that AppointmentContainerCtrl hosts the page it is given, forwards UpdateData to that
 * page and keeps its own appointment apart from the page's.
 */
#include "AppointmentContainerCtrl.h"
#include "TestScrollablePage.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A page stub that only stores the appointment, so the test sees what the host gives it.
class TestAppointmentPage : public TestScrollablePage<AppointmentPage> {
public:
    using TestScrollablePage::TestScrollablePage;

    std::shared_ptr<::Appointment> Appointment() const override { return m_appointment; }
    void setAppointment(std::shared_ptr<::Appointment> appointment) override { m_appointment = std::move(appointment); }

private:
    std::shared_ptr<::Appointment> m_appointment;
};

}

TEST(AppointmentContainerCtrlTest, TheHostKeepsTheAppointmentItWasGiven)
{
    QWidget window;
    auto* page = new TestAppointmentPage(474, 570, &window);
    auto* host = new AppointmentContainerCtrl(page, &window);
    EXPECT_EQ(host->findChild<AppointmentPage*>("AppointmentCtrl"), page);

    host->UpdateData(true);
    EXPECT_EQ(page->updates, std::vector<bool>{true});

    const auto appointment = TestHandle<::Appointment>();
    host->setAppointment(appointment);
    EXPECT_EQ(page->Appointment(), appointment);
    // After the page's appointment is replaced, the host still gives the first one, so the host
    // does not read it back from the page.
    page->setAppointment(TestHandle<::Appointment>());
    EXPECT_EQ(host->Appointment(), appointment);
}
