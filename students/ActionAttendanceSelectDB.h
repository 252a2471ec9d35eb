#pragma once

#include "NamedAction.h"

#include <memory>
#include <vector>

class Student;

// Reads a whole class's attendance on one day in one query: every student with a StudentClass
// row of the class, each with its attendance record filled. Nothing registers or runs it.
class ActionAttendanceSelectDB : public NamedAction {
public:
    // par holds the request (std::shared_ptr<SelectAttendanceData>) with the class and the day.
    void Execute(Variant par) override;
    // The students of the last Execute, in the order read; empty before the first.
    const std::vector<std::shared_ptr<Student>>& Students() const { return m_students; }

private:
    std::vector<std::shared_ptr<Student>> m_students;
};
