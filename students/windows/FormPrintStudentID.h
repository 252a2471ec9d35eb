#pragma once

#include "IdCardDialog.h"

#include <QString>
#include <memory>
#include <vector>

class QLabel;
class Student;
class Variant;

// The student's identity card, portrait: name, student number, type, an empty validity line and
// the photo fitted into its frame.
class FormPrintStudentID : public IdCardDialog {
public:
    explicit FormPrintStudentID(QWidget* owner = nullptr);

    // The card's student; nothing until one is set.
    std::shared_ptr<::Student> Student() const { return m_student; }
    // Takes a value holding a student (or nothing) and fills the card; any other value raises a
    // type mismatch.
    void setStudent(const Variant& value);

protected:
    void DrawBackground(QPainter& painter) const override;

private:
    void Fill(const ::Student& student);

    std::shared_ptr<::Student> m_student;
    QLabel* labName;
    QLabel* labNumber;
    QLabel* labStudentType;
    QLabel* labValidUntil;
    QLabel* imbPicture;
    // The words printed on the artwork: the band's, and the ruled lines' captions in order.
    QString m_school;
    std::vector<QString> m_captions;
};
