#pragma once

#include <functional>

// Changes that are stored together or not at all.
namespace Transaction {

// Runs the work inside a transaction on the shared connection and commits it. When the work or the
// commit fails, what is still open is rolled back and the failure raised again.
void Run(const std::function<void()>& work);

}
