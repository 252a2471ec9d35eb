/*
 * Builds and runs the General page of the student card. The constructor creates every widget, sets
 * them up, lays them out, binds limits, empties them and wires the three buttons. setStudent keeps
 * the shared student and calls UpdateData(false), which fills the inputs from the student and its
 * DubaiStudent data, while UpdateData(true) writes the inputs back. Each button handler first
 * copies the inputs into the student, changes the student and then refills the page, so typing not
 * yet stored survives the refill. setLangSet swaps in texts from the General section.
 */
#include "GenStudentCtrl.h"

#include "DatePicker.h"
#include "Class.h"
#include "ClassIcons.h"
#include "ClassViewerData.h"
#include "ClassStudentDataCollection.h"
#include "DayNumber.h"
#include "DubaiStudent.h"
#include "FileDialog.h"
#include "HandledConnection.h"
#include "MessageBox.h"
#include "ModuleActionHelperClasses.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "PhoneCtrl.h"
#include "ProductInfo.h"
#include "DialogLayout.h"
#include "StudentControls.h"
#include "Student.h"
#include "StudentPictureFile.h"
#include "validatorEMail.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

using DialogLayout::Input;
using DialogLayout::Label;

namespace {

// Length limits given to StudentControls::Limit and the email validator: names and short boxes,
// nationality and email, and the longer free-text boxes.
constexpr qint32 NameLength = 100;
constexpr qint32 ShortLength = 50;
constexpr qint32 LongLength = 200;
// The inputs' column gives way to longer captions before the page needs a horizontal bar.
constexpr int InputMinimumWidth = 200;
// Margin around the field grid; half of it pads the title's sides.
constexpr int PageMargin = 8;
// Top and bottom padding of the title band.
constexpr int TitleMargin = 3;
// The photo's frame around the card-sized picture.
const QSize PictureFrame(95, 111);
// Floor of the class list's fixed height; SetUpInputs takes the larger of it and six text lines.
constexpr int ClassListHeight = 93;
// Column indices of lstClasses, in the order of the header labels set in SetUpInputs and
// ApplyLanguage.
enum Column { ClassColumn, MarksColumn, CertificateColumn };
// Section of the language file that holds this page's captions and tooltips.
const QString Section = QStringLiteral("General");

// autoDefault is off, so the button does not become the dialog's default button when it takes
// focus.
QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, const QString& toolTip)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    return button;
}

}

