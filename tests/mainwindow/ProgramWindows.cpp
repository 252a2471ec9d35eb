/*
 * Lists every window of the program as a case the main-window tests open, and gives the fixture
 * that readies a program folder, a logged-in database and the interface language for them. Each
 * case either names a menu item of the running main window or builds its window itself, often
 * after writing the rows the window shows through the shared connection; a few also name a check
 * of what the window draws. `visit` opens a case one of those ways, hands every window that first
 * shows to the caller's look, and then closes or deletes it. The fixture's constructor runs before
 * any case builds, so the builders write into the database it made.
 */
#include "ProgramWindows.h"

#include "ActionManager.h"
#include "Appointment.h"
#include "Class.h"
#include "ClassJornal.h"
#include "ClassJournalData.h"
#include "Connection.h"
#include "FormAbout.h"
#include "FormAppointment.h"
#include "FormClassJournal.h"
#include "FormDays.h"
#include "FormDescription.h"
#include "FormFirstAdministrator.h"
#include "FormGroups.h"
#include "FormLogin.h"
#include "FormMarksCert.h"
#include "FormNewLevel.h"
#include "FormNewNationality.h"
#include "FormNewUser.h"
#include "FormPrintStudentID.h"
#include "FormProntEmploeeID.h"
#include "FormSearch.h"
#include "FormSelectClassLevels.h"
#include "FormSelectMonth.h"
#include "FormSelectUiLanguage.h"
#include "FormTeacher.h"
#include "HelpWindow.h"
#include "InterfaceLanguage.h"
#include "Matrix.h"
#include "ModuleActionHelper.h"
#include "ModuleStart.h"
#include "ProductInfo.h"
#include "ProgramIcons.h"
#include "Student.h"
#include "Teacher.h"
#include "Transaction.h"
#include "Variant.h"
#include "WidgetSeams.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>

namespace {

// The help window of the contents, as the help item shows it.
QWidget* helpWindow()
{
    // HelpWindow::Show creates and shows the window without handing it back, so the window is
    // found afterwards among the top-level widgets by its type.
    HelpWindow::Show(ModuleStart::HelpFile, 100, nullptr);
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (qobject_cast<HelpWindow*>(shown))
            return shown;
    }
    // Null when no top-level widget is a HelpWindow.
    return nullptr;
}

// The journal of a class that runs today, with a student of long names enrolled.
QWidget* journal()
{
    auto record = std::make_shared<Class>();
    // Dates are day numbers with the time of day dropped, so whole numbers added or subtracted
    // move by days, as the loop below steps.
    const double today = ModuleStart::DateOnly(ModuleStart::Now());
    record->setLevel(QStringLiteral("Evening B2"));
    record->setDays(QStringLiteral("Mon-Wed-Fri"));
    // The class runs from ten days before today to ten days after, so today falls inside it and
    // its days lie on both sides.
    record->setDateStart(today - 10);
    record->setDateEnd(today + 10);
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    // The row in Classes carries the same level, dates and days as the in-memory record, so the
    // journal and the lists read the same class.
    connection.Execute(QStringLiteral("insert into Classes ([level],[start],[end],[days]) values ('Evening B2', %1, %2, "
                                      "'Mon-Wed-Fri')")
                           .arg(record->DateStart())
                           .arg(record->DateEnd()));
    // LastInsertId gives a 64-bit id; it is narrowed to the record's qint32 id.
    record->setId(static_cast<qint32>(connection.LastInsertId()));
    connection.Execute(QStringLiteral("insert into Students (firstname, surname, secondname, phonemather, phonehome) "
                                      "values ('Maximiliane', 'Abdelrahmanova', 'Konstantina', '0555123456', "
                                      "'0213456789')"));
    const qint64 student = connection.LastInsertId();
    // Enrols the student in the class, so the journal has a row for them.
    connection.Execute(QStringLiteral("insert into StudentClass (idstudent, idclass) values (%1, %2)")
                           .arg(student)
                           .arg(record->id()));
    // Its first class days marked present, late, sick and absent, so that the grid draws every letter.
    qint32 marked = 0;
    // Walks the class's days from its start, skipping those that are not class days for its days
    // pattern, and stops after four are marked or at the class's end; the n-th class day found
    // gets idoption n, from 1 to 4.
    for (double day = record->DateStart(); day < record->DateEnd() && marked < 4; ++day) {
        if (!ClassJournalData::IsClassDay(*record, day))
            continue;
        ++marked;
        connection.Execute(QStringLiteral("insert into Attendance (idstudent, idclass, [date], idoption) values (%1, %2, %3, %4)")
                               .arg(student)
                               .arg(record->id())
                               .arg(day)
                               .arg(marked));
    }
    // The form is returned unshown; the visit shows it, looks at it and deletes it.
    auto* window = new FormClassJournal();
    window->setClass(record);
    return window;
}

