#pragma once

#include "GenStudentPage.h"
#include "LanguageTexts.h"

#include <QPointer>

class PhoneCtrl;
class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// The General page of the student card: the student's personal data, the photo, and the classes
// with their final marks. It edits the student and its extended data in memory; the card stores.
class GenStudentCtrl : public GenStudentPage {
    Q_OBJECT

public:
    explicit GenStudentCtrl(QWidget* parent = nullptr);

    QWidget* m_Parent() const override { return m_owner; }
    void setM_Parent(QWidget* owner) override { m_owner = owner; }
    // With no student, either direction empties the page.
    void UpdateData(bool bFromUI) override;
    std::shared_ptr<::Student> Student() const override { return m_student; }
    void setStudent(std::shared_ptr<::Student> student) override;
    // The designed size, or more where the texts need more room.
    double MaxHeight() const override;
    double MaxWidth() const override;
    const GlosselFile& LangSet() const override { return m_texts.File(); }
    void setLangSet(const GlosselFile& langSet) override;
    // First Name, where the card opens for typing.
    QLineEdit* FirstField() const;

    static constexpr int PageWidth = 471;
    static constexpr int PageHeight = 717;

private:
    // The constructor's steps: the inputs' own settings, then the layout, which sizes itself from
    // the texts and mirrors with the reading direction.
    void SetUpInputs();
    void PlaceControls();
    void BindValidators();
    void RegisterKeyForwarding();
    void FillFields();
    void CopyFields();
    void ClearFields();
    void FillClasses();
    void ShowDateOfBirth(double dayNumber);
    double DateOfBirth() const;
    void EnrollIntoClass();
    void RemoveClass();
    void AddPicture();
    void ApplyLanguage();

    QLabel* labTitle;
    QLabel* labFirstName;
    QLineEdit* txtFirstName;
    QLabel* labSecondName;
    QLineEdit* txtSecondName;
    QLabel* labSurname;
    QLineEdit* txtSurname;
    QLabel* labFullname;
    QLineEdit* txtFullname;
    QLabel* labPhonehome;
    PhoneCtrl* txtPhonehome;
    QLabel* labPhoneMather;
    PhoneCtrl* txtPhoneMather;
    QLabel* labFatherPhone;
    PhoneCtrl* txtFatherPhone;
    QLabel* labPlacementTest;
    QLineEdit* txtPlacementTest;
    QLabel* labNote;
    QPlainTextEdit* txtNote;
    QLabel* labEmail;
    QLineEdit* txtEmail;
    QLabel* labTown;
    QLineEdit* txtTown;
    QLabel* labPOBox;
    QLineEdit* txtPOBox;
    QLabel* labFax;
    PhoneCtrl* txtFax;
    QLabel* labNationality;
    QLineEdit* txtNationality;
    QLabel* labDOB;
    QCheckBox* chkDOB;
    QDateEdit* txtDOB;
    QTreeWidget* lstClasses;
    QLabel* labFathersJob;
    QLineEdit* txtFathersJob;
    QLabel* labHowHear;
    QLineEdit* txtHowHear;
    QFrame* frmPicture;
    QLabel* picStudent;
    QPushButton* btnPicture;
    QPushButton* btnClass;
    QPushButton* btnRemoveClass;

    std::shared_ptr<::Student> m_student;
    QPointer<QWidget> m_owner;
    LanguageTexts m_texts;
};
