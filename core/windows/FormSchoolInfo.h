#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

class QLineEdit;
class QPushButton;

// The school's own name, address and contact data, kept in the single row of table T02.
class FormSchoolInfo : public QDialog {
    Q_OBJECT

public:
    explicit FormSchoolInfo(QWidget* owner = nullptr);

private:
    void LoadSchoolInfo();
    // Replaces the row through the school information's save road. A failure is rolled back and
    // reported, and the dialog stays open with what was typed.
    void Save();

    // txtName, txtAddress1, txtAddress2, txtTown, txtCountry, txtPostcode, txtEmail, txtWebsite.
    std::array<QLineEdit*, 8> m_boxes;
    // What was stored when the window loaded.
    QStringList m_loaded;
    QPushButton* btnSave;
    QPushButton* btnCancel;
};
