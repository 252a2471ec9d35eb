#include "SchemaUpgrade.h"

#include "AppointmentSchema.h"
#include "ClassSchema.h"
#include "ComponentObject.h"
#include "CoreSchema.h"
#include "IFeeManager.h"
#include "ModuleActionHelper.h"
#include "ModuleSchema.h"
#include "ReportSchema.h"
#include "SchemaRunner.h"
#include "StaffSchema.h"
#include "StudentSchema.h"
#include "UnusableDatabase.h"

namespace {

// Without the fee library, or with one that is not registered, the creation raises and the
// fee tables wait for a start that has it. Whether the library's own work failed is not for it to
// tell, so its tables are looked for once it has run.
void updateFeeTables()
{
    auto feeManager = com::ComponentObject<IFeeManager>::Create(QUuid::fromString(QLatin1String(FeeManagerClassId)));
    std::exception_ptr failure;
    try {
        feeManager.Call([](IFeeManager& fees) { fees.UpdateDB(ModuleActionHelper::GetConnection()); });
    } catch (...) {
        failure = std::current_exception();
    }
    ModuleSchema::Expect(QStringLiteral("select * from fees"), failure);
    ModuleSchema::Expect(QStringLiteral("select * from cashflows"), failure);
}

// Later steps read what earlier ones made (the views read the columns before them), so the order
// is fixed.
const QStringList Order = {
    "school information", "families", "enrolment columns", "staff columns", "student columns",
    "statistics views", "initial scores", "class information", "staff details", "parents",
    "emergency", "exam columns", "extended data", "student indexes", "appointments", "teacher calendar", "fee tables"};

}

namespace SchemaUpgrade {

SchemaSteps Steps()
{
    return SchemaRunner::Ordered({CoreSchema::Steps(), StudentSchema::Steps(), StaffSchema::Steps(),
                                  ReportSchema::Steps(), ClassSchema::Steps(), AppointmentSchema::Steps(),
                                  {{QStringLiteral("fee tables"), updateFeeTables}}},
                                 Order);
}

void Run()
{
    if (const std::optional<SchemaFailure> failure = SchemaRunner::Run(Steps())) {
        throw UnusableDatabase(
            QStringLiteral("The database cannot be brought up to date: the step \"%1\" failed").arg(failure->step),
            failure->causes);
    }
}

}
