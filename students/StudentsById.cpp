/*
 * Pairs each student's id with its place in the list and sorts the pairs, so that ForEach can find
 * every place of an id by binary search.
 */
#include "StudentsById.h"

#include "Student.h"

StudentsById::StudentsById(const std::vector<std::shared_ptr<Student>>& students) : m_students(students)
{
    m_places.reserve(students.size());
    for (std::size_t place = 0; place < students.size(); ++place)
        m_places.emplace_back(students[place]->id(), place);
    std::sort(m_places.begin(), m_places.end());
}
