#pragma once

#include "Teacher.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>

// The persons of a staff list, one row each: first name, surname, phones and e-mail.
class StaffListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit StaffListModel(QObject* parent = nullptr);

    // Shows the records of the kind, in their order; records of other kinds are left out.
    void setPersons(const TeacherList& persons, qint32 kind);
    // The icon each row shows beside the first name; none by default.
    void setIcon(const QIcon& icon) { m_icon = icon; }
    // The header of the column, in place of its built-in caption.
    void setCaption(int column, const QString& caption);
    const std::shared_ptr<Teacher>& Person(int row) const { return m_persons.at(static_cast<std::size_t>(row)); }
    // The row of the person with that id, or -1.
    int RowOf(qint32 id) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    TeacherList m_persons;
    QStringList m_captions;
    QIcon m_icon;
};