// Every cell of the journal's grid, its header row and the students' names.
void journalCells(QWidget* window, WindowTextCheck& check)
{
    // The static cast holds only because this check is named by the journal case, whose builder
    // makes a FormClassJournal.
    ClassJornal* grid = static_cast<FormClassJournal*>(window)->Grid();
    const Matrix& cells = *grid->DataSource();
    // Each cell's value is checked against the room TextRoom gives its column, so one column's
    // width must hold the text of all its rows.
    for (qint32 col = 0; col < cells.ColCount(); ++col) {
        for (qint32 row = 0; row < cells.RowCount(); ++row)
            check.Room(grid, cells.CellValue(col, row), grid->TextRoom(col));
    }
}

// The caller's name and every phone of the listed appointment show whole in their columns.
void appointmentCells(QWidget* list, WindowTextCheck& check)
{
    // The list is looked up by its object name; the row it holds is the appointment the fixture's
    // constructor inserts.
    check.Cells(list->findChild<QTreeView*>(QStringLiteral("lstAppointments")));
}

// The running class's picture, an arrow, points the way its list reads.
void runningClassArrow(QWidget* window, WindowTextCheck& check)
{
    auto* classes = window->findChild<QTreeView*>(QStringLiteral("lstClasses"));
    // match starts at the first row of column 0 and, by default, returns at most one hit, the
    // first row showing that level.
    const QModelIndexList running =
        classes->model()->match(classes->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Evening B2"));
    if (running.isEmpty()) {
        ADD_FAILURE() << "the journal's running class is not listed";
        return;
    }
    // The expected icon is the style's play icon at 16 pixels, flipped left to right only when the
    // list lays out right to left.
    const QImage play = classes->style()->standardIcon(QStyle::SP_MediaPlay).pixmap(16, 16).toImage();
    check.Picture(classes, QStringLiteral("running class"), running.first().data(Qt::DecorationRole).value<QIcon>(),
                  QIcon(QPixmap::fromImage(play.mirrored(classes->isRightToLeft(), false))));
}

// The earlier month's arrow points where the reading starts, the later month's the other way.
void monthArrows(QWidget* editor, WindowTextCheck& check)
{
    auto* toolbar = editor->findChild<QToolBar*>(QStringLiteral("TB"));
    // The toolbar's direction picks each expected arrow: left to right, previous shows the left
    // arrow and next the right; right to left the two swap.
    const bool rightToLeft = toolbar->isRightToLeft();
    // Each expected arrow is the toolbar style's standard icon passed through
    // ProgramIcons::Square.
    const auto arrow = [toolbar](QStyle::StandardPixmap pixmap) {
        return ProgramIcons::Square(toolbar->style()->standardIcon(pixmap));
    };
    check.Picture(toolbar, QStringLiteral("previous month"), editor->findChild<QAction*>(QStringLiteral("prev"))->icon(),
                  arrow(rightToLeft ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft));
    check.Picture(toolbar, QStringLiteral("next month"), editor->findChild<QAction*>(QStringLiteral("next"))->icon(),
                  arrow(rightToLeft ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight));
}

QWidget* appointment()
{
    // Builds the appointment dialog on an empty, new Appointment.
    auto* dialog = new FormAppointment();
    dialog->setAppointment(std::make_shared<Appointment>());
    return dialog;
}

// The editor of a stored teacher, with its time-off page.
QWidget* storedTeacher()
{
    auto person = std::make_shared<Teacher>();
    person->setFirstName(QStringLiteral("Nadia"));
    person->setSurname(QStringLiteral("Haddad"));
    // The teacher is stored through the program's registered command inside a transaction, so it
    // has its database row before the editor opens on it.
    Transaction::Run(
        [&] { ActionManager::instance().Execute(QStringLiteral("New Teacher DB"), Variant::FromObject(person)); });
    auto* editor = new FormTeacher();
    editor->setTeacher(person);
    return editor;
}

// The words an ID card prints on its artwork.
void cardWords(QWidget* card, WindowTextCheck& check)
{
    check.Painted(card);
}

QWidget* employeeCard()
{
    // Unlike the stored teacher's editor, the card is given a teacher that is never stored,
    // wrapped as a Variant as the card takes it.
    auto person = std::make_shared<Teacher>();
    person->setFirstName(QStringLiteral("Nadia"));
    person->setSurname(QStringLiteral("Haddad"));
    auto* card = new FormProntEmploeeID();
    card->setTeacher(Variant::FromObject(person));
    return card;
}

// Each case holds a name, its language file (null when it has none of its own), a menu item (null
// when the window is built directly), a builder (empty when the menu item opens the window, or,
// with no menu item either, when the case is the main window itself), then an optional check of
// drawn texts and the controls kept English.
const std::vector<WindowCase> Windows = {
    {"main window", "main", nullptr, {}},
    {"login", "login", nullptr, [] { return new FormLogin(); }},
    {"first administrator", nullptr, nullptr, [] { return new FormFirstAdministrator(); }},
    {"language chooser", nullptr, nullptr, [] { return new FormSelectUiLanguage(); }},
    {"About", "about", nullptr, [] { return new FormAbout(); }},
    {"help", nullptr, nullptr, helpWindow},
    {"school information", nullptr, "mnuSchoolInfo", {}},
    {"database path", nullptr, "mnuDbPath", {}},
    {"users", nullptr, "mnuUsers", {}},
    {"new user", nullptr, nullptr, [] { return new FormNewUser(); }},
    {"groups", nullptr, nullptr, [] { return new FormGroups(); }},
    {"course titles", nullptr, "mnuClassLevels", {}},
    {"new course title", nullptr, nullptr, [] { return new FormNewLevel(); }},
    {"course title chooser", nullptr, nullptr, [] { return new FormSelectClassLevels(); }},
    // Its pop-up menu keeps its built-in texts, while the toolbar translates the same words.
    {"class list", "classes", "mnuClasses", {}, {}, {"mnuContext"}},
    {"class chooser", "classes", "mnuAttendance", {}, {}, {"mnuContext"}},
    {"class dialog", "class", "mnuClass", {}},
    {"days picker", nullptr, nullptr, [] { return new FormDays(); }},
    {"class journal", "journal", nullptr, journal, journalCells},
    {"journal description", nullptr, nullptr, [] { return new FormDescription(); }},
    {"student list", "students", "mnuStudents", {}, runningClassArrow},
    {"student card", "student", "mnuStudent", {}},
    {"marks dialog", "student", nullptr, [] { return new FormMarksCert(); }},
    {"new nationality", "student", nullptr, [] { return new FormNewNationality(); }},
    {"student ID card", "idcard", nullptr, [] {
         // As the student list opens it: filled from a student.
         auto student = std::make_shared<Student>();
         student->setFirstName(QStringLiteral("Ann"));
         student->setSurname(QStringLiteral("Lee"));
         student->setSNUM(QStringLiteral("S-104"));
         student->setStudentType(Variant(QStringLiteral("Evening")));
         // The card is filled from a Student wrapped in a Variant, its student type given as a
         // plain text Variant.
         auto* card = new FormPrintStudentID();
         card->setStudent(Variant::FromObject(student));
         return card;
     }, cardWords},
    {"appointment list", "appointments", "mnuAppointments", {}, appointmentCells},
    {"appointment", "appointment", nullptr, appointment},
    {"birthdays", "birthdays", "mnuAlarms", {}},
    {"teacher list", "teachers", "mnuTeachers", {}},
    {"employee list", "employees", "mnuEmployees", {}},
    {"customer list", "customers", "mnuCustomers", {}},
    {"teacher editor", "teacher", "mnuTeacher", {}},
    {"stored teacher's editor", "teacher", nullptr, storedTeacher, monthArrows},
    {"employee editor", "employee", "mnuAddEmployee", {}},
    {"customer editor", "customer", "mnuAddCustomer", {}},
    {"employee ID card", "idcard", nullptr, employeeCard, cardWords},
    {"month chooser", nullptr, nullptr, [] { return new FormSelectMonth(); }},
    {"search", nullptr, nullptr, [] { return new FormSearch(); }},
};
}

