#pragma once

#include "FormStaffList.h"

// The teacher list, with the teachers-and-classes report and the teachers' timetable.
class FormTeachers : public FormStaffList {
    Q_OBJECT

public:
    explicit FormTeachers(QWidget* owner = nullptr);
};
