#include "AltLetters.h"
#include "MessageBox.h"
#include "ProgramWindows.h"

#include <QMap>
#include <QMessageBox>
#include <memory>

namespace {

class AltLettersTest : public ProgramWindowsFixture {
protected:
    // What keeps the letters of the case's windows from acting at once, and the controls that carry
    // letters there.
    struct Letters {
        QStringList clashes;
        QStringList lettered;
        int windows = 0;
    };

    Letters lettersOf(MainForm& form, const WindowCase& window)
    {
        Letters letters;
        letters.windows = visit(form, window, [&](QWidget* shown) {
            letters.clashes << AltLetters::Clashes(shown);
            letters.lettered << AltLetters::Lettered(shown);
        });
        return letters;
    }

    // The question boxes every window asks through.
    static Letters lettersOfAQuestion()
    {
        const std::unique_ptr<QMessageBox> box = shownQuestion(MessageBox::Buttons::YesNoCancel);
        return {AltLetters::Clashes(box.get()), AltLetters::Lettered(box.get()), 1};
    }
};

}

// Alt and a letter act at once only where one control of the window takes that letter's key: with
// two, the presses move the focus between them, and Enter then presses whichever was reached. So in
// each window, in English and in Arabic, each letter belongs to one control (a menu's items to one
// item each), and an Arabic window offers a letter wherever the English one does.
TEST_F(AltLettersTest, EveryWindowGivesEachAltLetterToOneControlInEnglishAndArabic)
{
    QMap<QString, QStringList> englishLettered;
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Arabic")}) {
        const std::unique_ptr<MainForm> form = startIn(language);
        QList<std::pair<QString, Letters>> windows;
        for (const WindowCase& window : ProgramWindows())
            windows.append({QString::fromLatin1(window.name), lettersOf(*form, window)});
        windows.append({QStringLiteral("question box"), lettersOfAQuestion()});
        for (const auto& [name, letters] : windows) {
            SCOPED_TRACE(language.toStdString() + ": " + name.toStdString());
            EXPECT_GT(letters.windows, 0) << "no window was opened";
            EXPECT_TRUE(letters.clashes.isEmpty()) << qPrintable(letters.clashes.join(QLatin1Char('\n')));
            if (language == QLatin1String("English")) {
                englishLettered[name] = letters.lettered;
                continue;
            }
            QStringList unlettered;
            for (const QString& control : englishLettered[name]) {
                if (!letters.lettered.contains(control))
                    unlettered << control;
            }
            EXPECT_TRUE(unlettered.isEmpty()) << "no letter in Arabic, one in English: "
                                              << qPrintable(unlettered.join(QStringLiteral(", ")));
        }
    }
}
