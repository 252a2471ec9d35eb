#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

// Each row of a query on the shared connection as its fields joined by "|", a Null field as NULL:
// a form that test failures print readably.
std::vector<std::string> QueryRows(const QString& sql);

// Every row of the tables in the order they were stored, each led by its table's name: what a save
// that fails must leave as it was.
std::vector<std::string> TableRows(std::initializer_list<const char*> tables);
