#pragma once

#include "StaffPage.h"

#include <QString>
#include <memory>

class PhoneCtrl;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The General page of the person editor: number, names, phones, e-mail, marital status, gender,
// qualification, contract start and emergency contact of a teacher, employee or customer.
class TeacherGenCtrl : public StaffPage {
    Q_OBJECT

public:
    explicit TeacherGenCtrl(QWidget* parent = nullptr);

    // True copies the boxes into the person; false shows the person. Nothing without a person.
    void UpdateData(bool fromUI);
    // Copies the boxes into the person and stores it in one transaction; a failure is reported
    // here and the person keeps what was copied. The editor stores through its own Save instead.
    void Save();
    // The person with what the boxes hold copied into it.
    std::shared_ptr<::Teacher> Teacher();
    // Fills the marital-status and gender lists, keeping what is chosen.
    void FillComboboxes();
    // First Name, where the editor opens for typing.
    QWidget* FirstField() const;

protected:
    void ShowPerson() override { UpdateData(false); }
    void ApplyLanguage() override;

private:
    QLabel* AddRow(QGridLayout* grid, const QString& name, const QString& caption, QWidget* field);
    // The number label names the kind of person, in the page's language.
    void ShowNumberCaption();
    void ShowPhoneLimit(const PhoneCtrl* box) const;

    QLabel* labNameID;
    PhoneCtrl* txtEmploeeId;
    QLineEdit* txtFirstname;
    QLineEdit* txtSurname;
    PhoneCtrl* txtPhonehome;
    PhoneCtrl* txtPhonemobile;
    QLineEdit* txtEmail;
    QComboBox* cmbMarried;
    QComboBox* cmbSex;
    QPlainTextEdit* txtQualification;
    QDateEdit* txtDateStart;
    QLineEdit* txtEmName;
    PhoneCtrl* txtEmPhone;
};
