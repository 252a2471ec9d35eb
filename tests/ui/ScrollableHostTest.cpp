#include "AppointmentContainerCtrl.h"
#include "GenStudentContainerCtrl.h"
#include "GlosselFile.h"
#include "WindowFixture.h"

#include <QScrollBar>
#include <memory>
#include <vector>

namespace {

// The hosts only hand the student and appointment records on and never look inside, so the test
// gives them handles to its own objects under the records' (here incomplete) types. Defining
// stand-in classes named Student or Appointment would clash with the real records in a shared binary.
struct Record {
    int unused = 0;
};

template <class Type>
std::shared_ptr<Type> handle()
{
    auto owner = std::make_shared<Record>();
    return std::shared_ptr<Type>(owner, reinterpret_cast<Type*>(owner.get()));
}

// A page of the given content size whose fields are text boxes placed at the given tops.
template <class Page>
class TestPage : public Page {
public:
    TestPage(double maxHeight, double maxWidth, QWidget* parent)
        : Page(parent), m_maxHeight(maxHeight), m_maxWidth(maxWidth)
    {
    }

    double MaxHeight() const override { return m_maxHeight; }
    double MaxWidth() const override { return m_maxWidth; }
    void UpdateData(bool bFromUI) override { updates.push_back(bFromUI); }
    const GlosselFile& LangSet() const override { return m_langSet; }
    void setLangSet(const GlosselFile& langSet) override { m_langSet = langSet; }

    QLineEdit* field(int top)
    {
        auto* box = new QLineEdit(this);
        box->setGeometry(10, top, 200, 20);
        this->Publisher().AddTextBox(box);
        this->ScrollIntoViewOnFocus(box);
        return box;
    }

    std::vector<bool> updates;

private:
    double m_maxHeight;
    double m_maxWidth;
    GlosselFile m_langSet;
};

class TestStudentPage : public TestPage<GenStudentPage> {
public:
    using TestPage::TestPage;

    std::shared_ptr<::Student> Student() const override { return m_student; }
    void setStudent(std::shared_ptr<::Student> student) override { m_student = std::move(student); }
    QWidget* m_Parent() const override { return m_owner; }
    void setM_Parent(QWidget* owner) override { m_owner = owner; }

private:
    std::shared_ptr<::Student> m_student;
    QWidget* m_owner = nullptr;
};

class TestAppointmentPage : public TestPage<AppointmentPage> {
public:
    using TestPage::TestPage;

    std::shared_ptr<::Appointment> Appointment() const override { return m_appointment; }
    void setAppointment(std::shared_ptr<::Appointment> appointment) override { m_appointment = std::move(appointment); }

private:
    std::shared_ptr<::Appointment> m_appointment;
};

class ScrollableHostTest : public WindowFixture {
protected:
    void SetUp() override
    {
        window.resize(700, 700);
        WindowFixture::SetUp();
    }

    // The student card's host: 519 by 569 pixels around the 717-pixel General page.
    GenStudentContainerCtrl* studentHost(TestStudentPage* page)
    {
        auto* host = place(new GenStudentContainerCtrl(page, &window));
        host->setGeometry(0, 0, 519, 569);
        return host;
    }

    // The appointment dialog's host: 637 by 601 pixels around the 474-pixel appointment page.
    AppointmentContainerCtrl* appointmentHost(TestAppointmentPage* page)
    {
        auto* host = place(new AppointmentContainerCtrl(page, &window));
        host->setGeometry(0, 0, 637, 601);
        return host;
    }

    static QScrollBar* bar(const QWidget* host, const char* name) { return host->findChild<QScrollBar*>(name); }

    void press(QWidget* input, Qt::Key key)
    {
        enter(input);
        QTest::keyClick(input, key);
    }

    TestStudentPage* studentPage = new TestStudentPage(717, 471, &window);
    TestAppointmentPage* appointmentPage = new TestAppointmentPage(474, 570, &window);
};

}

TEST_F(ScrollableHostTest, PageKeysMoveByAPageAndStopAtTheEnds)
{
    QLineEdit* name = studentPage->field(20);
    GenStudentContainerCtrl* host = studentHost(studentPage);
    QScrollBar* vertical = bar(host, "scrolVert");
    EXPECT_TRUE(vertical->isEnabled());
    EXPECT_EQ(vertical->maximum(), 148);
    EXPECT_EQ(vertical->pageStep(), 452);

    const struct {
        Qt::Key key;
        int value;
    } presses[] = {
        {Qt::Key_PageUp, 0}, {Qt::Key_PageDown, 148}, {Qt::Key_PageDown, 148}, {Qt::Key_PageUp, 0},
    };
    for (const auto& p : presses) {
        press(name, p.key);
        EXPECT_EQ(vertical->value(), p.value) << p.key;
        EXPECT_EQ(studentPage->geometry(), QRect(0, -p.value, 498, p.value + 569)) << p.key;
    }
}

