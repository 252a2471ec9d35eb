#pragma once

#include "IAction.h"

// "ActonAddNewClassLevel": replaces the stored list of course titles with the given one.
class ActonAddNewClassLevel : public IAction {
public:
    // Always "ActonAddNewClassLevel".
    QString name() const override;
    void setName(const QString& name) override;
    // par holds a std::shared_ptr<std::vector<ClassLevel>>. Every stored title is marked deleted
    // and the list inserted anew, in one transaction: on failure the stored list stays as it was.
    void Execute(Variant par) override;
};
