/*
 * Tests two list helpers on their own: ordering classes by their dates, and padding short texts to
 * four characters.
 */
#include "Class.h"
#include "ModuleActionHelperStudents.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

std::shared_ptr<Class> classOf(const QString& level, double start, double end)
{
    auto studentClass = std::make_shared<Class>();
    studentClass->setLevel(level);
    studentClass->setDateStart(start);
    studentClass->setDateEnd(end);
    return studentClass;
}

TEST(ListHelpersTest, ClassesAreOrderedByFirstDayThenLastDayAndTiesKeepTheirOrder)
{
    // Short and long share a start, so short, which ends first, comes before long. Late and twin
    // have identical dates, so the expected order shows the sort keeps late before twin.
    std::vector<std::shared_ptr<Class>> classes = {
        classOf("late", 45100, 45200),  classOf("long", 45000, 45300), classOf("short", 45000, 45010),
        classOf("twin", 45100, 45200), classOf("early", 44000, 44500),
    };

    ModuleActionHelper::SortClassesByDate(classes);

    QStringList order;
    for (const auto& studentClass : classes)
        order << studentClass->ToString();
    // ToString returns the level here, which is how the expected order is written.
    EXPECT_EQ(order, QStringList({"early", "short", "long", "late", "twin"}));
}

TEST(ListHelpersTest, ShortTextsArePaddedToFourCharactersAndOthersStayAsTheyAre)
{
    const std::pair<QString, QString> cases[] = {
        {"7", "   7"}, {"42", "  42"}, {"123", " 123"}, {"1234", "1234"}, {"12345", "12345"}, {"", ""},
    };
    for (const auto& [text, padded] : cases)
        EXPECT_EQ(ModuleActionHelper::PadToFour(text), padded) << text.toStdString();
}

}
