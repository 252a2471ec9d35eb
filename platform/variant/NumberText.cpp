#include "NumberText.h"

#include <cmath>

namespace NumberText {

std::optional<double> Read(const QLocale& locale, const QString& text)
{
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}
