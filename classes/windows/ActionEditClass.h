#pragma once

#include "NamedAction.h"

#include <QPointer>
#include <QWidget>

// "Edit Class": opens the class dialog on a stored class, which it edits in place.
class ActionEditClass : public NamedAction {
public:
    // par holds the class (std::shared_ptr<Class>).
    void Execute(Variant par) override;
    // The owner of the dialog for the following runs.
    void setParentForm(QWidget* owner) { m_parentForm = owner; }

private:
    QPointer<QWidget> m_parentForm;
};
