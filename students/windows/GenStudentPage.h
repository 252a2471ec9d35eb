#pragma once

#include "ScrollablePage.h"

#include <memory>

class Student;

// The General page of the student card, as its scrollable host sees it.
class GenStudentPage : public ScrollablePage {
    Q_OBJECT

public:
    using ScrollablePage::ScrollablePage;

    // The edited student, shared with the card and the lists.
    virtual std::shared_ptr<::Student> Student() const = 0;
    virtual void setStudent(std::shared_ptr<::Student> student) = 0;
    // The owner of the dialogs the page opens.
    virtual QWidget* m_Parent() const = 0;
    virtual void setM_Parent(QWidget* owner) = 0;
};