// Members are built in their declared order, and frmPicture is declared before picStudent, so the
// frame exists when it is handed over as the picture label's parent.
GenStudentCtrl::GenStudentCtrl(QWidget* parent)
    : GenStudentPage(parent),
      labTitle(DialogLayout::TitleBar(this, QStringLiteral(" Student"))),
      labFirstName(Label(this, QStringLiteral("labFirstName"), QStringLiteral("First Name"))),
      txtFirstName(Input<QLineEdit>(this, QStringLiteral("txtFirstName"))),
      labSecondName(Label(this, QStringLiteral("labSecondName"), QStringLiteral("Second Name"))),
      txtSecondName(Input<QLineEdit>(this, QStringLiteral("txtSecondName"))),
      labSurname(Label(this, QStringLiteral("labSurname"), QStringLiteral("Family Name"))),
      txtSurname(Input<QLineEdit>(this, QStringLiteral("txtSurname"))),
      labFullname(Label(this, QStringLiteral("labFullname"), QStringLiteral("Full Name"))),
      txtFullname(Input<QLineEdit>(this, QStringLiteral("txtFullname"))),
      labPhonehome(Label(this, QStringLiteral("labPhonehome"), QStringLiteral("Phone home"))),
      txtPhonehome(StudentControls::Phone(this, QStringLiteral("txtPhonehome"))),
      labPhoneMather(Label(this, QStringLiteral("labPhoneMather"), QStringLiteral("Mather phone"))),
      txtPhoneMather(StudentControls::Phone(this, QStringLiteral("txtPhoneMather"))),
      labFatherPhone(Label(this, QStringLiteral("labFatherPhone"), QStringLiteral("Father phone"))),
      txtFatherPhone(StudentControls::Phone(this, QStringLiteral("txtFatherPhone"))),
      labPlacementTest(Label(this, QStringLiteral("labPlacementTest"), QStringLiteral("Placement test"))),
      txtPlacementTest(Input<QLineEdit>(this, QStringLiteral("txtPlacementTest"))),
      labNote(Label(this, QStringLiteral("labNote"), QStringLiteral("Note"))),
      txtNote(Input<QPlainTextEdit>(this, QStringLiteral("txtNote"))),
      labEmail(Label(this, QStringLiteral("labEmail"), QStringLiteral("Email"))),
      txtEmail(Input<QLineEdit>(this, QStringLiteral("txtEmail"))),
      labTown(Label(this, QStringLiteral("labTown"), QStringLiteral("Town"))),
      txtTown(Input<QLineEdit>(this, QStringLiteral("txtTown"))),
      labPOBox(Label(this, QStringLiteral("labPOBox"), QStringLiteral("P.O. Box"))),
      txtPOBox(Input<QLineEdit>(this, QStringLiteral("txtPOBox"))),
      labFax(Label(this, QStringLiteral("labFax"), QStringLiteral("Fax"))),
      txtFax(StudentControls::Phone(this, QStringLiteral("txtFax"))),
      labNationality(Label(this, QStringLiteral("labNationality"), QStringLiteral("Nationality"))),
      txtNationality(Input<QLineEdit>(this, QStringLiteral("txtNationality"))),
      labDOB(Label(this, QStringLiteral("labDOB"), QStringLiteral("Birthday date"))),
      chkDOB(Input<QCheckBox>(this, QStringLiteral("chkDOB"))),
      txtDOB(Input<QDateEdit>(this, QStringLiteral("txtDOB"))),
      lstClasses(Input<QTreeWidget>(this, QStringLiteral("lstClasses"))),
      labFathersJob(Label(this, QStringLiteral("labFathersJob"), QStringLiteral("Father's Job"))),
      txtFathersJob(Input<QLineEdit>(this, QStringLiteral("txtFathersJob"))),
      labHowHear(Label(this, QStringLiteral("labHowHear"), QStringLiteral("How id you hear about us?"))),
      txtHowHear(Input<QLineEdit>(this, QStringLiteral("txtHowHear"))),
      frmPicture(Input<QFrame>(this, QStringLiteral("frmPicture"))),
      picStudent(Label(frmPicture, QStringLiteral("picStudent"), QString())),
      btnPicture(Button(this, QStringLiteral("btnPicture"), QStringLiteral("Add Picture"),
                        QStringLiteral("Add/Edit picture"))),
      btnClass(Button(this, QStringLiteral("btnClass"), QStringLiteral("&Enroll into class"),
                      QStringLiteral("Add a new class to the list"))),
      btnRemoveClass(Button(this, QStringLiteral("btnRemoveClass"), QStringLiteral("&Remove class"),
                            QStringLiteral("Remove the class from the list")))
{
    setObjectName(QStringLiteral("GenStudentCtrl"));
    DialogLayout::UseDesignFont(this);
    // The inputs get their own settings before PlaceControls sizes the grid from them.
    SetUpInputs();
    PlaceControls();

    BindValidators();
    // The page starts empty with no student: Enroll is enabled and Remove disabled.
    ClearFields();
    RegisterKeyForwarding();
    // The three buttons reach their handlers through ConnectHandled.
    ConnectHandled(btnClass, &QPushButton::clicked, this, &GenStudentCtrl::EnrollIntoClass);
    ConnectHandled(btnRemoveClass, &QPushButton::clicked, this, &GenStudentCtrl::RemoveClass);
    ConnectHandled(btnPicture, &QPushButton::clicked, this, &GenStudentCtrl::AddPicture);
}

