#pragma once

#include <QString>

// An interface for reports given their own connection text; no report takes one.
class IReport {
public:
    virtual ~IReport() = default;
    virtual void SetConnectionString(const QString&) {}
};
