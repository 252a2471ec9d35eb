/*
 * Builds the emergency page of the student card: two identical groups of name, phone and
 * special-needs inputs, laid out in a two-column grid. UpdateData copies between the inputs and
 * the page's student in the direction asked, and does nothing while no student is set.
 * ApplyLanguage replaces the captions from the Emergency texts, each with an English fallback.
 */
#include "EmergencyCtrl.h"

#include "PhoneCtrl.h"
#include "DialogLayout.h"
#include "StudentControls.h"
#include "Student.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using DialogLayout::Input;
using DialogLayout::Label;

namespace {

// Both the contact names and the special-needs texts are limited to this many characters.
constexpr qint32 TextLength = 200;
// The design's one-line inputs are 3285 twips wide, the special-needs boxes 6165.
constexpr int InputWidth = 3285 / 15;
// Dividing by 15 twips per pixel gives 219 pixels for the inputs and 411 for the special-needs
// boxes.
constexpr int SpecWidth = 6165 / 15;

}

EmergencyCtrl::EmergencyCtrl(QWidget* parent)
    : StudentCardPage(parent),
      labName1(Label(this, QStringLiteral("labName1"), QStringLiteral("Emergency Contact Name"))),
      txtName(Input<QLineEdit>(this, QStringLiteral("txtName"))),
      labPhone1(Label(this, QStringLiteral("labPhone1"), QStringLiteral("Phone Number"))),
      txtPhoneNumber(StudentControls::Phone(this, QStringLiteral("txtPhoneNumber"))),
      labAllergies1(Label(this, QStringLiteral("labAllergies1"), QStringLiteral("Allergies or Special Needs"))),
      txtSpec(Input<QPlainTextEdit>(this, QStringLiteral("txtSpec"))),
      labName2(Label(this, QStringLiteral("labName2"), QStringLiteral("Emergency Contact Name 2"))),
      txtName2(Input<QLineEdit>(this, QStringLiteral("txtName2"))),
      labPhone2(Label(this, QStringLiteral("labPhone2"), QStringLiteral("Phone Number 2"))),
      txtPhoneNumber2(StudentControls::Phone(this, QStringLiteral("txtPhoneNumber2"))),
      labAllergies2(Label(this, QStringLiteral("labAllergies2"), QStringLiteral("Allergies or Special Needs 2"))),
      txtSpec2(Input<QPlainTextEdit>(this, QStringLiteral("txtSpec2")))
{
    // The captions sit at the reading start of their cells, so that they mirror with the page.
    auto* layout = new QGridLayout(this);
    // row keeps counting across both groups, so the second group starts at row 4, below the first
    // group's four rows.
    int row = 0;
    // The tuples hold copies of the member pointers, so the loop sets up the very widgets the
    // members name.
    for (auto [labName, name, labPhone, phone, labNeeds, needs] :
         {std::tuple(labName1, txtName, labPhone1, txtPhoneNumber, labAllergies1, txtSpec),
          std::tuple(labName2, txtName2, labPhone2, txtPhoneNumber2, labAllergies2, txtSpec2)}) {
        StudentControls::Limit(name, TextLength, true);
        StudentControls::Limit(needs, TextLength, true);
        // The special-needs boxes always show their scroll bar, so their width does not change as
        // text grows.
        needs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        needs->setMinimumWidth(SpecWidth);
        // Buddies let each caption's mnemonic move focus to its input.
        labName->setBuddy(name);
        labPhone->setBuddy(phone);
        labNeeds->setBuddy(needs);
        layout->addWidget(labName, row, 0, Qt::AlignLeading | Qt::AlignVCenter);
        layout->addWidget(name, row++, 1);
        layout->addWidget(labPhone, row, 0, Qt::AlignLeading | Qt::AlignVCenter);
        layout->addWidget(phone, row++, 1);
        // The special-needs caption and box each span both columns, so the box is wider than the
        // one-line inputs above it.
        layout->addWidget(labNeeds, row++, 0, 1, 2, Qt::AlignLeading | Qt::AlignVCenter);
        layout->addWidget(needs, row++, 0, 1, 2);
    }
    // Column 1 takes all extra width and never shrinks below the one-line input width.
    layout->setColumnMinimumWidth(1, InputWidth);
    layout->setColumnStretch(1, 1);
}

void EmergencyCtrl::UpdateData(bool bFromUI)
{
    // Without a student there is nothing to fill or read, and the call returns quietly.
    if (!m_student)
        return;
    ::Student& student = *m_student;
    // true copies the inputs into the student and false shows the student in the inputs; both
    // directions cover the same six fields.
    if (bFromUI) {
        student.setEmName(txtName->text());
        student.setEmPhone(txtPhoneNumber->text());
        student.setEmSpec(txtSpec->toPlainText());
        student.setEmName2(txtName2->text());
        student.setEmPhone2(txtPhoneNumber2->text());
        student.setEmSpec2(txtSpec2->toPlainText());
    } else {
        txtName->setText(student.EmName());
        txtPhoneNumber->setText(student.EmPhone());
        txtSpec->setPlainText(student.EmSpec());
        txtName2->setText(student.EmName2());
        txtPhoneNumber2->setText(student.EmPhone2());
        txtSpec2->setPlainText(student.EmSpec2());
    }
}

void EmergencyCtrl::ApplyLanguage()
{
    // Each caption is given its key and its English fallback, and the page's direct children are
    // passed along with them.
    StudentControls::ApplyCaptions(
        m_texts, QStringLiteral("Emergency"),
        {{labName1, QStringLiteral("emergency_contact_name"), QStringLiteral("Emergency Contact Name")},
         {labPhone1, QStringLiteral("phone_number"), QStringLiteral("Phone Number")},
         {labAllergies1, QStringLiteral("allergies_or_special_needs"), QStringLiteral("Allergies or Special Needs")},
         {labName2, QStringLiteral("emergency_contact_name_2"), QStringLiteral("Emergency Contact Name 2")},
         {labPhone2, QStringLiteral("phone_number_2"), QStringLiteral("Phone Number 2")},
         {labAllergies2, QStringLiteral("allergies_or_special_needs_2"), QStringLiteral("Allergies or Special Needs 2")}},
        findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}
