#include "StaffListModel.h"

namespace {

std::vector<RecordListModel::Column> Columns()
{
    std::vector<RecordListModel::Column> columns;
    for (const char* caption : {"Name", "Surname", "Phone Home", "Phone Mobile", "Email"})
        columns.push_back({QLatin1String(caption)});
    return columns;
}

QVariant Cell(const std::shared_ptr<Teacher>& person, int column)
{
    switch (column) {
    case 0:
        return person->FirstName();
    case 1:
        return person->Surname();
    case 2:
        return person->PhoneHome();
    case 3:
        return person->PhoneMobile();
    default:
        return person->Email();
    }
}

}

StaffListModel::StaffListModel(QObject* parent)
    : RecordTableModel(Columns(), Cell, [](const std::shared_ptr<Teacher>& person) { return person->id(); }, parent)
{
}

void StaffListModel::setPersons(const TeacherList& persons, qint32 kind)
{
    std::vector<std::shared_ptr<Teacher>> shown;
    for (const auto& person : persons) {
        if (person->tflag().toInt() == kind)
            shown.push_back(person);
    }
    setRows(std::move(shown));
}

void StaffListModel::setIcon(const QIcon& icon)
{
    setIcons([icon](const std::shared_ptr<Teacher>&, int column) { return column == 0 ? icon : QIcon(); });
}
