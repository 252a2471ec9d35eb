#include "ComponentEntryPoints.h"
#include "ComponentObject.h"
#include "ComponentRegistry.h"
#include "IFeeManager.h"
#include "MessageBoxRecorder.h"
#include "ModuleActionHelper.h"
#include "StudentListFixture.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QTreeWidget>
#include <dlfcn.h>

namespace {

// The student list with the real fee library in the program's folder, registered as the build does.
class StudentFeesTest : public StudentListFixture {
protected:
    StudentFeesTest()
    {
        const QString library = filePath(QStringLiteral("libledgrove.so"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(LEDGROVE_LIBRARY), library));
        void* handle = dlopen(library.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(handle, nullptr) << dlerror();
        if (!handle)
            return;
        const auto entry = reinterpret_cast<com::RegisterEntry>(dlsym(handle, com::RegisterEntryName));
        EXPECT_EQ(entry(filePath(QLatin1String(com::ComponentRegistry::FileName)).toUtf8().constData()), 0);
        dlclose(handle);
        com::ComponentObject<IFeeManager>::Create(QUuid::fromString(QLatin1String(FeeManagerClassId)))
            ->UpdateDB(ModuleActionHelper::GetConnection());
    }

    // Presses Fees and gives the number of fees the fee window lists, closing it; -1 when none opened.
    int feesShownByTheFeesButton(FormStudentList* list)
    {
        int listed = -1;
        // The fee window is modal: it is looked for from the event loop it runs.
        QTimer looking;
        QObject::connect(&looking, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->objectName() == QLatin1String("FormFees") && window->isVisible()) {
                    listed = window->findChild<QTreeWidget*>(QStringLiteral("lstFees"))->topLevelItemCount();
                    window->close();
                }
            }
        });
        looking.start(20);
        list->findChild<QAction*>(QStringLiteral("fees"))->trigger();
        return listed;
    }

    MessageBoxRecorder boxes;
};

TEST_F(StudentFeesTest, TheFeesButtonOpensTheFeesOfTheSelectedStudent)
{
    execute("insert into fees (student_id, start_date, end_date, frequency, num, amount, days_prior, mode) "
            "values (2, '01 Mar 2023', '', 1, 1, 150, 0, 1)");
    FormStudentList* list = showStudents();
    select(list, "Bob");
    EXPECT_EQ(feesShownByTheFeesButton(list), 1);
    select(list, "Ann");
    EXPECT_EQ(feesShownByTheFeesButton(list), 0);
    EXPECT_TRUE(boxes.prompts().isEmpty()) << qPrintable(boxes.prompts().join(" | "));
}

TEST_F(StudentFeesTest, AnErrorOfTheFeeLibraryIsReportedOnceAndTheProgramGoesOn)
{
    // A stored frequency the library does not know.
    execute("insert into fees (student_id, start_date, end_date, frequency, num, amount, days_prior, mode) "
            "values (2, '01 Mar 2023', '', 99, 1, 150, 0, 1)");
    FormStudentList* list = showStudents();
    select(list, "Bob");
    EXPECT_EQ(feesShownByTheFeesButton(list), -1);
    ASSERT_EQ(boxes.prompts().size(), 1);
    select(list, "Ann");
    EXPECT_EQ(feesShownByTheFeesButton(list), 0);
}

}
