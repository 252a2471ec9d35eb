/*
 * Builds the General page as a grid of labelled fields and moves data between those fields and the
 * shared person record. UpdateData(false) fills the boxes from the record and UpdateData(true)
 * copies them back; the editor calls the latter before storing. Labels and list choices are looked
 * up in the page's language with a fallback text, and the number label follows the person's kind.
 * Validators cap lengths and shape names, and the home and mobile phone boxes warn when their
 * limit is reached.
 */
#include "TeacherGenCtrl.h"

#include "DatePicker.h"
#include "Beep.h"
#include "DayNumber.h"
#include "DialogLayout.h"
#include "ErrorManager.h"
#include "MessageBox.h"
#include "ModuleActionHelperStaff.h"
#include "PhoneCtrl.h"
#include "ProductInfo.h"
#include "Teacher.h"
#include "ValidatorTextbox.h"
#include "validatorEMail.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QString Section = QStringLiteral("General");
constexpr int FieldWidth = 269;
constexpr int NumberWidth = 89;
constexpr int DateWidth = 155;
constexpr int QualificationHeight = 73;
constexpr int PhoneLength = 20;
// The person's number box takes at most five characters.
constexpr int NumberLength = 5;
constexpr int NameLength = 50;
constexpr int LongLength = 250;

// The label of each row and its language key, in the order of the rows.
struct Row {
    const char* label;
    const char* key;
};
// Index i here pairs with fields[i] and captions[i] in the constructor: 0 is the number label, 10
// is a heading without a field, and 10 to 12 form the emergency block.
const Row Rows[] = {{"labNameID", "teacher_id"},       {"labName", "first_name"},
                    {"labSurname", "surname"},         {"labPhoneHome", "phone_home"},
                    {"labPhoneMobile", "phone_mobile"}, {"labEmail", "email"},
                    {"labMaritalStatus", "marital_status"}, {"labGender", "gender"},
                    {"labQualification", "qualification"},  {"labDateStart", "date_start"},
                    {"labEmergency", "emergency"},     {"labEmName", "emergency_name"},
                    {"labEmPhone", "emergency_phone"}};

const char* const MaritalKeys[] = {"ms_single", "ms_married", "ms_divorced"};
const char* const MaritalTexts[] = {"Single", "Married", "Divorced"};
const char* const GenderKeys[] = {"gender_male", "gender_female"};
const char* const GenderTexts[] = {"male", "female"};
// The number label's key and built-in text by kind of person.
const char* const NumberKeys[] = {"teacher_id", "employee_id", "customer_id"};
// Indexed by kind; ShowNumberCaption leaves the label unchanged for any kind outside these three.
const char* const NumberCaptions[] = {"Teacher ID", "Employee ID", "Customer ID"};

template <class Box>
Box* Named(QWidget* parent, const char* name)
{
    return DialogLayout::Input<Box>(parent, QLatin1String(name));
}

PhoneCtrl* DigitsBox(QWidget* parent, const char* name, qint32 maxLength)
{
    auto* box = Named<PhoneCtrl>(parent, name);
    box->setMaxLength(maxLength);
    return box;
}

void Watch(QLineEdit* box, qint32 maxLen, bool asName)
{
    auto* validator = new ValidatorTextbox(box);
    // Names get name shaping with capitals; any other text has capitals turned off.
    validator->NameOn = asName;
    validator->CapitalOff = !asName;
    validator->setMaxLen(maxLen);
    validator->setControl(box);
}

}

