#pragma once

#include "IAction.h"

// "ActionPrintTranscript": takes a student's transcript request and prints
// nothing yet.
class ActionPrintTranscript : public IAction
{
public:
    // Always "ActionPrintTranscript".
    QString name() const override;
    void setName(const QString& name) override;
    // par must hold a std::shared_ptr<Student>; anything else raises a type
    // mismatch.
    void Execute(Variant par) override;
};