void GenStudentCtrl::SetUpInputs()
{
    txtNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Room above and below the header's text for the taller glyphs of some scripts.
    labTitle->setContentsMargins(PageMargin / 2, TitleMargin, PageMargin / 2, TitleMargin);
    frmPicture->setFrameShape(QFrame::Box);
    frmPicture->setFixedSize(PictureFrame);
    // picStudent sits in no layout, so it is placed by hand 4 pixels inside the boxed frame.
    picStudent->move(4, 4);
    chkDOB->setToolTip(QStringLiteral("The student has a date of birth"));
    DatePicker::SetUp(txtDOB);
    // Unchecking the box disables the date; the date's value is still kept in the editor.
    connect(chkDOB, &QCheckBox::toggled, txtDOB, &QWidget::setEnabled);
    // Rows are flat, so no expand decoration is drawn.
    lstClasses->setRootIsDecorated(false);
    lstClasses->setHeaderLabels({QStringLiteral("Classes"), QStringLiteral("Final marks"), QStringLiteral("Certif.no")});
    lstClasses->header()->resizeSection(ClassColumn, 180);
    // A note of two lines and a list of four classes, as designed; more scrolls inside them.
    txtNote->setFixedHeight(txtFirstName->sizeHint().height() * 2);
    // With 18-pixel lines, six lines give 108, which beats the 93 floor; with 15-pixel lines the
    // floor of 93 holds.
    lstClasses->setFixedHeight(std::max(ClassListHeight, 6 * lstClasses->fontMetrics().height()));
}

void GenStudentCtrl::PlaceControls()
{
    // Column 0 holds captions, column 1 the inputs and column 2 the picture and the class buttons.
    auto* fields = new QGridLayout();
    int row = 0;
    // A caption and its box, or the row of boxes it heads.
    const auto addRow = [&fields, &row](QLabel* label, QWidget* buddy, QLayout* boxes = nullptr) {
        // The caption's shortcut moves focus to its buddy; for rows with several boxes that is the
        // first box.
        label->setBuddy(buddy);
        // Sized to its text at the reading start of its cell, so that it mirrors with the page.
        const Qt::Alignment vertical = qobject_cast<QPlainTextEdit*>(buddy) ? Qt::AlignTop : Qt::AlignVCenter;
        fields->addWidget(label, row, 0, Qt::AlignLeading | vertical);
        // With a row layout, the whole layout fills column 1, and the buddy must already be inside
        // it.
        if (boxes)
            fields->addLayout(boxes, row, 1);
        else
            fields->addWidget(buddy, row, 1);
        ++row;
    };
    // Rows 0 to 9, from First Name to Email.
    for (const auto& [label, input] : std::initializer_list<std::pair<QLabel*, QWidget*>>{
             {labFirstName, txtFirstName}, {labSecondName, txtSecondName}, {labSurname, txtSurname},
             {labFullname, txtFullname}, {labPhonehome, txtPhonehome}, {labPhoneMather, txtPhoneMather},
             {labFatherPhone, txtFatherPhone}, {labPlacementTest, txtPlacementTest}, {labNote, txtNote},
             {labEmail, txtEmail}})
        addRow(label, input);

    auto* townRow = new QHBoxLayout();
    // Stretches of 1 and 2 give the P.O. Box box twice the spare width that the town box gets.
    townRow->addWidget(txtTown, 1);
    townRow->addWidget(labPOBox);
    townRow->addWidget(txtPOBox, 2);
    labPOBox->setBuddy(txtPOBox);
    // Row 10, with the P.O. Box caption inside the row; Fax, Nationality and Birthday follow on
    // rows 11 to 13.
    addRow(labTown, txtTown, townRow);
    addRow(labFax, txtFax);
    addRow(labNationality, txtNationality);
    auto* birthRow = new QHBoxLayout();
    birthRow->addWidget(chkDOB);
    birthRow->addWidget(txtDOB, 1);
    addRow(labDOB, chkDOB, birthRow);

    auto* classButtons = new QVBoxLayout();
    classButtons->addWidget(btnClass);
    classButtons->addWidget(btnRemoveClass);
    classButtons->addStretch();
    // The class list spans the caption and input columns on row 14, with its buttons beside it in
    // column 2.
    fields->addWidget(lstClasses, row, 0, 1, 2);
    fields->addLayout(classButtons, row++, 2);
    addRow(labFathersJob, txtFathersJob);
    labHowHear->setBuddy(txtHowHear);
    // The long question takes its own row, 16, across both columns, and its box sits under it on
    // row 17.
    fields->addWidget(labHowHear, row++, 0, 1, 2, Qt::AlignLeading | Qt::AlignVCenter);
    fields->addWidget(txtHowHear, row++, 1);

    auto* pictureColumn = new QVBoxLayout();
    pictureColumn->addWidget(frmPicture, 0, Qt::AlignHCenter);
    pictureColumn->addWidget(btnPicture);
    pictureColumn->addStretch();
    // The photo column spans rows 0 to 7 of column 2, beside First Name through Placement test.
    fields->addLayout(pictureColumn, 0, 2, 8, 1);

    fields->setColumnMinimumWidth(1, InputMinimumWidth);
    fields->setColumnStretch(1, 1);
    // Row 18, the empty row after the last field, takes the spare height so the fields stay packed
    // at the top.
    fields->setRowStretch(row, 1);
    fields->setContentsMargins(PageMargin, PageMargin, PageMargin, PageMargin);

    // The header band runs edge to edge; the fields keep the style's spacing.
    // The page never shrinks below its layout: the host scrolls it instead.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSizeConstraint(QLayout::SetMinimumSize);
    page->addWidget(labTitle);
    page->addLayout(fields, 1);
}

