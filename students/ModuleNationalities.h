#pragma once

#include <QString>
#include <optional>

// The list of nationalities the enrolment form offers.
namespace ModuleNationalities {

// Adds the name, without its surrounding blanks, as a new nationality and gives its id; nothing
// when a live nationality of that name, letter case aside, is already listed. The look-up and the
// insert are one transaction; a failure rolls both back and raises.
std::optional<qint32> Add(const QString& name);

}
