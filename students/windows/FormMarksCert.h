#pragma once

#include "StudentControls.h"

#include <QDialog>
#include <map>
#include <memory>
#include <vector>

class Class;
class QLineEdit;
class QPushButton;
class Student;

// "Edit Marks": the final marks, certificate number and note of one student in one class. OK
// writes them into the student's marks list and announces them; a student list stores them, or,
// with no list open, the dialog itself.
class FormMarksCert : public QDialog {
    Q_OBJECT

public:
    explicit FormMarksCert(QWidget* owner = nullptr);

    // Shows the marks of the student in the class, modeless, centred on the owner; returns OK.
    bool Start(std::shared_ptr<::Student> student, std::shared_ptr<::Class> studentClass, QWidget* ownerForm,
               bool modal);
    // Set by the first OK and never cleared.
    bool OK() const { return m_ok; }
    void setOK(bool ok) { m_ok = ok; }

protected:
    // Escape does not close the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The constructor's steps.
    void SetUpControls();
    // Lays the controls out and hands back their captions with the keys of their texts.
    std::vector<StudentControls::Caption> LayOut();
    void ApplyLanguage(const std::vector<StudentControls::Caption>& captions);
    void ConnectButtons();
    void SubscribeToChanges();

    // Shows the student's marks in the class; with keepTyped, a box whose text differs from what
    // was last shown in it keeps what the user typed there.
    void Fill(bool keepTyped = false);
    void Confirm();
    void OpenJournal();

    QLineEdit* txtStudent;
    QLineEdit* txtClass;
    QPushButton* btnJournal;
    QLineEdit* txtMark1;
    QLineEdit* txtMark2;
    QLineEdit* txtNotes;
    QLineEdit* txtCertif;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    bool m_ok = false;
    std::shared_ptr<::Student> m_student;
    std::shared_ptr<::Class> m_class;
    std::map<const QLineEdit*, QString> m_shownTexts;
};
