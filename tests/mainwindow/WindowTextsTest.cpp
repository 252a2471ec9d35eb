/*
 * Checks that every program window and every message box shows its texts whole and, in the Arabic
 * run, translated. For windows, faultsOf gathers what one WindowTextCheck reports for every widget
 * that visit hands over for a case. For message boxes, the English run records Qt's own button
 * texts, so the Arabic run can count any that still appear as faults. Each English pass gives the
 * check no set of English texts.
 */
#include "MessageBox.h"
#include "ProgramWindows.h"
#include "WindowTextCheck.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSet>

namespace {

class WindowTextsTest : public ProgramWindowsFixture {
protected:
    // The faults of the windows a case opens, checked as they first show.
    QStringList faultsOf(MainForm& form, const WindowCase& window, const QSet<QString>* english)
    {
        // One check collects the faults of every widget the case shows, so Faults() at the end
        // covers them all.
        WindowTextCheck check(english);
        // The case's englishByDesign texts are given to the check before any widget is run against
        // it.
        check.KeepEnglish(window.englishByDesign);
        visit(form, window, [&](QWidget* shown) {
            check.Run(shown);
            // drawnTexts is optional and is called only when a case sets it. It lets the case feed
            // texts it paints itself into the same check.
            if (window.drawnTexts)
                window.drawnTexts(shown, check);
        });
        return check.Faults();
    }
};

}

TEST_F(WindowTextsTest, EveryWindowShowsItsTextsWholeAndTranslatedInEnglishAndArabic)
{
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Arabic")}) {
        const std::unique_ptr<MainForm> form = startIn(language);
        for (const WindowCase& window : ProgramWindows()) {
            SCOPED_TRACE(language.toStdString() + ": " + window.name);
            // The English texts come from the case's language file under the fixture folder's lang
            // directory. A case without a languageFile gets an empty set.
            const QSet<QString> english = window.languageFile
                ? TranslatedEnglishTexts(folder() + QStringLiteral("/lang"), QLatin1String(window.languageFile))
                : QSet<QString>();
            // Only the Arabic run passes the set; the English run passes nullptr.
            const QStringList faults = faultsOf(*form, window, language == QLatin1String("Arabic") ? &english : nullptr);
            EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
        }
    }
}

TEST_F(WindowTextsTest, EveryMessageBoxShowsItsButtonsWholeAndInTheInterfaceLanguage)
{
    const MessageBox::Buttons kinds[] = {MessageBox::Buttons::Ok, MessageBox::Buttons::OkCancel,
                                         MessageBox::Buttons::YesNo, MessageBox::Buttons::YesNoCancel};
    // Qt's own button texts as it shows them untranslated, gathered in the English run.
    QSet<QString> english;
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Arabic")}) {
        useInterfaceLanguage(language);
        const bool arabic = language == QLatin1String("Arabic");
        for (const MessageBox::Buttons kind : kinds) {
            SCOPED_TRACE(language.toStdString() + ": buttons " + std::to_string(static_cast<int>(kind)));
            const std::unique_ptr<QMessageBox> box = shownQuestion(kind);
            // The set is filled only in the English pass. That pass comes first in the language
            // list, so the set is complete before the Arabic pass reads it.
            if (!arabic) {
                for (const QAbstractButton* button : box->buttons())
                    english.insert(DrawnText(button->text()));
            }
            WindowTextCheck check(arabic ? &english : nullptr);
            check.Run(box.get());
            EXPECT_TRUE(check.Faults().isEmpty()) << qPrintable(check.Faults().join(QLatin1Char('\n')));
        }
    }
    // Between them, the four button kinds must show exactly these four texts.
    EXPECT_EQ(english, QSet<QString>({"OK", "Cancel", "Yes", "No"}));
}
