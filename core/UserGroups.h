#pragma once

#include <QString>

// The names the user windows show for the user groups.
namespace UserGroups {

// "Guests", "Teachers", "Secretaries" or "Administrators" for groups 1 to 4; "" for any other.
QString Name(qint32 group);

}
