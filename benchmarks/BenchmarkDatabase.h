#pragma once

#include <QString>
#include <functional>

// The starting database copied into a folder, brought up by the schema upgrade, with one
// secretary's account that is then logged in, as a user would through the login window.
namespace BenchmarkDatabase {

void Open(const QString& folder);
// The open database's file.
QString Path(const QString& folder);
// A school of the given students, 20 teachers and the classes, each student enrolled in
// classesEach of them; with details, each enrolment has marks and attendance, each student an
// enrolment form, and every fourth student a family record.
void FillSchool(int students, int classes, int classesEach, bool details);
// The median of the work's times over the rounds, in milliseconds.
double MedianMilliseconds(int rounds, const std::function<void()>& work);

}
