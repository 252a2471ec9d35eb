/*
 * Builds the Salary Info page from a job title, a salary-date list and eight amount boxes, and
 * moves their contents between the page and the shared person record. The date list offers the
 * 15th of every month over the last five years, plus the stored date when it is not among them.
 * Dates travel as day numbers and are shown with fixed English month names. UpdateView(false)
 * fills the boxes; UpdateView(true) reads every amount first and copies only when all of them
 * parse.
 */
#include "TeacherSalCtrl.h"

#include "AppError.h"
#include "DayNumber.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "StaffNumbers.h"
#include "Teacher.h"
#include "ValidatorTextBoxNum.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString Section = QStringLiteral("Salary");
constexpr int FieldWidth = 269;
constexpr int AmountLength = 20;
constexpr int SalaryDay = 15;
// With 12 months a year the list holds 60 dates before any stored date is added.
constexpr int YearsOffered = 5;
const char* const MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct Row {
    const char* label;
    const char* caption;
    const char* key;
    const char* field;
};
const Row Rows[] = {
    {"labJobTitle", "Job title", "job_title", "txtJobTitle"},
    {"labSalaryDay", "Salary date", "salary_date", "cmbSalaryDate"},
    {"labBasicSalary", "Basic salary", "basic_salary", "txtBasicSalary"},
    {"labTax", "Tax (IRG)", "tax", "txtTax"},
    {"labSocialSecurity", "Social Security", "social_security", "txtSocialSecurity"},
    {"labLoan", "Loan", "loan", "txtLoan"},
    {"labBonus", "Bonus", "bonus", "txtBonus"},
    {"labAdvance", "Advance", "advance", "txtAdvance"},
    {"labGrosSalary", "Gross Salary Amount", "gross_salary_amount", "txtGrossSalary"},
    {"labNetSalary", "Net Salary Amount", "net_salary_amount", "txtNetSalary"},
};
// Rows from here on are amounts; box i of m_amounts sits on row i + 2.
constexpr std::size_t FirstAmountRow = 2;

// The amount members in the order of the boxes.
using Getter = Variant (Teacher::*)() const;
using Setter = void (Teacher::*)(const Variant&);
// Same order as Rows from FirstAmountRow on: Amounts[i] reads and writes the value of box i.
const std::pair<Getter, Setter> Amounts[] = {
    {&Teacher::BasicSalary, &Teacher::setBasicSalary}, {&Teacher::Tax, &Teacher::setTax},
    {&Teacher::SocialSecurity, &Teacher::setSocialSecurity}, {&Teacher::Loan, &Teacher::setLoan},
    {&Teacher::Bonus, &Teacher::setBonus},             {&Teacher::Advance, &Teacher::setAdvance},
    {&Teacher::GrossSalary, &Teacher::setGrossSalary}, {&Teacher::NetSalary, &Teacher::setNetSalary},
};

}

TeacherSalCtrl::TeacherSalCtrl(QWidget* parent)
    : StaffPage(parent), txtJobTitle(new QLineEdit(this)), cmbSalaryDate(new QComboBox(this)), m_amounts{}
{
    setObjectName(QStringLiteral("TeacherSalCtrl"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setColumnMinimumWidth(0, 126);
    for (std::size_t index = 0; index < std::size(Rows); ++index) {
        QWidget* field = nullptr;
        if (index == 0)
            field = txtJobTitle;
        else if (index == 1)
            field = cmbSalaryDate;
        else {
            auto* box = new QLineEdit(this);
            // An empty box shows a zero as placeholder and is read as an unset value.
            box->setPlaceholderText(StaffNumbers::ZeroText());
            auto* validator = new ValidatorTextBoxNum(box);
            validator->setMaxLen(AmountLength);
            validator->setControl(box);
            m_amounts[index - FirstAmountRow] = box;
            field = box;
        }
        field->setObjectName(QLatin1String(Rows[index].field));
        field->setFixedWidth(FieldWidth);
        auto* label = new QLabel(QLatin1String(Rows[index].caption), this);
        label->setObjectName(QLatin1String(Rows[index].label));
        grid->addWidget(label, static_cast<int>(index), 0);
        grid->addWidget(field, static_cast<int>(index), 1, Qt::AlignLeft);
    }
    grid->setRowStretch(static_cast<int>(std::size(Rows)), 1);
    // Filled with no stored date, so the list is usable before any person is set.
    FillSalaryDates(0);
}

QString TeacherSalCtrl::DateToString(double date)
{
    const QDate day = DayNumber::ToDate(date);
    // Day and year are zero-padded: day 5, month 3, year 987 gives "05 Mar 0987".
    return QStringLiteral("%1 %2 %3")
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(MonthNames[day.month() - 1]))
        .arg(day.year(), 4, 10, QLatin1Char('0'));
}

double TeacherSalCtrl::StringToDate(const QString& text)
{
    // Fixed English month names, whatever the regional settings: the entries are the program's own.
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return 0;
    // An unknown month yields the end iterator, which makes month 13 here; the test below turns
    // that into 0.
    const auto month = std::find_if(std::begin(MonthNames), std::end(MonthNames),
                                    [&](const char* name) { return parts[1] == QLatin1String(name); });
    const QDate date(parts[2].toInt(), static_cast<int>(month - std::begin(MonthNames)) + 1, parts[0].toInt());
    // 0 stands for no date, as in FillSalaryDates and SelectSalaryDate.
    return month == std::end(MonthNames) || !date.isValid() ? 0 : DayNumber::FromDate(date);
}

void TeacherSalCtrl::FillSalaryDates(double storedDate)
{
    cmbSalaryDate->clear();
    const int currentYear = DayNumber::ToDate(ModuleStart::Now()).year();
    for (int year = currentYear - YearsOffered + 1; year <= currentYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // Each entry carries its day number as item data, which findData matches.
            const double date = DayNumber::FromDate(QDate(year, month, SalaryDay));
            cmbSalaryDate->addItem(DateToString(date), date);
        }
    }
    // Nothing is added when there is no date or the date is already offered.
    if (storedDate == 0 || cmbSalaryDate->findData(storedDate) >= 0)
        return;
    // Older dates go first, later ones last, so the list stays in order.
    const int place = storedDate < cmbSalaryDate->itemData(0).toDouble() ? 0 : cmbSalaryDate->count();
    cmbSalaryDate->insertItem(place, DateToString(storedDate), storedDate);
}

