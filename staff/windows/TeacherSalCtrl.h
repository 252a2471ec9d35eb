#pragma once

#include "StaffPage.h"
#include "Variant.h"

#include <QString>
#include <array>
#include <memory>

class QComboBox;
class QLineEdit;

// The Salary Info page of the person editor: job title, salary date and the eight amounts. It
// computes nothing; the amounts are what the user typed, in the regional number format.
class TeacherSalCtrl : public StaffPage {
    Q_OBJECT

public:
    explicit TeacherSalCtrl(QWidget* parent = nullptr);

    // The person with what the boxes hold copied into it.
    std::shared_ptr<::Teacher> Teacher();
    // True copies the boxes into the person; false shows the person. Nothing without a person.
    void UpdateView(bool fromUI);
    // The date a salary-date entry such as "15 Jan 2006" stands for; day 0 for any other text.
    static double StringToDate(const QString& text);
    // The entry text of a date: day, English month abbreviation and year.
    static QString DateToString(double date);

protected:
    void ShowPerson() override { UpdateView(false); }
    void ApplyLanguage() override;

private:
    // The 15th of every month of the five years ending with the current one, and the stored date
    // when it lies outside them, so that a save never changes it unasked.
    void FillSalaryDates(double storedDate);
    void ReadSalaryDate();
    // The eight amounts as typed; raises the message naming the first box that holds no number.
    std::array<Variant, 8> ReadAmounts() const;
    void SelectSalaryDate(double storedDate);

    QLineEdit* txtJobTitle;
    QComboBox* cmbSalaryDate;
    std::array<QLineEdit*, 8> m_amounts;
};