const std::vector<WindowCase>& ProgramWindows()
{
    // Returns the one static list, so every caller sees the same cases in the same order.
    return Windows;
}

ProgramWindowsFixture::ProgramWindowsFixture()
{
    // Copies each shipped language file into the program folder's lang directory; QFile::copy
    // leaves a file already there untouched.
    for (const QFileInfo& file : QDir(QStringLiteral(TALLOWFIELD_DATA_DIR "/lang")).entryInfoList(QDir::Files))
        QFile::copy(file.filePath(), filePath(QStringLiteral("lang/") + file.fileName()));
    // Builds the database by running every upgrade step, then adds one account and logs in with
    // the same name and password.
    UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
    UpgradedDatabase::AddAccounts({{"head", "chief", {4}}});
    UpgradedDatabase::LogIn({"head", "chief", {4}});
    // One appointment two days from today, with a long caller name and every phone filled, which
    // the appointment list's cell check reads.
    ModuleActionHelper::GetConnection().Execute(
        QStringLiteral("insert into Appointments (CallerName, MotherMobile, FatherMobile, HomePhone, Fax, EMail, "
                       "AppointmentDate, AppointmentTime) values ('Maximiliane Abdelrahmanova', '0555654321', "
                       "'0555123456', '0213456789', '0213456780', 'maximiliane@example.org', %1, 0.4375)")
            .arg(ModuleStart::DateOnly(ModuleStart::Now()) + 2));
}

