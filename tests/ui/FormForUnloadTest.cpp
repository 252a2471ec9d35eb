/*
 * Checks FormForUnload::UnloadMe with the clock seam replaced by a lambda that returns now,
 * counted in days. A marked entry whose Start lies more than thirty seconds back returns true, and
 * its Form pointer reads null afterwards. An unmarked entry, or one too young, keeps its window.
 * An entry with no window returns true.
 */
#include "Clock.h"
#include "FormForUnload.h"
#include "ScopedSeam.h"

#include <gtest/gtest.h>

TEST(FormForUnloadTest, UnloadsItsWindowOnlyWhenMarkedAndMoreThanThirtySecondsHavePassed)
{
    // One second is 1/86400 of a day, so the 29-second case sets now to Start plus 29/86400.
    constexpr double Second = 1.0 / 86400;
    constexpr double Start = 45000.5;
    double now = Start;
    ScopedSeam<double()> clock(Clock::seam(), [&now] { return now; });
    const struct {
        const char* name;
        bool marked;
        double elapsed;
        bool unloaded;
    } cases[] = {
        {"not marked", false, 60 * Second, false},
        {"marked, 29 seconds", true, 29 * Second, false},
        {"marked, 31 seconds", true, 31 * Second, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormForUnload entry;
        entry.Form = new QWidget();
        entry.Form->show();
        entry.isUnload = c.marked;
        entry.Start = Start;
        now = Start + c.elapsed;
        EXPECT_EQ(entry.UnloadMe(), c.unloaded);
        EXPECT_EQ(entry.Form.isNull(), c.unloaded);
        delete entry.Form.data();
    }
    FormForUnload empty;
    EXPECT_TRUE(empty.UnloadMe());
}
