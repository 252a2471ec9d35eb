#pragma once

#include "SchemaFailure.h"
#include "SchemaStep.h"

#include <QStringList>
#include <optional>

// Brings the database up to date at every start: runs the steps in order, each as one unit that
// ignores its own failures, so a step that fails is tried again at the next start.
namespace SchemaRunner {

// Runs every step, also after one has failed; gives the first step after which what it makes does
// not stand, so that the caller can tell the user. Returns at once, with nothing, when the
// database cannot be opened (the first window that reads the database reports it). Never raises.
std::optional<SchemaFailure> Run(const SchemaSteps& steps);

// The steps of every offered list, in the order the names give. Raises an internal error (51) when
// a name is offered by no list or twice, or when an offered step is left out of the order.
SchemaSteps Ordered(const std::vector<SchemaSteps>& offered, const QStringList& order);

}
