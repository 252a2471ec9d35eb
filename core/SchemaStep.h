#pragma once

#include <QString>
#include <functional>
#include <vector>

// One step of the schema check at every start: a probe of the database and, only when the probe
// fails, the change it looks for. Each subsystem offers its own steps by name; the main window
// puts them in their fixed order.
struct SchemaStep {
    QString name;
    std::function<void()> run;
};
using SchemaSteps = std::vector<SchemaStep>;
