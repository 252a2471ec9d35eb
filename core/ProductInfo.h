#pragma once

#include <QString>

// Names, version and addresses the program shows; the web addresses are build settings.
namespace ProductInfo {

inline const QString Name = QStringLiteral("Tallowfield");
// The program's version, major.minor.0.revision.
inline constexpr int VersionMajor = 7;
inline constexpr int VersionMinor = 1;
inline constexpr int VersionRevision = 1;

QString HomePage();
QString SupportPage();
QString CustomPage();

}
