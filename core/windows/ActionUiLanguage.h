#pragma once

#include "IAction.h"

// The command that lets the user choose the interface language for the next start.
class ActionUiLanguage : public IAction {
public:
    // Always "ActionUiLanguage".
    QString name() const override;
    void setName(const QString& name) override;
    // par holds the owner window (QWidget*) of the chooser.
    void Execute(Variant par) override;
};
