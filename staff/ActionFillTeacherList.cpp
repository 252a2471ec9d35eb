/*
 * Fills a caller's collection with the live persons of one kind: after the secretaries' right is
 * demanded, the request map gives the collection and the kind, and the staff helper's LoadTeachers
 * does the reading, straight into a TeacherList or through a temporary list when the collection
 * holds plain values.
 */
#include "ActionFillTeacherList.h"

#include "AppError.h"
#include "ModuleActionHelperStaff.h"
#include "SecurityManager.h"

#include <map>

namespace {

const QString Source = QStringLiteral("ActionFillTeacherList");

// A key missing from the request raises SubscriptOutOfRange naming it, e.g. a map without "tflag".
Variant Entry(const std::map<QString, Variant>& request, const QString& key)
{
    const auto found = request.find(key);
    if (found == request.end())
        throw AppError(AppError::SubscriptOutOfRange, Source,
                       QStringLiteral("The request names no \"%1\"").arg(key));
    return found->second;
}

}

void ActionFillTeacherList::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const auto request = par.object<std::map<QString, Variant>>();
    const Variant collection = Entry(request, QStringLiteral("collection"));
    const qint32 kind = Entry(request, QStringLiteral("tflag")).toInt();
    if (collection.holds<std::shared_ptr<std::vector<Variant>>>()) {
        TeacherList persons;
        ModuleActionHelper::LoadTeachers(kind, persons);
        auto& values = *collection.object<std::shared_ptr<std::vector<Variant>>>();
        for (const auto& person : persons)
            values.push_back(Variant(std::vector<Variant>{person->id(), person->FirstName(), person->Surname()}));
        return;
    }
    // Any collection that is not a value vector is taken as a shared TeacherList, and the records
    // are appended to it directly.
    ModuleActionHelper::LoadTeachers(kind, *collection.object<std::shared_ptr<TeacherList>>());
}
