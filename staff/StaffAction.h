#pragma once

#include "IAction.h"

// A staff command: it answers the name its registration gave it.
class StaffAction : public IAction {
public:
    QString name() const override { return m_name; }
    void setName(const QString& name) override { m_name = name; }

private:
    QString m_name;
};