TEST_F(ScrollableHostTest, ThePageStepShrinksAsTheRangeGrows)
{
    const struct {
        int height;
        int maximum;
        int pageStep;
    } cases[] = {
        {569, 148, 452}, // 569 / (148 / 569 + 1) = 451.55
        {500, 217, 349}, // 348.68
        {400, 317, 223}, // 223.15
    };
    GenStudentContainerCtrl* host = studentHost(studentPage);
    for (const auto& c : cases) {
        host->resize(519, c.height);
        EXPECT_EQ(bar(host, "scrolVert")->maximum(), c.maximum) << c.height;
        EXPECT_EQ(bar(host, "scrolVert")->pageStep(), c.pageStep) << c.height;
    }

    // 500 / (300 / 500 + 1) = 312.5: halves round to even.
    auto* tallPage = new TestStudentPage(800, 471, &window);
    GenStudentContainerCtrl* tallHost = studentHost(tallPage);
    tallHost->resize(519, 500);
    EXPECT_EQ(bar(tallHost, "scrolVert")->pageStep(), 312);
}

TEST_F(ScrollableHostTest, OtherKeysLeaveTheBarsAlone)
{
    QLineEdit* name = studentPage->field(20);
    GenStudentContainerCtrl* host = studentHost(studentPage);
    bar(host, "scrolVert")->setValue(100);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_A, Qt::Key_Return})
        press(name, key);
    EXPECT_EQ(bar(host, "scrolVert")->value(), 100);
    EXPECT_EQ(studentPage->y(), -100);
}

TEST_F(ScrollableHostTest, APageThatFitsIgnoresThePageKeys)
{
    QLineEdit* caller = appointmentPage->field(400);
    AppointmentContainerCtrl* host = appointmentHost(appointmentPage);
    QScrollBar* vertical = bar(host, "scrolVert");
    EXPECT_FALSE(vertical->isEnabled());
    EXPECT_EQ(vertical->maximum(), 474);
    EXPECT_EQ(vertical->pageStep(), 474);
    press(caller, Qt::Key_PageDown);
    EXPECT_EQ(vertical->value(), 0);
    EXPECT_EQ(appointmentPage->y(), 0);
}

TEST_F(ScrollableHostTest, AResizeKeepsTheRelativePosition)
{
    GenStudentContainerCtrl* host = studentHost(studentPage);
    QScrollBar* vertical = bar(host, "scrolVert");
    vertical->setValue(100);
    host->resize(519, 500);
    EXPECT_EQ(vertical->maximum(), 217);
    EXPECT_EQ(vertical->pageStep(), 349);
    EXPECT_EQ(vertical->value(), 147);
    EXPECT_EQ(studentPage->geometry(), QRect(0, -147, 498, 147 + 500));

    vertical->setValue(0);
    host->resize(519, 569);
    EXPECT_EQ(vertical->value(), 0);
}

TEST_F(ScrollableHostTest, TheHorizontalBarMovesThePageSideways)
{
    auto* widePage = new TestAppointmentPage(474, 800, &window);
    AppointmentContainerCtrl* host = appointmentHost(widePage);
    QScrollBar* horizontal = bar(host, "scrolHors");
    EXPECT_TRUE(horizontal->isEnabled());
    EXPECT_EQ(horizontal->maximum(), 184) << "800 wide beside the 21 of the vertical bar in 637";
    horizontal->setValue(50);
    EXPECT_EQ(widePage->geometry(), QRect(-50, 0, 50 + 616, 580));
}

TEST_F(ScrollableHostTest, ReadFromRightToLeftTheBarsStandOnTheLeftAndThePageScrollsFromItsRightEdge)
{
    auto* widePage = new TestAppointmentPage(474, 800, &window);
    AppointmentContainerCtrl* host = appointmentHost(widePage);
    host->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(bar(host, "scrolVert")->geometry(), QRect(0, 0, 21, 580));
    EXPECT_EQ(bar(host, "scrolHors")->geometry(), QRect(21, 580, 616, 21));
    EXPECT_EQ(widePage->geometry(), QRect(21, 0, 616, 580));
    bar(host, "scrolHors")->setValue(50);
    EXPECT_EQ(widePage->geometry(), QRect(21, 0, 50 + 616, 580));
}

