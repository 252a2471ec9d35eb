#pragma once

#include "NamedAction.h"

// "Delete Class": marks a class deleted together with its attendance, class changes, enrolments,
// marks and times of day.
class ActionDeleteClass : public NamedAction {
public:
    // par holds the stored class (std::shared_ptr<Class>), which is left as it was. All rows are
    // marked in one transaction: on failure none is. After the commit the deletion is announced
    // (OnClassDeleted), so that open windows drop the class.
    void Execute(Variant par) override;
};
