#pragma once

#include "StudentDatabase.h"
#include "WithDialogs.h"

#include <QString>
#include <memory>

class FormStudent;
class QLineEdit;
class QWidget;
class Student;

// The student card and marks dialog registered on a fresh student database; each test ends with
// both windows gone, so that the next one opens them anew.
class StudentCardFixture : public WithDialogs<StudentDatabase> {
protected:
    StudentCardFixture();
    ~StudentCardFixture() override;

    // Opens the card through the window launcher, as the list and the main window do.
    static FormStudent* openCard(const std::shared_ptr<Student>& student);
    static QWidget* window(const QString& name);
    // The one-line box of that name inside the named part of the card (or of the whole window).
    static QLineEdit* box(QWidget* window, const QString& part, const QString& name);
    static void type(QLineEdit* box, const QString& text);
    static void click(QWidget* window, const QString& button);
};
