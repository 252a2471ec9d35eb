#pragma once

#include "LanguageTexts.h"

#include <QWidget>
#include <memory>

class Student;

// A page of the student card that edits the card's student and takes its texts from the card's
// language file.
class StudentCardPage : public QWidget {
    Q_OBJECT

public:
    explicit StudentCardPage(QWidget* parent = nullptr) : QWidget(parent) {}

    // The student with the page's inputs copied into it.
    std::shared_ptr<::Student> Student();
    // Takes the student and shows its values.
    void setStudent(std::shared_ptr<::Student> student);
    // True copies the inputs into the student; false shows the student's values.
    virtual void UpdateData(bool bFromUI) = 0;
    const GlosselFile& LangSet() const { return m_texts.File(); }
    void setLangSet(const GlosselFile& langSet);

protected:
    // Sets the page's texts from the language file, keeping the built-in ones it lacks.
    virtual void ApplyLanguage() = 0;

    std::shared_ptr<::Student> m_student;
    LanguageTexts m_texts;
};
