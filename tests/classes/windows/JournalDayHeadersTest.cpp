/*
 * Checks the journal's day column headers under several system locales, first with the built-in
 * English texts and then with the Arabic language file. For each locale it opens the journal on a
 * Mon-Wed-Fri class and reads the header cell of each day column from the data source. It expects
 * day and month with the separator that locale's format shows. It also checks that each header is
 * among the texts the grid painted.
 */
#include "ClassJornal.h"
#include "ClassWindowsFixture.h"
#include "FormClassJournal.h"
#include "Matrix.h"
#include "PaintedTexts.h"
#include "ScopedDefaultLocale.h"

#include <QTest>

namespace {

class JournalDayHeadersTest : public ClassWindowsFixture {};

}

// The day columns read day, separator, month: the separator the system's short date format shows,
// never an invisible direction mark it carries beside it.
TEST_F(JournalDayHeadersTest, EachDayHeaderShowsDayAndMonthWithTheSeparatorTheSystemFormatShows)
{
    // Monday 1 March to Monday 15 March 2010 on Mon-Wed-Fri.
    const auto record = storeJournalClass("English 1", "Mon-Wed-Fri", QDate(2010, 3, 1), QDate(2010, 3, 15));
    // One student gives the grid a row under the headers.
    enrol(record, "Ann", "Lee");
    const struct {
        const char* locale;
        const char* separator;
    } cases[] = {{"ar_EG", "/"}, {"ar_SA", "/"}, {"en_GB", "/"}, {"de_DE", "."}, {"en_US", "/"}};
    // The Arabic file, once in place, stays for the rest of the loop, so English runs first.
    for (const char* language : {"English", "Arabic"}) {
        if (QLatin1String(language) == "Arabic")
            useLanguageFile("journal.ara", "Arabic");
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(language) + ", " + c.locale);
            // The default locale is set only for this case's window.
            const ScopedDefaultLocale locale{QLocale(QLatin1String(c.locale))};
            FormClassJournal window;
            window.setClass(record);
            window.resize(1000, 400); // every column in view
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            const QString separator = QLatin1String(c.separator);
            QStringList headers;
            // Day columns start after the fixed columns. Mon-Wed-Fri from 1 to 15 March gives 1,
            // 3, 5, 8, 10, 12 and 15 March, seven columns.
            for (qint32 col = ClassJournalData::FixedColumns; col < window.Grid()->DataSource()->ColCount(); ++col)
                headers << window.Grid()->DataSource()->CellValue(col, 0);
            // Day and month both take two digits: 8 March reads "08.03" under de_DE.
            EXPECT_EQ(headers, (QStringList{"01" + separator + "03", "03" + separator + "03", "05" + separator + "03",
                                            "08" + separator + "03", "10" + separator + "03", "12" + separator + "03",
                                            "15" + separator + "03"}));
            // A header in the data but painted differently, for example with an extra mark, would
            // fail here.
            const QStringList painted = PaintedTexts(window.Grid());
            for (const QString& header : headers)
                EXPECT_TRUE(painted.contains(header)) << header.toStdString() << " in " << painted.join("|").toStdString();
        }
    }
}
