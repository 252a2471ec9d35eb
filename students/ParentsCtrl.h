#pragma once

#include "LanguageTexts.h"

#include <QWidget>
#include <memory>

class ParentCtrl;
class QGroupBox;
class Student;

// The parents page of the student card: the father's editor above the mother's.
class ParentsCtrl : public QWidget {
    Q_OBJECT

public:
    explicit ParentsCtrl(QWidget* parent = nullptr);

    std::shared_ptr<::Student> Student();
    void setStudent(std::shared_ptr<::Student> student);
    // True copies the editors into the student's parents; false shows them, reading them first
    // when the student has not read them yet.
    void UpdateData(bool bFromUI);
    const GlosselFile& LangSet() const { return m_texts.File(); }
    void setLangSet(const GlosselFile& langSet);

private:
    void ApplyLanguage();

    QGroupBox* frmFather;
    ParentCtrl* ctrlFather;
    QGroupBox* frmMother;
    ParentCtrl* ctrlMother;

    std::shared_ptr<::Student> m_student;
    LanguageTexts m_texts;
};
