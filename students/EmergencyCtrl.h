#pragma once

#include "LanguageTexts.h"

#include <QWidget>
#include <memory>

class PhoneCtrl;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class Student;

// The emergency page of the student card: two contacts, each with a name, a phone and the
// allergies or special needs.
class EmergencyCtrl : public QWidget {
    Q_OBJECT

public:
    explicit EmergencyCtrl(QWidget* parent = nullptr);

    std::shared_ptr<::Student> Student();
    void setStudent(std::shared_ptr<::Student> student);
    // True copies the six inputs into the student; false shows the student's values.
    void UpdateData(bool bFromUI);
    const GlosselFile& LangSet() const { return m_texts.File(); }
    void setLangSet(const GlosselFile& langSet);

private:
    void ApplyLanguage();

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

    std::shared_ptr<::Student> m_student;
    LanguageTexts m_texts;
};