void TeacherSalCtrl::SelectSalaryDate(double storedDate)
{
    // 0, or a date missing from the list, clears the selection.
    cmbSalaryDate->setCurrentIndex(storedDate == 0 ? -1 : cmbSalaryDate->findData(storedDate));
}

void TeacherSalCtrl::ReadSalaryDate()
{
    // With nothing selected the record keeps its stored salary date.
    if (cmbSalaryDate->currentIndex() >= 0)
        Person()->setSalaryDate(Variant::FromDate(cmbSalaryDate->currentData().toDouble()));
}

std::shared_ptr<::Teacher> TeacherSalCtrl::Teacher()
{
    UpdateView(true);
    return Person();
}

void TeacherSalCtrl::UpdateView(bool fromUI)
{
    ::Teacher* person = Person().get();
    if (!person)
        return;
    if (fromUI) {
        // Every amount is read before anything is copied, so that a refused box changes nothing.
        const auto amounts = ReadAmounts();
        person->setJobTitle(txtJobTitle->text());
        ReadSalaryDate();
        for (std::size_t index = 0; index < amounts.size(); ++index)
            (person->*Amounts[index].second)(amounts[index]);
        return;
    }
    // The stored date goes through DateOnly once, so the list is built from and matched against
    // the same value.
    const double storedDate = ModuleStart::DateOnly(person->SalaryDate().toDate());
    FillSalaryDates(storedDate);
    txtJobTitle->setText(person->JobTitle().toText());
    SelectSalaryDate(storedDate);
    for (std::size_t index = 0; index < m_amounts.size(); ++index)
        m_amounts[index]->setText(StaffNumbers::AmountText((person->*Amounts[index].first)().toDouble()));
}

std::array<Variant, 8> TeacherSalCtrl::ReadAmounts() const
{
    // An empty box reads as the zero its placeholder shows; any other text must be a number.
    std::array<Variant, 8> amounts;
    for (std::size_t index = 0; index < m_amounts.size(); ++index) {
        const QString text = m_amounts[index]->text().trimmed();
        // A blank box keeps the default value in the result.
        if (text.isEmpty())
            continue;
        try {
            amounts[index] = StaffNumbers::ParseAmount(text, QStringLiteral("TeacherSalCtrl"));
        } catch (const AppError&) {
            // On a bad amount the box gets the focus and the error names its label's current text.
            m_amounts[index]->setFocus();
            const auto* label = findChild<QLabel*>(QLatin1String(Rows[index + FirstAmountRow].label));
            ValidatorTextBoxNum::RaiseInvalidNumber(QStringLiteral("TeacherSalCtrl"), label->text());
        }
    }
    return amounts;
}

void TeacherSalCtrl::ApplyLanguage()
{
    ApplyLanguageLayout();
    for (const Row& row : Rows) {
        auto* label = findChild<QLabel*>(QLatin1String(row.label));
        // The present text is the fallback, as on the General page.
        label->setText(Texts().Text(Section, QLatin1String(row.key), label->text()));
    }
}
