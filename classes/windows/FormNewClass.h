#pragma once

#include "LanguageTexts.h"
#include "TabController.h"

#include <QDialog>
#include <memory>

class Class;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The dialog in which a class is created or edited. It edits the caller's class in place and
// stores it itself with "New Class DB" or "Old Class DB".
class FormNewClass : public QDialog {
    Q_OBJECT

public:
    explicit FormNewClass(QWidget* owner = nullptr);

    // True copies the controls into the class; false shows the class in the controls.
    void UpdateData(bool fromUI);
    // The class with what the controls hold.
    std::shared_ptr<::Class> Class();
    // Shows the class and captions the window for it.
    void setClass(std::shared_ptr<::Class> record);
    void ApplyLanguage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The constructor's steps.
    void SetUpControls();
    void LayOut();
    // The tab order, Enter moving on from the boxes, and the school code checked as typed.
    void SetUpKeyboard();
    void ConnectButtons();
    // Today's dates and the usual evening hours, for a new class.
    void ShowDefaults();

    void FillTeachers();
    void FillTitles();
    // Selects the title; one no longer listed is kept as an entry of its own.
    void ShowTitle(const QString& level);
    // Selects the teacher; one no longer listed is kept as an entry of its own.
    void ShowTeacher(qint32 id, const QString& name);
    void Save();
    void Print();
    void PickDays();
    void PickTitle();

    QLabel* labName;
    QComboBox* cmbNames;
    QToolButton* btnSelectLevel;
    QLabel* labCode;
    QLineEdit* txtSchoolCode;
    QLabel* labTeacher;
    QComboBox* txtTeacher;
    QLabel* labDays;
    QLineEdit* txtDays;
    QPushButton* btnDays;
    QLabel* labStartDate;
    QDateEdit* txtStart;
    QLabel* labEndDate;
    QDateEdit* txtEnd;
    QLabel* labStartTime;
    QDateTimeEdit* dtpStartTime;
    QLabel* labEndTime;
    QDateTimeEdit* dtpEndTime;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    QPushButton* btnPrint;

    std::shared_ptr<::Class> m_class;
    LanguageTexts m_texts;
    TabController m_tabs;
};