TeacherGenCtrl::TeacherGenCtrl(QWidget* parent)
    : StaffPage(parent),
      labNameID(nullptr),
      txtEmploeeId(DigitsBox(this, "txtEmploeeId", NumberLength)),
      txtFirstname(Named<QLineEdit>(this, "txtFirstname")),
      txtSurname(Named<QLineEdit>(this, "txtSurname")),
      txtPhonehome(DigitsBox(this, "txtPhonehome", PhoneLength)),
      txtPhonemobile(DigitsBox(this, "txtPhonemobile", PhoneLength)),
      txtEmail(Named<QLineEdit>(this, "txtEmail")),
      cmbMarried(Named<QComboBox>(this, "cmbMarried")),
      cmbSex(Named<QComboBox>(this, "cmbSex")),
      txtQualification(Named<QPlainTextEdit>(this, "txtQualification")),
      txtDateStart(Named<QDateEdit>(this, "txtDateStart")),
      txtEmName(Named<QLineEdit>(this, "txtEmName")),
      txtEmPhone(DigitsBox(this, "txtEmPhone", PhoneLength))
{
    setObjectName(QStringLiteral("GenCtrl"));
    txtEmploeeId->setFixedWidth(NumberWidth);
    txtQualification->setFixedHeight(QualificationHeight);
    txtQualification->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDateStart->setFixedWidth(DateWidth);
    DatePicker::SetUp(txtDateStart);
    for (QWidget* field : std::initializer_list<QWidget*>{txtFirstname, txtSurname, txtPhonehome, txtPhonemobile,
                                                          txtEmail, cmbMarried, cmbSex, txtQualification, txtEmName,
                                                          txtEmPhone})
        field->setFixedWidth(FieldWidth);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 12, 10, 12);
    grid->setColumnMinimumWidth(0, 76);
    QWidget* fields[] = {txtEmploeeId, txtFirstname, txtSurname, txtPhonehome, txtPhonemobile, txtEmail, cmbMarried,
                         cmbSex, txtQualification, txtDateStart, nullptr, txtEmName, txtEmPhone};
    const char* captions[] = {"Employee ID", "First Name", "Surname", "Phone home", "Phone mobile", "Email",
                              "Marital status", "Gender", "Qualification", "Date start", "Emergency", "Name",
                              "Phone"};
    for (std::size_t index = 0; index < std::size(Rows); ++index) {
        QLabel* label = AddRow(grid, QLatin1String(Rows[index].label), QLatin1String(captions[index]), fields[index]);
        // Kept so that the number caption can change with the kind.
        if (index == 0)
            labNameID = label;
        // Rows 10 to 12, the emergency contact, are shown in red.
        if (index >= 10)
            label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    }
    // The stretch below the last row keeps the rows at the top of the page.
    grid->setRowStretch(grid->rowCount(), 1);

    Watch(txtFirstname, NameLength, true);
    Watch(txtSurname, NameLength, true);
    auto* email = new validatorEMail(txtEmail);
    email->setMaxLen(NameLength);
    email->setControl(txtEmail);
    auto* qualification = new ValidatorTextbox(txtQualification);
    qualification->CapitalOff = true;
    qualification->setMaxLen(LongLength);
    qualification->setControl(txtQualification);
    Watch(txtEmName, LongLength, false);
    // Only these two phone boxes warn on overflow; the number and emergency phone boxes are capped
    // without a message.
    for (PhoneCtrl* phone : {txtPhonehome, txtPhonemobile})
        connect(phone, &PhoneCtrl::OnExceedMaxLength, this, [this, phone] { ShowPhoneLimit(phone); });
    // First fill; FillComboboxes runs again on each language change and each display.
    FillComboboxes();
}

QLabel* TeacherGenCtrl::AddRow(QGridLayout* grid, const QString& name, const QString& caption, QWidget* field)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    DialogLayout::KeepLineHigh(label);
    const int row = grid->rowCount();
    // A row without a field is a heading and sits at the bottom of its cell, next to the rows it
    // heads.
    grid->addWidget(label, row, 0, field ? Qt::AlignVCenter : Qt::AlignBottom);
    if (field)
        grid->addWidget(field, row, 1, Qt::AlignLeft);
    return label;
}

QWidget* TeacherGenCtrl::FirstField() const
{
    return txtFirstname;
}

void TeacherGenCtrl::FillComboboxes()
{
    // The choices in the language of the page, each falling back to its built-in text; the
    // selection is kept.
    for (const auto& [box, keys, texts, count] :
         {std::tuple{cmbMarried, MaritalKeys, MaritalTexts, std::size(MaritalKeys)},
          std::tuple{cmbSex, GenderKeys, GenderTexts, std::size(GenderKeys)}}) {
        // clear() drops the selection, so it is read first and set back afterwards; -1 stays no
        // selection.
        const int chosen = box->currentIndex();
        box->clear();
        for (std::size_t index = 0; index < count; ++index)
            box->addItem(Texts().Text(Section, QLatin1String(keys[index]), QLatin1String(texts[index])));
        box->setCurrentIndex(chosen);
    }
}

