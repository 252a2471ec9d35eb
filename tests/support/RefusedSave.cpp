/*
 * Checks that a save that answered Yes to every question ends with exactly one further box, whose
 * prompt holds the expected message.
 */
#include "RefusedSave.h"

#include "FailingStatements.h"

#include <optional>

::testing::AssertionResult SaveReportedOnce(MessageBoxRecorder& boxes, ado::Connection& connection, const char* failing,
                                            const char* message, const std::function<void()>& save, int questions)
{
    const std::size_t before = boxes.shown().size();
    // The answers are queued before the save, so each question it asks finds its Yes waiting.
    for (int question = 0; question < questions; ++question)
        boxes.queueAnswer(MessageBox::Answer::Yes);
    {
        // The refusing object is destroyed at the end of this block, before the boxes are checked.
        std::optional<FailingStatements> refusing;
        if (failing)
            refusing.emplace(connection, QLatin1String(failing));
        save();
    }
    // With questions at 2, the save must add exactly 3 boxes: the 2 answered Yes and the last,
    // which reports.
    if (boxes.shown().size() != before + questions + 1)
        return ::testing::AssertionFailure() << boxes.shown().size() - before << " boxes shown, not " << questions + 1
                                             << ":\n" << boxes.prompts().join("\n---\n").toStdString();
    const QString& said = boxes.shown().back().prompt;
    if (!said.contains(QLatin1String(message)))
        return ::testing::AssertionFailure() << "the box does not say \"" << message << "\":\n" << said.toStdString();
    return ::testing::AssertionSuccess();
}
