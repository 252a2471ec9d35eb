#pragma once

#include "StudentCardPage.h"

class PhoneCtrl;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The emergency page of the student card: two contacts, each with a name, a phone and the
// allergies or special needs.
class EmergencyCtrl : public StudentCardPage {
    Q_OBJECT

public:
    explicit EmergencyCtrl(QWidget* parent = nullptr);

    // True copies the six inputs into the student; false shows the student's values.
    void UpdateData(bool bFromUI) override;

private:
    void ApplyLanguage() override;

    QLabel* labName1;
    QLineEdit* txtName;
    QLabel* labPhone1;
    PhoneCtrl* txtPhoneNumber;
    QLabel* labAllergies1;
    QPlainTextEdit* txtSpec;
    QLabel* labName2;
    QLineEdit* txtName2;
    QLabel* labPhone2;
    PhoneCtrl* txtPhoneNumber2;
    QLabel* labAllergies2;
    QPlainTextEdit* txtSpec2;
};
