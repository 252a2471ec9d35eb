#include "Settings.h"
#include "SplitterCtrl.h"
#include "StudentListFixture.h"

#include <QStyle>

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

// The running class's picture is an arrow that points the way the list reads.
TEST_F(StudentListMirrorTest, TheRunningClassArrowPointsTheWayTheListReads)
{
    struct Case {
        const char* language;
        bool mirrored;
    };
    for (const Case& c : {Case{"English", false}, Case{"Arabic", true}}) {
        SCOPED_TRACE(c.language);
        Settings::instance().setLanguageUsed(QLatin1String(c.language));
        const std::unique_ptr<FormStudentList> window(searchAll());
        select(window.get(), "Ann");
        QTreeView* list = classes(window.get());
        const QImage play = list->style()->standardIcon(QStyle::SP_MediaPlay).pixmap(16, 16).toImage();
        ASSERT_NE(play, play.mirrored(true, false)) << "an arrow that looks the same both ways proves nothing";
        const QModelIndexList running = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, "Running");
        ASSERT_EQ(running.size(), 1);
        const QImage shown = running.first().data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
        EXPECT_EQ(shown, c.mirrored ? play.mirrored(true, false) : play);
    }
}

}
