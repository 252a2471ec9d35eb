/*
 * Holds the rows of a staff list as shared records filtered to one kind and serves them to a view
 * as a five-column table. setPersons resets the model with the matching records; data and
 * headerData read those records and the captions, which start as the built-in English ones and can
 * be replaced one at a time with setCaption.
 */
#include "StaffListModel.h"

namespace {

// The column order here matches the switch in data.
const char* const Captions[] = {"Name", "Surname", "Phone Home", "Phone Mobile", "Email"};

}

StaffListModel::StaffListModel(QObject* parent) : QAbstractTableModel(parent)
{
    for (const char* caption : Captions)
        m_captions << QLatin1String(caption);
}

void StaffListModel::setCaption(int column, const QString& caption)
{
    // The column must lie within the five captions; only that header section is repainted.
    m_captions[column] = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void StaffListModel::setPersons(const TeacherList& persons, qint32 kind)
{
    beginResetModel();
    m_persons.clear();
    for (const auto& person : persons) {
        // Records of another kind are skipped, not kept hidden, so RowOf and Person see only the
        // matching ones.
        if (person->tflag().toInt() == kind)
            m_persons.push_back(person);
    }
    endResetModel();
}

int StaffListModel::RowOf(qint32 id) const
{
    // A linear search; if ids repeat, the first matching row wins.
    for (std::size_t row = 0; row < m_persons.size(); ++row) {
        if (m_persons[row]->id() == id)
            return static_cast<int>(row);
    }
    return -1;
}

int StaffListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_persons.size());
}

int StaffListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_captions.size());
}

QVariant StaffListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Teacher& person = *Person(index.row());
    // The icon appears only in the first column, and only once one has been set.
    if (role == Qt::DecorationRole && index.column() == 0 && !m_icon.isNull())
        return m_icon;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return person.FirstName();
    case 1:
        return person.Surname();
    case 2:
        return person.PhoneHome();
    case 3:
        return person.PhoneMobile();
    // Column 4, and any beyond it, shows the e-mail.
    default:
        return person.Email();
    }
}

QVariant StaffListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_captions.size())
        return {};
    return m_captions.at(section);
}