// The larger of the designed 717 and the layout's own minimum, so a minimum of 760 gives 760.
double GenStudentCtrl::MaxHeight() const
{
    return std::max(PageHeight, minimumSizeHint().height());
}

double GenStudentCtrl::MaxWidth() const
{
    return std::max(PageWidth, minimumSizeHint().width());
}

// false fills the inputs from the student; true writes the inputs into the student.
void GenStudentCtrl::UpdateData(bool bFromUI)
{
    if (!m_student)
        ClearFields();
    else if (bFromUI)
        CopyFields();
    else
        FillFields();
}

// The page shows the new student at once; a null student empties it.
void GenStudentCtrl::setStudent(std::shared_ptr<::Student> student)
{
    m_student = std::move(student);
    UpdateData(false);
}

QLineEdit* GenStudentCtrl::FirstField() const
{
    return txtFirstName;
}

// Captions are reapplied at once from the new file.
void GenStudentCtrl::setLangSet(const GlosselFile& langSet)
{
    m_texts = LanguageTexts(langSet);
    ApplyLanguage();
}

void GenStudentCtrl::BindValidators()
{
    // The three name boxes get NameLength with their own flags; the other boxes below get their
    // own lengths.
    for (QLineEdit* name : {txtFirstName, txtSecondName, txtSurname})
        StudentControls::Limit(name, NameLength, false, true);
    for (QLineEdit* box : {txtFullname, txtPOBox, txtPlacementTest})
        StudentControls::Limit(box, NameLength, false);
    // The email validator is parented to the box, lives as long as it does and caps it at
    // ShortLength.
    auto* email = new validatorEMail(txtEmail);
    email->setMaxLen(ShortLength);
    email->setControl(txtEmail);
    StudentControls::Limit(txtNationality, ShortLength, false);
    StudentControls::Limit(txtNote, LongLength, false);
    StudentControls::Limit(txtTown, NameLength, true);
    StudentControls::Limit(txtFathersJob, NameLength, true);
    StudentControls::Limit(txtHowHear, LongLength, true);
}

