#pragma once

#include <QString>
#include <functional>

// The starting database copied into a folder, brought up by the schema upgrade, with one
// secretary's account that is then logged in, as a user would through the login window.
namespace BenchmarkDatabase {

void Open(const QString& folder);
// The median of the work's times over the rounds, in milliseconds.
double MedianMilliseconds(int rounds, const std::function<void()>& work);

}