TEST_F(ScrollableHostTest, AFocusedFieldIsScrolledIntoView)
{
    const struct {
        int fieldTop;
        int startValue;
        int endValue;
    } cases[] = {
        {660, 0, 148},   // below the fold: one page down brings it to 512 of the 559 in view
        {300, 0, 0},     // already in view
        {100, 148, 0},   // above the view: pages up
        {680, 100, 148}, // below the view of a page scrolled part of the way
        {712, 0, 148},   // no position shows it: the paging stops at the end
    };
    GenStudentContainerCtrl* host = studentHost(studentPage);
    QScrollBar* vertical = bar(host, "scrolVert");
    for (const auto& c : cases) {
        QLineEdit* field = studentPage->field(c.fieldTop);
        field->show();
        vertical->setValue(c.startValue);
        enter(field);
        EXPECT_EQ(vertical->value(), c.endValue) << c.fieldTop;
        EXPECT_EQ(field->mapTo(host, QPoint(0, 0)).y(), c.fieldTop - c.endValue) << c.fieldTop;
        leave();
    }
}

TEST_F(ScrollableHostTest, AFieldOnAPageThatFitsLeavesTheViewAlone)
{
    QLineEdit* low = appointmentPage->field(590);
    AppointmentContainerCtrl* host = appointmentHost(appointmentPage);
    enter(low);
    EXPECT_EQ(bar(host, "scrolVert")->value(), 0);
    EXPECT_EQ(appointmentPage->y(), 0);
}

TEST_F(ScrollableHostTest, TheHorizontalBarShowsForAWidePageOnlyAndTheBarsMirrorRightToLeft)
{
    GenStudentContainerCtrl* narrow = studentHost(studentPage);
    EXPECT_TRUE(bar(narrow, "scrolHors")->isHidden()) << "471 pixels fit in 498";
    EXPECT_EQ(bar(narrow, "scrolVert")->geometry(), QRect(498, 0, 21, 569));

    auto* widePage = new TestStudentPage(717, 600, &window);
    GenStudentContainerCtrl* wide = studentHost(widePage);
    EXPECT_FALSE(bar(wide, "scrolHors")->isHidden());
    EXPECT_EQ(bar(wide, "scrolVert")->geometry(), QRect(498, 0, 21, 548));

    wide->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(bar(wide, "scrolVert")->geometry(), QRect(0, 0, 21, 548));
    EXPECT_EQ(bar(wide, "scrolHors")->geometry(), QRect(21, 548, 498, 21));
    // The page's reading start, its right edge, stands at the view's right edge; scrolled
    // sideways, it moves out of view to the right.
    EXPECT_EQ(widePage->geometry(), QRect(21, 0, 498, 548));
    bar(wide, "scrolHors")->setValue(50);
    EXPECT_EQ(widePage->geometry(), QRect(21, 0, 548, 548));
}

TEST_F(ScrollableHostTest, AHostKeepsRoomForItsBars)
{
    GenStudentContainerCtrl* host = studentHost(studentPage);
    host->resize(10, 30);
    EXPECT_EQ(host->size(), QSize(42, 42));
}

TEST_F(ScrollableHostTest, TheStudentHostPassesThroughToItsPage)
{
    GenStudentContainerCtrl* host = studentHost(studentPage);
    EXPECT_EQ(host->findChild<GenStudentPage*>("StudentCtrl"), studentPage);

    host->UpdateData(true);
    host->UpdateData(false);
    EXPECT_EQ(studentPage->updates, (std::vector<bool>{true, false}));

    GlosselFile language;
    language.setPath("lang/student.eng");
    host->setLangSet(language);
    EXPECT_EQ(studentPage->LangSet().Path(), "lang/student.eng");
    EXPECT_EQ(host->LangSet().Path(), "lang/student.eng");

    const auto student = handle<::Student>();
    host->setStudent(student);
    EXPECT_EQ(studentPage->Student(), student);
    const auto another = handle<::Student>();
    studentPage->setStudent(another);
    EXPECT_EQ(host->Student(), another);

    host->setM_Parent(&window);
    EXPECT_EQ(studentPage->m_Parent(), &window);
    studentPage->setM_Parent(nullptr);
    EXPECT_EQ(host->m_Parent(), nullptr);
}

TEST_F(ScrollableHostTest, TheAppointmentHostKeepsTheAppointmentItWasGiven)
{
    AppointmentContainerCtrl* host = appointmentHost(appointmentPage);
    EXPECT_EQ(host->findChild<AppointmentPage*>("AppointmentCtrl"), appointmentPage);

    host->UpdateData(true);
    EXPECT_EQ(appointmentPage->updates, std::vector<bool>{true});

    const auto appointment = handle<::Appointment>();
    host->setAppointment(appointment);
    EXPECT_EQ(appointmentPage->Appointment(), appointment);
    appointmentPage->setAppointment(handle<::Appointment>());
    EXPECT_EQ(host->Appointment(), appointment);
}
