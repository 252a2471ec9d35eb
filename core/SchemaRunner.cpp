/*
 * Runs the schema steps and builds their order from the lists the subsystems offer. Run relies on
 * ModuleSchema keeping a failure record for each step. It clears that record first, then takes
 * what each step noted after it runs, keeping only the first step that noted anything.
 */
#include "SchemaRunner.h"

#include "AppError.h"
#include "ModuleActionHelper.h"
#include "ModuleSchema.h"

#include <QHash>
#include <QSet>

namespace {

[[noreturn]] void raiseOrderError(const QString& description)
{
    throw AppError(AppError::InternalError, QStringLiteral("SchemaRunner"), description);
}

}

namespace SchemaRunner {

std::optional<SchemaFailure> Run(const SchemaSteps& steps)
{
    try {
        // This only opens the connection. An AppError here ends the run with no failure to report.
        ModuleActionHelper::GetConnection();
    } catch (const AppError&) {
        return std::nullopt;
    }
    // Discards anything noted before the first step, so it is not charged to that step.
    ModuleSchema::TakeStepFailure();
    std::optional<SchemaFailure> first;
    for (const SchemaStep& step : steps) {
        // IgnoreFailure drops whatever the step raises, so one failing step does not stop the
        // later ones.
        ModuleSchema::IgnoreFailure(step.run);
        std::vector<std::exception_ptr> causes = ModuleSchema::TakeStepFailure();
        if (!causes.empty() && !first)
            first = SchemaFailure{step.name, std::move(causes)};
    }
    return first;
}

SchemaSteps Ordered(const std::vector<SchemaSteps>& offered, const QStringList& order)
{
    QHash<QString, const SchemaStep*> byName;
    for (const SchemaSteps& steps : offered) {
        for (const SchemaStep& step : steps) {
            if (byName.contains(step.name))
                raiseOrderError(QStringLiteral("The schema step '%1' is offered twice").arg(step.name));
            // Stores pointers into `offered`, which lives for the whole call, so steps are copied
            // only into the result.
            byName.insert(step.name, &step);
        }
    }
    if (QSet<QString>(order.begin(), order.end()).size() != order.size())
        raiseOrderError(QStringLiteral("The schema order names a step twice"));
    // Equal counts are not enough. With offered {a, b} and order {a, c}, both counts are 2, and
    // the lookup below raises for c.
    if (byName.size() != order.size())
        raiseOrderError(QStringLiteral("%1 schema steps are offered and %2 ordered").arg(byName.size()).arg(order.size()));
    SchemaSteps ordered;
    for (const QString& name : order) {
        const SchemaStep* step = byName.value(name);
        if (!step)
            raiseOrderError(QStringLiteral("No subsystem offers the schema step '%1'").arg(name));
        ordered.push_back(*step);
    }
    return ordered;
}

}
