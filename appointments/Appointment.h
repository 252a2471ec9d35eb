#pragma once

// One enquiry of the appointment book, kept in table Appointments.
class Appointment {
public:
    // Creates table Appointments and adds its notes column when the database lacks them;
    // reports nothing.
    void UpdateDB();
};