void ProgramWindowsFixture::useInterfaceLanguage(const QString& language)
{
    // The language is chosen first, so the translations installed next are that language's.
    useLanguage(language);
    InterfaceLanguage::InstallTranslations();
}

std::unique_ptr<MainForm> ProgramWindowsFixture::startIn(const QString& language)
{
    useInterfaceLanguage(language);
    // The ActionManager is destroyed before the form is built, so the new main window registers
    // its commands afresh rather than finding those of an earlier window.
    ActionManager::Destroy();
    auto form = std::make_unique<MainForm>();
    form->show();
    // Events are processed once, so the window has laid out and painted before it is handed back.
    QCoreApplication::processEvents();
    return form;
}

std::unique_ptr<QMessageBox> ProgramWindowsFixture::shownQuestion(MessageBox::Buttons buttons)
{
    // Built through the program's own seam with the save question, the given buttons, the question
    // icon and the product name as title, with no parent.
    std::unique_ptr<QMessageBox> box = WidgetSeams::BuildMessageBox(
        {QStringLiteral("Do you want to save changes?"), buttons, MessageBox::Icon::Question, ProductInfo::Name, nullptr});
    box->show();
    QCoreApplication::processEvents();
    return box;
}

int ProgramWindowsFixture::visit(MainForm& form, const WindowCase& window,
                                 const std::function<void(QWidget*)>& look)
{
    // Counts every window handed to look, so a caller can tell a case that opened nothing.
    int looked = 0;
    // Each window is shown and pending events processed before look sees it, so its layout is
    // settled.
    const auto lookAt = [&](QWidget* shown) {
        shown->show();
        QCoreApplication::processEvents();
        look(shown);
        ++looked;
    };
    // With no menu item the case's builder makes the window, or the main window itself is looked
    // at; only a built window is deleted, since the main window belongs to the caller.
    if (!window.menuItem) {
        QWidget* built = window.build ? window.build() : &form;
        lookAt(built);
        if (built != &form)
            delete built;
        return looked;
    }
    // The dialogs the item shows modally are looked at from their own event loop and left; scripts
    // this item leaves unused end with it.
    DialogScripts modal;
    // Up to three modal dialogs in a row from one item are handled; each is looked at and
    // rejected, so the item's exec call returns.
    for (int spare = 0; spare < 3; ++spare) {
        modal.queue([&](QDialog* dialog) {
            lookAt(dialog);
            dialog->reject();
        });
    }
    // The top-level widgets and the form's children are noted before the trigger, so only windows
    // the item opened are looked at afterwards.
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    const QList<QWidget*> ownedBefore = form.findChildren<QWidget*>();
    item(form, window.menuItem)->trigger();
    QCoreApplication::processEvents();
    // Windows the item opened without blocking are found among the form's children and the
    // top-level widgets; closing one hides it, so a window in both lists is looked at once.
    for (QWidget* opened : form.findChildren<QWidget*>() + QApplication::topLevelWidgets()) {
        if (!opened->isWindow() || !opened->isVisible() || before.contains(opened) || ownedBefore.contains(opened))
            continue;
        lookAt(opened);
        opened->close();
    }
    // Delivers the deferred deletes that closing posted, so closed windows are gone before the
    // next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return looked;
}