void GenStudentCtrl::RegisterKeyForwarding()
{
    // Each control is registered under its own kind: text box, phone box, date picker, list or
    // button.
    WndMessagePublisher& publisher = Publisher();
    for (QLineEdit* box : {txtFirstName, txtSecondName, txtSurname, txtFullname})
        publisher.AddTextBox(box);
    for (PhoneCtrl* box : {txtPhonehome, txtPhoneMather, txtFatherPhone})
        publisher.AddPhoneCtrl(box);
    publisher.AddTextBox(txtPlacementTest);
    publisher.AddTextBox(txtNote);
    for (QLineEdit* box : {txtEmail, txtPOBox, txtTown})
        publisher.AddTextBox(box);
    publisher.AddPhoneCtrl(txtFax);
    publisher.AddTextBox(txtNationality);
    publisher.AddDTPicker(txtDOB);
    publisher.AddListView(lstClasses);
    publisher.AddTextBox(txtFathersJob);
    publisher.AddTextBox(txtHowHear);
    for (QPushButton* button : {btnPicture, btnClass, btnRemoveClass})
        publisher.AddButton(button);
    for (QWidget* field : std::initializer_list<QWidget*>{
             txtFirstName, txtSecondName, txtSurname, txtFullname, txtPhonehome, txtPhoneMather, txtFatherPhone,
             txtPlacementTest, txtNote, txtEmail, txtTown, txtPOBox, txtFax, txtNationality, chkDOB, txtDOB,
             txtFathersJob, txtHowHear, btnPicture, btnClass, btnRemoveClass})
        ScrollIntoViewOnFocus(field);
}

// Runs only with a student, as UpdateData checks; the core fields come from the Student and the
// rest from its DubaiStudent data.
void GenStudentCtrl::FillFields()
{
    try {
        ::Student& student = *m_student;
        const std::shared_ptr<DubaiStudent> extended = student.DubaiStudent();
        txtFirstName->setText(student.FirstName());
        txtSurname->setText(student.Surname());
        txtTown->setText(student.Town());
        txtSecondName->setText(extended->m_SecondName);
        txtFullname->setText(extended->m_FullName);
        txtPhonehome->setText(student.PhoneHome());
        txtFatherPhone->setText(extended->m_PhoneFather);
        txtPhoneMather->setText(extended->m_PhoneMather);
        txtPlacementTest->setText(extended->m_PlacementTest);
        txtNote->setPlainText(extended->m_Note);
        // A stored address longer than the box takes is shown whole, so that a save never cuts it.
        txtEmail->setText(student.Email());
        txtPOBox->setText(extended->m_POBox);
        txtFax->setText(extended->m_Fax);
        txtNationality->setText(extended->m_Nationality);
        // Day number 0 stands for no date of birth.
        ShowDateOfBirth(extended->m_DOB);
        txtFathersJob->setText(extended->FathersJob);
        txtHowHear->setText(extended->HowHear);
        // The stored picture bytes are decoded into an image and fitted to picStudent; with no
        // picture the label is emptied.
        if (student.Picture())
            ModuleStart::FitPictureToImage(picStudent, QPixmap::fromImage(QImage::fromData(*student.Picture())));
        else
            picStudent->clear();
        // The class list is rebuilt last, after every other input is filled.
        FillClasses();
    } catch (...) {
        // The page never shows the previous student's inputs under a student it failed to show.
        ClearFields();
        // The failure still reaches the caller once the page is empty.
        throw;
    }
}

// Mirror of FillFields, without the picture and classes, which the handlers change on the student
// directly.
void GenStudentCtrl::CopyFields()
{
    ::Student& student = *m_student;
    const std::shared_ptr<DubaiStudent> extended = student.DubaiStudent();
    student.setFirstName(txtFirstName->text());
    student.setSurname(txtSurname->text());
    student.setTown(txtTown->text());
    extended->m_SecondName = txtSecondName->text();
    extended->m_FullName = txtFullname->text();
    student.setPhoneHome(txtPhonehome->text());
    extended->m_PhoneFather = txtFatherPhone->text();
    extended->m_PhoneMather = txtPhoneMather->text();
    extended->m_PlacementTest = txtPlacementTest->text();
    extended->m_Note = txtNote->toPlainText();
    student.setEmail(txtEmail->text());
    extended->m_POBox = txtPOBox->text();
    extended->m_Fax = txtFax->text();
    extended->m_Nationality = txtNationality->text();
    // 0 when the box is unchecked, whatever date is shown.
    extended->m_DOB = DateOfBirth();
    extended->FathersJob = txtFathersJob->text();
    extended->HowHear = txtHowHear->text();
}

