/*
 * Checks that PrintClassInfo writes each class to a workbook of its own, with seven labels down
 * column A and the values in column B. Dates appear in the locale's short form, and an empty value
 * leaves its B cell out.
 */
#include "Class.h"
#include "DayNumber.h"
#include "ClassInfoSheet.h"
#include "WorkbookFolder.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

TEST(PrintClassInfo, WritesTheClassAsLabelsAndValuesWithItsDatesInTheShortForm)
{
    Class full;
    full.setCollegeCode("C-4");
    full.setSchoolCode("S-12");
    // The 0.6 adds a time of day, which the printed start date must leave out.
    full.setDateStart(DayNumber::FromDate(QDate(2024, 9, 2)) + 0.6);
    full.setDateEnd(DayNumber::FromDate(QDate(2025, 6, 30)));
    full.setDays("Mon-Wed-Fri");
    full.setLevel("=English 2");
    full.setTeacherName("Ann Lee");
    Class bare;
    bare.setDateStart(DayNumber::FromDate(QDate(2024, 1, 8)));
    bare.setDateEnd(DayNumber::FromDate(QDate(2024, 1, 8)));
    bare.setLevel("Art");

    const QStringList labels = {"College code", "School code", "Date start", "Date end",
                                "Class days",   "Class level", "Teacher"};
    const auto date = [](int year, int month, int day) {
        return QLocale().toString(QDate(year, month, day), QLocale::ShortFormat);
    };
    const struct {
        const char* name;
        const Class& record;
        QStringList values;
    } cases[] = {
        {"every member", full, {"C-4", "S-12", date(2024, 9, 2), date(2025, 6, 30), "Mon-Wed-Fri", "=English 2", "Ann Lee"}},
        {"no codes, days or teacher", bare, {"", "", date(2024, 1, 8), date(2024, 1, 8), "", "Art", ""}},
    };
    WorkbookFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test passes no parent, only the class.
        ModulePrintForms::PrintClassInfo(c.record, nullptr);
        const WorkbookReadBack book(folder.opened().last());
        for (qsizetype index = 0; index < labels.size(); ++index) {
            const QString row = QString::number(index + 1);
            EXPECT_EQ(book.cell("A" + row)["value"], labels[index]);
            // An empty value is expected to leave its B cell absent, not to write an empty text.
            if (c.values[index].isEmpty()) {
                EXPECT_FALSE(book.has("B" + row)) << row.toStdString();
            } else {
                EXPECT_EQ(book.cell("B" + row)["value"], c.values[index]) << row.toStdString();
            }
        }
        // Nothing follows the seven labels.
        EXPECT_FALSE(book.has("A8"));
    }
    EXPECT_EQ(folder.opened().size(), 2) << "each print is a workbook of its own";
}