void TeacherGenCtrl::ShowNumberCaption()
{
    const qint32 kind = Person() ? Person()->tflag().toInt() : ::Teacher::KindTeacher;
    // For example, kind 1 reads the key employee_id and falls back to Employee ID.
    if (kind >= 0 && kind < static_cast<qint32>(std::size(NumberCaptions)))
        labNameID->setText(Texts().Text(Section, QLatin1String(NumberKeys[kind]), QLatin1String(NumberCaptions[kind])));
}

std::shared_ptr<::Teacher> TeacherGenCtrl::Teacher()
{
    // Copies first, so the returned record matches the boxes.
    UpdateData(true);
    return Person();
}

void TeacherGenCtrl::Save()
{
    if (!Person())
        return;
    // The copy and the store run under HandleErrorsOf, so a failure is handled there instead of
    // reaching the caller.
    ErrorManager::instance().HandleErrorsOf([this] {
        UpdateData(true);
        ModuleActionHelper::StoreTeacher(Person());
    });
}

void TeacherGenCtrl::UpdateData(bool fromUI)
{
    ::Teacher* person = Person().get();
    if (!person)
        return;
    if (fromUI) {
        person->setFirstName(txtFirstname->text());
        person->setSurname(txtSurname->text());
        person->setPhoneHome(txtPhonehome->text());
        person->setPhoneMobile(txtPhonemobile->text());
        person->setEmail(txtEmail->text());
        // Marital status and gender are stored as list positions, in the order of MaritalTexts and
        // GenderTexts.
        person->setMarried(cmbMarried->currentIndex());
        person->setQualification(txtQualification->toPlainText());
        person->setSex(cmbSex->currentIndex());
        person->setEmName(txtEmName->text());
        person->setEmPhone(txtEmPhone->text());
        person->setEmploeeId(txtEmploeeId->text());
        // The day in the date box is stored as a day number.
        person->setContractStart(DayNumber::FromDate(txtDateStart->date()));
        return;
    }
    // The lists and the caption are refreshed before the person's positions are set, so the counts
    // tested below are current.
    FillComboboxes();
    ShowNumberCaption();
    txtFirstname->setText(person->FirstName());
    txtSurname->setText(person->Surname());
    txtPhonehome->setText(person->PhoneHome());
    txtPhonemobile->setText(person->PhoneMobile());
    txtEmail->setText(person->Email());
    // A stored position beyond the list, for example 3 with three choices, shows no selection
    // instead.
    cmbMarried->setCurrentIndex(person->Married() < cmbMarried->count() ? person->Married() : -1);
    cmbSex->setCurrentIndex(person->Sex() < cmbSex->count() ? person->Sex() : -1);
    txtQualification->setPlainText(person->Qualification());
    txtDateStart->setDate(DayNumber::ToDate(person->ContractStart()));
    txtEmName->setText(person->EmName().toText());
    txtEmPhone->setText(person->EmPhone().toText());
    txtEmploeeId->setText(person->EmploeeId().toText());
}

void TeacherGenCtrl::ApplyLanguage()
{
    ApplyLanguageLayout();
    for (const Row& row : Rows) {
        auto* label = findChild<QLabel*>(QLatin1String(row.label));
        // The label's present text is the fallback, so a missing key keeps the text shown last,
        // built-in or from the previous language.
        label->setText(Texts().Text(Section, QLatin1String(row.key), label->text()));
    }
    // The loop gave labNameID the teacher_id text; the kind now decides its final caption.
    ShowNumberCaption();
    FillComboboxes();
}

void TeacherGenCtrl::ShowPhoneLimit(const PhoneCtrl* box) const
{
    Beep::Sound();
    // The message text is not translated; for the home and mobile phone boxes it states the limit
    // of 20.
    MessageBox::Show(QStringLiteral("The max length of phone field is ") + QString::number(box->MaxLength()),
                     MessageBox::Buttons::Ok, MessageBox::Icon::Critical, ProductInfo::Name,
                     const_cast<TeacherGenCtrl*>(this));
}
