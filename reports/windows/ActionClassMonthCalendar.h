#pragma once

#include "IAction.h"

// "ActionClassMonthCalendar": asks for a month and writes the class schedule of
// all live classes, for that month.
class ActionClassMonthCalendar : public IAction
{
public:
    // Always "ActionClassMonthCalendar".
    QString name() const override;
    void setName(const QString& name) override;
    // par is not used. Cancel in the month dialog makes nothing.
    void Execute(Variant par) override;
};
