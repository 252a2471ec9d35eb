/*
 * The teacher list: the shared staff list set up for teachers, with reports, ID printing and an
 * icon.
 */
#include "FormTeachers.h"

FormTeachers::FormTeachers(QWidget* owner)
    : FormStaffList({"FormTeachers", "Teachers", "teachers", Teacher::KindTeacher, Settings::TlTop, 457, 355, true, true, true},
                    owner)
{
}
