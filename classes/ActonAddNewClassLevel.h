#pragma once

#include "ClassLevel.h"
#include "IAction.h"

#include <optional>
#include <vector>

// "ActonAddNewClassLevel": replaces the stored list of course titles with the given one.
class ActonAddNewClassLevel : public IAction {
public:
    // Always "ActonAddNewClassLevel".
    QString name() const override;
    void setName(const QString& name) override;
    // The list the caller loaded, for the next Execute only: the stored list is then replaced only
    // while it is still that one, so that another copy's list is never written over unseen.
    void setLoadedLevels(std::vector<ClassLevel> loaded) { m_loaded = std::move(loaded); }
    // par holds a std::shared_ptr<std::vector<ClassLevel>>. Every stored title is marked deleted
    // and the list inserted anew, in one transaction: on failure the stored list stays as it was.
    void Execute(Variant par) override;

private:
    std::optional<std::vector<ClassLevel>> m_loaded;
};