// Empties the inputs only; m_student is kept as it is.
void GenStudentCtrl::ClearFields()
{
    for (QLineEdit* box : {txtFirstName, txtSecondName, txtSurname, txtFullname, txtPlacementTest, txtEmail, txtTown,
                           txtPOBox, txtNationality, txtFathersJob, txtHowHear})
        box->clear();
    txtNote->clear();
    // The phone boxes are emptied through setText.
    for (PhoneCtrl* box : {txtPhonehome, txtPhoneMather, txtFatherPhone, txtFax})
        box->setText(QString());
    // Unchecks the date and shows today's date, disabled.
    ShowDateOfBirth(0);
    picStudent->clear();
    lstClasses->clear();
    btnClass->setEnabled(true);
    btnRemoveClass->setEnabled(false);
}

// Adds one row for each class in the student's order, so a row's index is also its index in
// Classes(), which RemoveClass needs.
void GenStudentCtrl::FillClasses()
{
    lstClasses->clear();
    const std::shared_ptr<ClassStudentDataCollection> marks = m_student->ClassStudentDataCollection();
    // Today is read once, so every class icon is judged against the same day.
    const double today = Class::Today();
    for (const std::shared_ptr<Class>& studentClass : m_student->Classes()) {
        const std::shared_ptr<ClassStudentData> entry = marks->Find(m_student->id(), studentClass->id());
        auto* row = new QTreeWidgetItem(lstClasses);
        row->setText(ClassColumn, studentClass->ToString());
        row->setIcon(ClassColumn, ClassIcons::StateIcon(lstClasses, studentClass->Image(today)));
        // Shows the two marks as "Mark1/Mark2", so 85 and 90 show as "85/90".
        row->setText(MarksColumn, QString::number(entry->Mark1) + QLatin1Char('/') + QString::number(entry->Mark2));
        row->setText(CertificateColumn, QString::number(entry->CertNo));
    }
    btnClass->setEnabled(true);
    // Remove is enabled only while the list has at least one row.
    btnRemoveClass->setEnabled(lstClasses->topLevelItemCount() > 0);
}

void GenStudentCtrl::ShowDateOfBirth(double dayNumber)
{
    const bool known = dayNumber != 0;
    chkDOB->setChecked(known);
    // Set directly because setChecked emits no toggled signal when the state does not change.
    txtDOB->setEnabled(known);
    // An unknown date shows today's date, so checking the box starts from today.
    txtDOB->setDate(known ? DayNumber::ToDate(dayNumber) : DayNumber::ToDate(ModuleStart::Now()));
}

double GenStudentCtrl::DateOfBirth() const
{
    // Round-trips with ShowDateOfBirth: unchecked gives 0, which shows as unknown again.
    return chkDOB->isChecked() ? DayNumber::FromDate(txtDOB->date()) : 0;
}

void GenStudentCtrl::EnrollIntoClass()
{
    // Stores the typed values first, so the refill after enrolling does not lose them.
    UpdateData(true);
    std::vector<qint32> enrolled;
    for (const std::shared_ptr<Class>& studentClass : m_student->Classes())
        enrolled.push_back(studentClass->id());
    // The chooser gets the ids already enrolled; a cancelled choice returns null and leaves the
    // student unchanged.
    if (std::shared_ptr<Class> chosen = ModuleActionHelper::SelectClass(m_owner, ClassViewerData::Chooser, ClassViewerData::RunningOrComing, enrolled)) {
        m_student->AddClass(std::move(chosen));
        UpdateData(false);
    }
}

void GenStudentCtrl::RemoveClass()
{
    // -1 when there is no current row.
    const int index = lstClasses->indexOfTopLevelItem(lstClasses->currentItem());
    // A current row that is not selected is treated the same as no row.
    if (index < 0 || !lstClasses->currentItem()->isSelected()) {
        MessageBox::Show(QStringLiteral("You need to select any class before removing"), MessageBox::Buttons::Ok,
                         MessageBox::Icon::None, ProductInfo::Name, m_owner);
        return;
    }
    // index is valid here because FillClasses added the rows in the order of this collection.
    Student::ClassCollection& classes = m_student->Classes();
    if (!ModuleStart::ConfirmTwice(QStringLiteral("Do you want to delete '") + classes[index]->ToString()
                                   + QStringLiteral("' ?")))
        return;
    // The inputs are stored only after both confirmations, then the refill rebuilds the list
    // without the erased class.
    UpdateData(true);
    classes.erase(classes.begin() + index);
    UpdateData(false);
}

