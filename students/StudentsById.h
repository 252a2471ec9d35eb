#pragma once

#include <QtGlobal>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

class Student;

// Loaded students found by id, for a reader that takes the rows of a join of many students in one
// pass and hands each row to its students. A query may list one student twice: each of its places
// is found.
class StudentsById {
public:
    explicit StudentsById(const std::vector<std::shared_ptr<Student>>& students);

    // Calls read with each place in the list, and its student, that has the id.
    template <class Read>
    void ForEach(qint32 id, Read&& read) const
    {
        const auto [first, last] = std::equal_range(m_places.begin(), m_places.end(), std::pair(id, std::size_t{0}),
                                                    [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto place = first; place != last; ++place)
            read(place->second, *m_students[place->second]);
    }

private:
    const std::vector<std::shared_ptr<Student>>& m_students;
    std::vector<std::pair<qint32, std::size_t>> m_places;
};
