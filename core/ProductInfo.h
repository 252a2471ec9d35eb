#pragma once

#include <QString>

// Names and addresses the program shows; the web addresses are build settings.
namespace ProductInfo {

inline const QString Name = QStringLiteral("Tallowfield");
QString SupportPage();

}
