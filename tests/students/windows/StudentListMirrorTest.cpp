#include "Settings.h"
#include "SplitterCtrl.h"
#include "StudentListFixture.h"

namespace {

using StudentListMirrorTest = StudentListFixture;

// Under a right-to-left language the students stand on the right and the photo and classes on
// the left, and a drag of the splitter sizes the students' pane from its own, right-hand side.
TEST_F(StudentListMirrorTest, ThePanesStandMirroredUnderARightToLeftLanguage)
{
    Settings::instance().setLanguageUsed(QStringLiteral("Arabic"));
    FormStudentList* window = showStudents();
    QApplication::processEvents();
    QTreeView* list = students(window);
    const QWidget* body = list->parentWidget();
    auto* splitter = window->findChild<SplitterCtrl*>("splitter");
    const QWidget* photo = window->findChild<QWidget*>("picStudent");

    EXPECT_EQ(list->geometry().right(), body->rect().right());
    EXPECT_EQ(splitter->geometry().right() + 1, list->x());
    EXPECT_EQ(photo->geometry().right() + 1, splitter->x()) << "the photo stands beside the splitter";
    EXPECT_EQ(classes(window)->x(), 0);

    const int width = body->width();
    emit splitter->Moved(100);
    EXPECT_EQ(splitter->x(), 100);
    EXPECT_EQ(list->width(), width - 100 - splitter->width());
    EXPECT_EQ(classes(window)->width(), 100);
    window->close();
}

}