void GenStudentCtrl::AddPicture()
{
    // Inputs are stored before the dialog; on cancel the student keeps them and the page is not
    // refilled.
    UpdateData(true);
    const QString path = FileDialog::GetOpenFileName(
        m_owner, QStringLiteral("Select student's picture"),
        QStringLiteral("All files (*.*);;Jpg files (*.jpg);;Bmp files (*.bmp)"));
    if (path.isEmpty())
        return;
    // The chosen file's picture replaces the student's, and the refill shows it.
    m_student->setPicture(StudentPictureFile::Read(path));
    UpdateData(false);
}

void GenStudentCtrl::ApplyLanguage()
{
    // Each entry gives a widget, its key in the General section and the caption the constructor
    // used as fallback.
    StudentControls::ApplyCaptions(
        m_texts, Section,
        {{labTitle, QStringLiteral("ctrl_title"), QStringLiteral(" Student")},
         {labFirstName, QStringLiteral("firstname"), QStringLiteral("First Name")},
         {labSecondName, QStringLiteral("secondname"), QStringLiteral("Second Name")},
         {labSurname, QStringLiteral("familyname"), QStringLiteral("Family Name")},
         {labFullname, QStringLiteral("fullname"), QStringLiteral("Full Name")},
         {labPhonehome, QStringLiteral("phonehome"), QStringLiteral("Phone home")},
         {labPhoneMather, QStringLiteral("matherphone"), QStringLiteral("Mather phone")},
         {labFatherPhone, QStringLiteral("fatherphone"), QStringLiteral("Father phone")},
         {labPlacementTest, QStringLiteral("placementtest"), QStringLiteral("Placement test")},
         {labNote, QStringLiteral("note"), QStringLiteral("Note")},
         {labEmail, QStringLiteral("email"), QStringLiteral("Email")},
         {labTown, QStringLiteral("town"), QStringLiteral("Town")},
         {labPOBox, QStringLiteral("pobox"), QStringLiteral("P.O. Box")},
         {labFax, QStringLiteral("fax"), QStringLiteral("Fax")},
         {labNationality, QStringLiteral("nationality"), QStringLiteral("Nationality")},
         {labDOB, QStringLiteral("birthdaydate"), QStringLiteral("Birthday date")},
         {labFathersJob, QStringLiteral("fathersjob"), QStringLiteral("Father's Job")},
         {labHowHear, QStringLiteral("howdidyouhearaboutus"), QStringLiteral("How id you hear about us?")},
         {btnPicture, QStringLiteral("addpicture"), QStringLiteral("Add Picture")},
         {btnClass, QStringLiteral("enrollintoclass"), QStringLiteral("&Enroll into class")},
         {btnRemoveClass, QStringLiteral("removeclass"), QStringLiteral("&Remove class")}},
        findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    // Header texts come from the same section, with the same fallbacks that SetUpInputs set.
    QTreeWidgetItem* header = lstClasses->headerItem();
    header->setText(ClassColumn, m_texts.Text(Section, QStringLiteral("list_classes"), QStringLiteral("Classes")));
    header->setText(MarksColumn, m_texts.Text(Section, QStringLiteral("list_finalmarks"), QStringLiteral("Final marks")));
    header->setText(CertificateColumn,
                    m_texts.Text(Section, QStringLiteral("list_certificate"), QStringLiteral("Certif.no")));
    // Tooltips for the three buttons and the date check box come from the language keys given
    // here.
    StudentControls::ApplyToolTips(m_texts, {{btnPicture, QStringLiteral("addpicture")},
                                             {btnClass, QStringLiteral("enrollintoclass")},
                                             {btnRemoveClass, QStringLiteral("removeclass")},
                                             {chkDOB, QStringLiteral("dateofbirth")}});
    // The title's alignment is set again after its text changes.
    DialogLayout::AlignToReadingStart(labTitle);
}
