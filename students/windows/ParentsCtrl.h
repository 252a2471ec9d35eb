#pragma once

#include "StudentCardPage.h"

class ParentCtrl;
class QGroupBox;

// The parents page of the student card: the father's editor above the mother's.
class ParentsCtrl : public StudentCardPage {
    Q_OBJECT

public:
    explicit ParentsCtrl(QWidget* parent = nullptr);

    // True copies the editors into the student's parents; false shows them, reading them first
    // when the student has not read them yet.
    void UpdateData(bool bFromUI) override;

private:
    void ApplyLanguage() override;

    QGroupBox* frmFather;
    ParentCtrl* ctrlFather;
    QGroupBox* frmMother;
    ParentCtrl* ctrlMother;
};
