#pragma once

#include "IdCardDialog.h"

#include <QString>
#include <memory>
#include <vector>

class QLabel;
class Teacher;
class Variant;

// The employee's identity card, landscape: name, job title and employee number beside an empty
// photo frame.
class FormProntEmploeeID : public IdCardDialog {
public:
    explicit FormProntEmploeeID(QWidget* owner = nullptr);

    // The card's person; nothing until one is set.
    std::shared_ptr<::Teacher> Teacher() const { return m_teacher; }
    // Takes a value holding a person's record (or nothing) and fills the card; any other value
    // raises a type mismatch.
    void setTeacher(const Variant& value);

protected:
    void DrawBackground(QPainter& painter) const override;

private:
    std::shared_ptr<::Teacher> m_teacher;
    QLabel* labName;
    QLabel* labJobTitle;
    QLabel* labEmployeeID;
    QLabel* imbPicture;
    // The boxes' captions printed on the artwork, in order.
    std::vector<QString> m_captions;
};
