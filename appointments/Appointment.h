#pragma once

#include "RecordSetWrapper.h"
#include "RowClaim.h"
#include "RowStatements.h"
#include "Variant.h"

#include <QString>
#include <vector>

// One enquiry of the appointment book, kept in table Appointments: the caller, the parents'
// phones, up to four prospective students, and the day and time of the appointment. Every field
// but the id holds a text, or for the day and the time a day number; a field never set is empty.
class Appointment {
public:
    // ado::NotStoredId until the record is stored.
    qint64 id = ado::NotStoredId;
    Variant CallerName;
    Variant FatherMobile;
    Variant MotherMobile;
    Variant HomePhone;
    Variant Fax;
    Variant Email;
    Variant FatherJob;
    Variant Notes;
    Variant NameOfStudent1, Grade1, School1, Notes1, SuggestedClass1;
    Variant NameOfStudent2, Grade2, School2, Notes2, SuggestedClass2;
    Variant NameOfStudent3, Grade3, School3, Notes3, SuggestedClass3;
    Variant NameOfStudent4, Grade4, School4, Notes4, SuggestedClass4;
    // The time of day as a day number whose whole part is 0.
    Variant AppointmentTime;
    // The day as a whole day number.
    Variant AppointmentDate;
    Variant HowHear;
    Variant SuitableTime;
    // The row's version when it was loaded or last stored by this record.
    qint64 rowversion = 0;

    // Creates table Appointments and adds the columns it lacks; reports nothing.
    void UpdateDB();
    // Fills every field from the wrapper's current row of Appointments.
    void LoadFromDB(const RecordSetWrapper& rsw);
    // Every row, by day ascending and within a day the later time first.
    static RecordSetWrapper LoadBatch();
    // Stores the record: a new one is inserted; a stored one claims its row at the version it was
    // loaded with and is updated, in one transaction, and refused with a message when its row was
    // changed in another copy of the program or is gone. On success the record holds the version
    // it stored, so it can be saved again. A day or time that is no day from 1 January 100 to
    // 31 December 9999 is refused (666) before anything is written.
    void UpdateInDB();
    // Inserts the record and gives it the new row's id and version 0; on failure nothing is stored,
    // the id is kept and the error raised to the caller. Checks the day and time as UpdateInDB does.
    void InsertInDB();
    // Removes the record's row after claiming it at the version it was loaded with; refused as
    // UpdateInDB is. The record keeps its fields.
    void DeleyeFromDB();

private:
    // A column of the table and the field it is stored from, in the order of the stored columns.
    struct Column {
        const char* name;
        Variant Appointment::*field;
        bool dayNumber;
    };
    static const std::vector<Column>& Columns();
    // Every stored field with its column, in column order.
    ado::ColumnValues Fields() const;
    // Inside a save's or delete's transaction: claims the record's row (see RowVersion::Claim).
    void Claim(ado::RowClaim::Intent intent) const;
    // A name for the record in messages to the user.
    QString Describe() const;
};
