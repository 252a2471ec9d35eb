#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <gtest/gtest.h>
#include <vector>

// The dates every record's save road is tried with.
struct DateCase {
    const char* name;
    double value;
};

// Values that are no date a record holds: NaN, the infinities, the day before 1 January 100 and
// the day after 31 December 9999.
const std::vector<DateCase>& NotRecordDates();
// The first and the last day a record holds, each to be stored and read back exactly.
const std::vector<DateCase>& EdgeRecordDates();

// The whole refusal of a date that is no day a record holds, naming it by the caption.
QString DateRefusal(const QString& caption);

// Succeeds when the call raises 666 whose description holds the words (and, when given, the
// further words), and the rows the snapshot gives are the same after it as before.
::testing::AssertionResult RefusedNaming(const std::function<void()>& call, const QString& named,
                                         const std::function<std::vector<std::string>()>& snapshot,
                                         const QStringList& alsoNamed = {});
