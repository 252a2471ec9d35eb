#pragma once

#include "IAction.h"

// "ActionTeachersSchedule": asks for a month and writes the teachers'
// timetable, a block of rows per live teacher, for that month.
class ActionTeachersSchedule : public IAction
{
public:
    // Always "ActionTeachersSchedule".
    QString name() const override;
    void setName(const QString& name) override;
    // par is not used. Cancel in the month dialog makes nothing.
    void Execute(Variant par) override;
};
