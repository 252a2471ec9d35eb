/*
 * Checks FormManager's registry of window openers. The fixture registers an opener for each of
 * four names; each opener records its name and the four Variant values it was handed. TearDown
 * unregisters them by registering nullptr. StartFormAsynch must hand its arguments to the opener
 * in order, leaving missing ones empty. It must run the opener before returning, since opened is
 * read right after. A name not matched exactly, a name without an opener, and registering a name
 * outside the list each raise the same AppError.
 */
#include "AppError.h"
#include "FormManager.h"
#include "WindowFixture.h"

#include <QStringList>
#include <vector>

namespace {

// The subsystems' part, played by the test: every window registered, each opener recording the
// values it was handed.
class FormManagerTest : public WindowFixture {
protected:
    // These are the only names the manager accepts. Registering FormClass, which is outside them,
    // is refused.
    const QStringList Names = {"FormStudent", "FormMarksCert", "FormPrintStudentID", "FormProntEmploeeID"};

    void SetUp() override
    {
        WindowFixture::SetUp();
        for (const QString& name : Names) {
            FormManager::instance().RegisterForm(
                name, [this, name](const Variant& a, const Variant& b, const Variant& c, const Variant& d) {
                    opened.push_back({name, {a, b, c, d}});
                });
        }
    }
    void TearDown() override
    {
        // Registering nullptr unregisters the name, so the singleton keeps no opener that captures
        // this fixture once it is destroyed.
        for (const QString& name : Names)
            FormManager::instance().RegisterForm(name, nullptr);
        WindowFixture::TearDown();
    }

    // A request that returns normally is a failure. An AppError must carry number 666, an empty
    // source and the name after "Unknown form type - ". Other exception types are not caught here.
    static void expectUnknown(const std::function<void()>& request, const QString& name)
    {
        try {
            request();
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), 666);
            EXPECT_EQ(error.source(), "");
            EXPECT_EQ(error.description(), "Unknown form type - " + name);
        }
    }

    struct Opened {
        QString name;
        std::vector<Variant> values;
    };
    std::vector<Opened> opened;
};

}

TEST_F(FormManagerTest, ANameMatchedExactlyReachesItsWindowWithTheValuesInOrder)
{
    // Given one argument, the opener gets the window first, and values[1] through values[3] are
    // empty.
    FormManager::instance().StartFormAsynch("FormStudent", Variant::FromObject<QWidget*>(&window));
    FormManager::instance().StartFormAsynch("FormMarksCert", 7, 12, Variant::FromObject<QWidget*>(&window));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].name, "FormStudent");
    EXPECT_EQ(opened[0].values[0].object<QWidget*>(), &window);
    EXPECT_TRUE(opened[0].values[1].isEmpty());
    EXPECT_EQ(opened[1].name, "FormMarksCert");
    EXPECT_EQ(opened[1].values[0].toInt(), 7);
    EXPECT_EQ(opened[1].values[1].toInt(), 12);
    EXPECT_EQ(opened[1].values[2].object<QWidget*>(), &window);
    // With two arguments, the number comes first and the window second, so opened[3].values[1]
    // holds the window.
    FormManager::instance().StartFormAsynch("FormPrintStudentID", 3, Variant::FromObject<QWidget*>(&window));
    FormManager::instance().StartFormAsynch("FormProntEmploeeID", 4, Variant::FromObject<QWidget*>(&window));
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[2].name, "FormPrintStudentID");
    EXPECT_EQ(opened[2].values[0].toInt(), 3);
    EXPECT_EQ(opened[3].name, "FormProntEmploeeID");
    EXPECT_EQ(opened[3].values[1].object<QWidget*>(), &window);
}

TEST_F(FormManagerTest, AnyOtherNameRaisesUnknownFormTypeWithTheName)
{
    // The names differ from a registered one in letter case, by a trailing space, by being empty,
    // or by not being in the list at all.
    for (const QString name : {"formstudent", "FORMMARKSCERT", "FormStudent ", "", "FormClass"})
        expectUnknown([&] { FormManager::instance().StartFormAsynch(name); }, name);
    EXPECT_TRUE(opened.empty());
}

TEST_F(FormManagerTest, AWindowNotYetRegisteredIsUnknownAndNoOtherNameCanBeRegistered)
{
    // Once its opener is cleared, a known name is refused exactly like an unknown one.
    FormManager::instance().RegisterForm("FormMarksCert", nullptr);
    expectUnknown([] { FormManager::instance().StartFormAsynch("FormMarksCert"); }, "FormMarksCert");
    // The refused registration leaves nothing behind, so the StartFormAsynch that follows still
    // raises.
    expectUnknown([] { FormManager::instance().RegisterForm("FormClass", [](auto&&...) {}); }, "FormClass");
    expectUnknown([] { FormManager::instance().StartFormAsynch("FormClass"); }, "FormClass");
    EXPECT_TRUE(opened.empty());
}
