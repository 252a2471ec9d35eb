#pragma once

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QPushButton;

// The group dialog of the user list: one box for each user group.
class FormGroups : public QDialog {
    Q_OBJECT

public:
    explicit FormGroups(QWidget* owner = nullptr);

    // The account's group numbers: the dialog keeps the caller's list and, on Save, changes it in
    // place. Ticks the box of each group; raises for a number other than 1 to 4.
    void setMemberOf(std::vector<qint32>* groups);
    // True when the dialog was left with Save.
    bool OK() const { return m_ok; }

private:
    void Save();

    std::array<QCheckBox*, 4> chkGroups;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    std::vector<qint32>* m_memberOf = nullptr;
    bool m_ok = false;
};
