#pragma once

#include "LanguageTexts.h"

#include <QDialog>
#include <memory>

class QPushButton;
class QTabWidget;
class Teacher;
class TeacherGenCtrl;
class TeacherSalCtrl;
class WeekCtrl;

// The person editor: a teacher, an employee or a customer on three pages, General, Salary Info
// and Time Off. Unlike the other dialogs it stores the record itself: Save copies the pages into
// the record and stores it in one transaction, and hides the window only when that succeeded.
class FormTeacher : public QDialog {
    Q_OBJECT

public:
    explicit FormTeacher(QWidget* owner = nullptr);

    const std::shared_ptr<::Teacher>& Teacher() const { return m_teacher; }
    // Takes the record, shared with the opener, and prepares the window and its pages for it.
    void setTeacher(std::shared_ptr<::Teacher> person);
    void ApplyLanguage();

    // A new editor on the record, shown modally; returns when it has closed.
    static void Edit(std::shared_ptr<::Teacher> person, QWidget* owner);

private:
    void Save();
    // Reports a failed save; the window stays open with what the user typed.
    static void ReportFailure();

    QTabWidget* tabPages;
    TeacherGenCtrl* GenCtrl;
    TeacherSalCtrl* SalaryCtrl;
    WeekCtrl* TeacherCalendar;
    QPushButton* btnSave;
    QPushButton* btnCancel;

    std::shared_ptr<::Teacher> m_teacher;
    LanguageTexts m_texts;
};
