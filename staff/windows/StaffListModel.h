#pragma once

#include "RecordTableModel.h"
#include "Teacher.h"

#include <QIcon>

// The persons of a staff list, one row each: first name, surname, phones and e-mail.
class StaffListModel : public RecordTableModel<std::shared_ptr<Teacher>> {
public:
    explicit StaffListModel(QObject* parent = nullptr);

    // Shows the records of the kind, in their order; records of other kinds are left out.
    void setPersons(const TeacherList& persons, qint32 kind);
    // The icon each row shows beside the first name; none by default.
    void setIcon(const QIcon& icon);
    const std::shared_ptr<Teacher>& Person(int row) const { return RowAt(row); }
    // The row of the person with that id, or -1.
    int RowOf(qint32 id) const { return RowOfId(id); }
};
