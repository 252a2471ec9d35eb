#pragma once

#include <QString>
#include <string>
#include <vector>

// Each row of a query on the shared connection as its fields joined by "|", a Null field as NULL:
// a form that test failures print readably.
std::vector<std::string> QueryRows(const QString& sql);
