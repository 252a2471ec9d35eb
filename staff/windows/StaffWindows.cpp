/*
 * Keeps one slot per kind of staff list and opens, finds and closes the lists through it. Show
 * first demands the secretaries' group, builds a list only when its slot is empty, and then brings
 * it forward. The guarded pointer clears the slot when a closed list deletes itself, so the next
 * call builds a fresh one.
 */
#include "StaffWindows.h"

#include "ActionNewTeacher.h"
#include "FormCustomers.h"
#include "FormEmployees.h"
#include "FormTeachers.h"
#include "SecurityManager.h"

#include <QPointer>
#include <array>

namespace StaffWindows {

namespace {

// Cleared by themselves when their windows go.
std::array<QPointer<FormStaffList>, 3>& lists()
{
    static std::array<QPointer<FormStaffList>, 3> open;
    return open;
}

template <class List>
void Show(qint32 kind, QWidget* owner)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    // The kind is the slot index; at() throws for an index beyond 2.
    QPointer<FormStaffList>& open = lists().at(static_cast<std::size_t>(kind));
    if (!open) {
        open = new List(owner);
        // Delete on close is what empties the slot; without it a closed list would be shown again
        // as it was.
        open->setAttribute(Qt::WA_DeleteOnClose);
        // The placement is restored only for a newly built list, not on every show.
        open->ApplySettings();
    }
    open->show();
    open->raise();
    open->activateWindow();
}

}

void ShowTeachers(QWidget* owner)
{
    Show<FormTeachers>(0, owner);
}

void ShowEmployees(QWidget* owner)
{
    Show<FormEmployees>(1, owner);
}

void ShowCustomers(QWidget* owner)
{
    Show<FormCustomers>(2, owner);
}

FormStaffList* OpenList(qint32 kind)
{
    // Kinds outside 0 to 2 give nothing instead of throwing.
    return kind >= 0 && kind < 3 ? lists().at(static_cast<std::size_t>(kind)).data() : nullptr;
}

void UnloadLists()
{
    for (QPointer<FormStaffList>& open : lists()) {
        // Each list runs its own close handling; with delete on close its slot empties once it is
        // deleted.
        if (open)
            open->close();
    }
}

const CommandTable& Commands()
{
    // One command: NewTeacher makes an ActionNewTeacher.
    static const CommandTable table = {{NewTeacher, MakeNamedCommand<ActionNewTeacher>}};
    return table;
}

}
