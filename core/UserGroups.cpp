/*
 * Gives a group's display name from a fixed table of four.
 */
#include "UserGroups.h"

#include <array>

namespace UserGroups {

QString Name(qint32 group)
{
    static const std::array<QString, 4> names = {QStringLiteral("Guests"), QStringLiteral("Teachers"),
                                                 QStringLiteral("Secretaries"), QStringLiteral("Administrators")};
    // Group 3 reads names[2], "Secretaries"; 0 or 5 gives empty.
    return group >= 1 && group <= int(names.size()) ? names[group - 1] : QString();
}

}
