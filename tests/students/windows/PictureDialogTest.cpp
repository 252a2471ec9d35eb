/*
 * Tests that the picture button on a student card opens Qt's file dialog in the card's language
 * and layout direction, with its file columns wide enough to show their contents. The test
 * switches the current folder to the fixture's folder holding a written file, installs each
 * language's translations and opens a card. A timer started before the click reaches the modal
 * dialog from inside its event loop, checks the dialog, then rejects it so the click returns. A
 * scope guard puts back the working folder and removes the translations.
 */
#include "FormStudent.h"
#include "InterfaceLanguage.h"
#include "MessageBoxRecorder.h"
#include "Settings.h"
#include "Student.h"
#include "StudentCardFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

namespace {

class PictureDialogTest : public StudentCardFixture {
protected:
    MessageBoxRecorder boxes;
};

}

// The dialog reads in the card's language, Qt's own texts included, from the card's side, and shows
// the listed files' details whole.
TEST_F(PictureDialogTest, AddPictureOpensTheFileDialogInTheCardsLanguageWithItsColumnsWhole)
{
    // English needs no file to copy; Arabic copies its translation file into the card's "lang"
    // folder and expects a right-to-left layout.
    const struct {
        const char* language;
        const char* file;
        Qt::LayoutDirection direction;
    } cases[] = {
        {"English", nullptr, Qt::LeftToRight},
        {"Arabic", "student.ara", Qt::RightToLeft},
    };
    // The dialog opens in the current folder: one with files of each kind it describes.
    const QString working = QDir::currentPath();
    // The guard runs on every exit, including an ASSERT returning early, so later tests see
    // neither the changed folder nor the installed translations.
    const auto backHome = qScopeGuard([&] {
        QDir::setCurrent(working);
        InterfaceLanguage::RemoveTranslations();
    });
    ASSERT_TRUE(QDir::setCurrent(filePath(QString())));
    QFile photo(filePath(QStringLiteral("photo.jpg")));
    // A 2048-byte file gives the listing a real file, with a size, type and date, next to the
    // folders.
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly) && photo.write(QByteArray(2048, 'x')) == 2048);
    photo.close();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Settings::instance().setLanguageUsed(c.language);
        // The file is copied only if it is missing, because `QFile::copy` fails when the
        // destination already exists.
        if (c.file && !QFile::exists(filePath(QStringLiteral("lang/") + c.file)))
            ASSERT_TRUE(QFile::copy(QStringLiteral(LANGUAGE_DIR "/") + c.file, filePath(QStringLiteral("lang/") + c.file)));
        InterfaceLanguage::InstallTranslations();
        FormStudent* card = openCard(std::make_shared<Student>());
        ASSERT_EQ(card->layoutDirection(), c.direction);

        bool seen = false;
        // `look` is a `std::function` so it can reschedule itself every 10 ms until the file
        // dialog becomes the active modal widget. `click` does not return while that dialog's
        // event loop runs.
        std::function<void()> look = [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                QTimer::singleShot(10, look);
                return;
            }
            seen = true;
            // The dialog is rejected on every path out of `look`, including a failed ASSERT, so
            // `click` always returns.
            const auto leave = qScopeGuard([dialog] { dialog->reject(); });
            auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* lookIn = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"));
            ASSERT_TRUE(files && lookIn);
            // The file system model fills in the background, so the checks wait until the folder
            // shows more than two rows.
            EXPECT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) > 2; }));
            QCoreApplication::processEvents();
            EXPECT_EQ(dialog->layoutDirection(), c.direction);
            // In English the label must read "Look in:". In Arabic it must differ, which shows
            // that Qt's own texts were translated too.
            EXPECT_EQ(lookIn->text() == QStringLiteral("Look in:"), c.direction == Qt::LeftToRight)
                << qPrintable(lookIn->text());
            // The size, type and date of every listed file, and their headers, are shown whole.
            const QHeaderView* header = files->header();
            // Column 0 (the name) is skipped. Each later column's header must be at least as wide
            // as its own size hint and as every cell's hint in that column.
            for (int column = 1; column < header->count(); ++column) {
                EXPECT_LE(header->sectionSizeHint(column), header->sectionSize(column)) << column;
                for (int row = 0; row < files->model()->rowCount(files->rootIndex()); ++row) {
                    const QModelIndex cell = files->model()->index(row, column, files->rootIndex());
                    EXPECT_LE(files->sizeHintForIndex(cell).width(), header->sectionSize(column))
                        << qPrintable(cell.data().toString());
                }
            }
        };
        QTimer::singleShot(0, look);
        click(card, "btnPicture");

        // `seen` proves the dialog really opened. The student's picture stays empty because the
        // dialog was rejected.
        EXPECT_TRUE(seen);
        EXPECT_FALSE(card->Student()->Picture());
        delete card;
    }
    EXPECT_TRUE(boxes.prompts().isEmpty());
}
