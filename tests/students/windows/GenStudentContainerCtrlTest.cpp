/*
 * Checks that GenStudentContainerCtrl hosts a student page under the name StudentCtrl, reports a
 * width that fits the page plus a scroll bar, and passes updates, the language file, the student
 * and the parent through to the page. Reads through the host give the page's values, even ones set
 * on the page directly. TestStudentPage keeps the student and the owner in plain fields, so the
 * test can see exactly what arrived.
 */
#include "GenStudentContainerCtrl.h"
#include "TestScrollablePage.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

class TestStudentPage : public TestScrollablePage<GenStudentPage> {
public:
    using TestScrollablePage::TestScrollablePage;

    std::shared_ptr<::Student> Student() const override { return m_student; }
    void setStudent(std::shared_ptr<::Student> student) override { m_student = std::move(student); }
    QWidget* m_Parent() const override { return m_owner; }
    void setM_Parent(QWidget* owner) override { m_owner = owner; }

private:
    std::shared_ptr<::Student> m_student;
    QWidget* m_owner = nullptr;
};

}

TEST(GenStudentContainerCtrlTest, TheHostPassesThroughToItsPageAndIsWideEnoughForIt)
{
    QWidget window;
    auto* page = new TestStudentPage(717, 471, &window);
    auto* host = new GenStudentContainerCtrl(page, &window);
    EXPECT_EQ(host->findChild<GenStudentPage*>("StudentCtrl"), page);
    // A page made with 717 and 471 must give a hint width of 471 plus the bar thickness.
    EXPECT_EQ(host->sizeHint().width(), 471 + ScrollableHost::BarThickness);

    host->UpdateData(true);
    host->UpdateData(false);
    // The page records each UpdateData flag in the order it was called.
    EXPECT_EQ(page->updates, (std::vector<bool>{true, false}));

    GlosselFile language;
    language.setPath("lang/student.eng");
    host->setLangSet(language);
    EXPECT_EQ(page->LangSet().Path(), "lang/student.eng");
    EXPECT_EQ(host->LangSet().Path(), "lang/student.eng");

    const auto student = TestHandle<::Student>();
    host->setStudent(student);
    EXPECT_EQ(page->Student(), student);
    const auto another = TestHandle<::Student>();
    // Setting the student on the page directly must show through the host, so the host keeps no
    // copy of its own.
    page->setStudent(another);
    EXPECT_EQ(host->Student(), another);

    host->setM_Parent(&window);
    EXPECT_EQ(page->m_Parent(), &window);
    page->setM_Parent(nullptr);
    EXPECT_EQ(host->m_Parent(), nullptr);
}
