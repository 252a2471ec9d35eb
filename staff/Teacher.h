#pragma once

#include "RecordId.h"
#include "Variant.h"

#include <QString>
#include <memory>
#include <vector>

// One person of the staff tables: a teacher, an employee or a customer, told apart by tflag
// (0 teacher, 1 employee, 2 customer). The list windows keep the records they loaded; the editor
// and its pages change the same record in place.
//
// The members from EmName on take and give values of any kind but hold one type each: an empty
// value becomes "", day 0 or 0; a text becomes a number or a date in the user's regional format;
// a value that cannot be converted raises 13 and leaves the member as it was.
class Teacher {
public:
    enum Kind : qint32 { KindTeacher = 0, KindEmployee = 1, KindCustomer = 2 };
    // The language file of the kind's editor, whose captions name the person's values; a kind
    // outside the three reads as a customer.
    static QLatin1String TextsFile(qint32 kind);

    const QString& EmploymentStatus() const { return m_employmentStatus; }
    void setEmploymentStatus(const QString& value) { m_employmentStatus = value; }
    double ContractStart() const { return m_contractStart; }
    void setContractStart(double value) { m_contractStart = value; }
    double ContractEnd() const { return m_contractEnd; }
    void setContractEnd(double value) { m_contractEnd = value; }
    bool WpRequired() const { return m_wpRequired; }
    void setWpRequired(bool value) { m_wpRequired = value; }
    double WpEnd() const { return m_wpEnd; }
    void setWpEnd(double value) { m_wpEnd = value; }
    const QString& FirstName() const { return m_firstName; }
    void setFirstName(const QString& value) { m_firstName = value; }
    const QString& Surname() const { return m_surname; }
    void setSurname(const QString& value) { m_surname = value; }
    const QString& PhoneHome() const { return m_phoneHome; }
    void setPhoneHome(const QString& value) { m_phoneHome = value; }
    const QString& PhoneMobile() const { return m_phoneMobile; }
    void setPhoneMobile(const QString& value) { m_phoneMobile = value; }
    const QString& Email() const { return m_email; }
    void setEmail(const QString& value) { m_email = value; }
    qint32 id() const { return m_id; }
    void setId(qint32 value) { m_id = value; }
    qint32 Married() const { return m_married; }
    void setMarried(qint32 value) { m_married = value; }
    const QString& Qualification() const { return m_qualification; }
    void setQualification(const QString& value) { m_qualification = value; }
    qint32 Sex() const { return m_sex; }
    void setSex(qint32 value) { m_sex = value; }

    Variant EmName() const { return m_emName; }
    void setEmName(const Variant& value) { m_emName = AsText(value); }
    Variant EmPhone() const { return m_emPhone; }
    void setEmPhone(const Variant& value) { m_emPhone = AsText(value); }
    Variant EmploeeId() const { return m_emploeeId; }
    void setEmploeeId(const Variant& value) { m_emploeeId = AsText(value); }
    Variant JobTitle() const { return m_jobTitle; }
    void setJobTitle(const Variant& value) { m_jobTitle = AsText(value); }
    Variant SalaryDate() const { return Variant::FromDate(m_salaryDate); }
    void setSalaryDate(const Variant& value) { m_salaryDate = AsDate(value); }
    Variant BasicSalary() const { return m_basicSalary; }
    void setBasicSalary(const Variant& value) { m_basicSalary = AsAmount(value); }
    Variant Tax() const { return m_tax; }
    void setTax(const Variant& value) { m_tax = AsAmount(value); }
    Variant SocialSecurity() const { return m_socialSecurity; }
    void setSocialSecurity(const Variant& value) { m_socialSecurity = AsAmount(value); }
    Variant Loan() const { return m_loan; }
    void setLoan(const Variant& value) { m_loan = AsAmount(value); }
    Variant Bonus() const { return m_bonus; }
    void setBonus(const Variant& value) { m_bonus = AsAmount(value); }
    Variant Advance() const { return m_advance; }
    void setAdvance(const Variant& value) { m_advance = AsAmount(value); }
    Variant GrossSalary() const { return m_grossSalary; }
    void setGrossSalary(const Variant& value) { m_grossSalary = AsAmount(value); }
    Variant NetSalary() const { return m_netSalary; }
    void setNetSalary(const Variant& value) { m_netSalary = AsAmount(value); }
    Variant tflag() const { return Variant(m_tflag); }
    void settflag(const Variant& value) { m_tflag = AsWholeNumber(value); }

    // The version of the stored Teachers row this record was loaded with or last saved as; a save
    // over a row another copy of the program changed meanwhile is refused by it.
    qint64 RowVersion() const { return m_rowVersion; }
    void setRowVersion(qint64 value) { m_rowVersion = value; }

    // The first name, a blank and the surname.
    QString FullName() const { return m_firstName + QLatin1Char(' ') + m_surname; }

private:
    static QString AsText(const Variant& value);
    static double AsDate(const Variant& value);
    static double AsAmount(const Variant& value);
    static qint32 AsWholeNumber(const Variant& value);

    QString m_employmentStatus;
    double m_contractStart = 0;
    double m_contractEnd = 0;
    bool m_wpRequired = false;
    double m_wpEnd = 0;
    QString m_firstName;
    QString m_surname;
    QString m_phoneHome;
    QString m_phoneMobile;
    QString m_email;
    qint32 m_id = ado::NotStoredId;
    qint32 m_married = 0;
    QString m_qualification;
    qint32 m_sex = 0;
    QString m_emName;
    QString m_emPhone;
    QString m_emploeeId;
    QString m_jobTitle;
    double m_salaryDate = 0;
    double m_basicSalary = 0;
    double m_tax = 0;
    double m_socialSecurity = 0;
    double m_loan = 0;
    double m_bonus = 0;
    double m_advance = 0;
    double m_grossSalary = 0;
    double m_netSalary = 0;
    qint32 m_tflag = 0;
    qint64 m_rowVersion = 0;
};

// The persons a list window loaded, in the order they were appended.
using TeacherList = std::vector<std::shared_ptr<Teacher>>;
