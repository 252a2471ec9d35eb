/*
 * Tests how Variant converts between kinds. The empty value yields neutral defaults while Null
 * raises, and each kind has its text form. Whole numbers round half to even, and overflow and
 * mismatches raise typed errors. Dates are day numbers, objects and arrays keep what they hold,
 * and comparison ignores case. Errors surface as AppError exceptions, whose numbers the helper
 * collects so that each case fits on one line.
 */
#include "AppError.h"
#include "Variant.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Returns the number of the AppError that work throws, or 0 when it throws none; other exceptions
// pass through.
qint32 errorNumberOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const AppError& error) {
        return error.number();
    }
    return 0;
}

}

TEST(Variant, EmptyConvertsToTheNeutralValueOfEveryKind)
{
    // An unset Variant converts to "", 0, false, day 0 or no bytes, without raising.
    const Variant empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.toText(), QString());
    EXPECT_EQ(empty.toInteger(), 0);
    EXPECT_EQ(empty.toDouble(), 0.0);
    EXPECT_FALSE(empty.toBool());
    EXPECT_EQ(empty.toDate(), 0.0);
    EXPECT_TRUE(empty.toBytes().isEmpty());
}

TEST(Variant, NullRaisesInvalidUseOfNull)
{
    // Null differs from empty: converting it raises instead of yielding a default.
    const Variant null = Variant::Null();
    EXPECT_EQ(errorNumberOf([&] { null.toText(); }), AppError::InvalidUseOfNull);
    EXPECT_EQ(errorNumberOf([&] { null.toInteger(); }), AppError::InvalidUseOfNull);
    EXPECT_EQ(errorNumberOf([&] { null.toBool(); }), AppError::InvalidUseOfNull);
}

TEST(Variant, TextOfEachKind)
{
    const struct {
        Variant value;
        QString text;
    } cases[] = {
        {Variant(true), "True"},
        {Variant(false), "False"},
        {Variant(42), "42"},
        {Variant(qint64(-9000000000)), "-9000000000"},
        {Variant(2.5), "2.5"},
        {Variant(0.1), "0.1"},
        {Variant::FromDate(45000), "2023-03-15"},
        {Variant::FromDate(45000.5), "2023-03-15 12:00:00"},
        {Variant(QByteArray("abc")), "abc"},
        {Variant("O'Brien"), "O'Brien"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.toText(), c.text);
}

TEST(Variant, WholeNumbersRoundHalvesToEven)
{
    const struct {
        Variant value;
        qint64 expected;
    } cases[] = {
        {Variant(2.5), 2},   {Variant(3.5), 4},     {Variant(-2.5), -2}, {Variant(2.4), 2},
        {Variant(" 17 "), 17}, {Variant("1.5"), 2}, {Variant(true), 1},  {Variant(false), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.toInteger(), c.expected) << qPrintable(c.value.toText());
}

TEST(Variant, OverflowAndTypeMismatchRaise)
{
    // 2^40 is beyond toInt's 32-bit range. toInteger holds 64 bits, as the -9000000000 case shows,
    // so it overflows only on 1e300.
    EXPECT_EQ(errorNumberOf([] { Variant(qint64(1) << 40).toInt(); }), AppError::Overflow);
    EXPECT_EQ(errorNumberOf([] { Variant(1e300).toInteger(); }), AppError::Overflow);
    EXPECT_EQ(errorNumberOf([] { Variant("abc").toInteger(); }), AppError::TypeMismatch);
    EXPECT_EQ(errorNumberOf([] { Variant("yes").toBool(); }), AppError::TypeMismatch);
    // An array has no text form.
    EXPECT_EQ(errorNumberOf([] { Variant(std::vector<Variant>{}).toText(); }), AppError::TypeMismatch);
    // 32767 and above fit: ids are never 16-bit here.
    EXPECT_EQ(Variant(40000).toInt(), 40000);
}

TEST(Variant, BooleansFromTextAndNumbers)
{
    EXPECT_TRUE(Variant("true").toBool());
    EXPECT_FALSE(Variant("FALSE").toBool());
    // Any non-zero number is true, so "-1" is true, and so is 0.5 below.
    EXPECT_TRUE(Variant("-1").toBool());
    EXPECT_FALSE(Variant("0").toBool());
    EXPECT_TRUE(Variant(0.5).toBool());
}

TEST(Variant, DatesFromIsoTextAndNumbers)
{
    // ISO text reads as a day number, and a T time part adds the fraction of the day.
    EXPECT_EQ(Variant("2023-03-15").toDate(), 45000.0);
    EXPECT_EQ(Variant("2023-03-15T12:00:00").toDate(), 45000.5);
    EXPECT_EQ(Variant(45000.25).toDate(), 45000.25);
}

TEST(Variant, ObjectsAndArraysKeepWhatTheyHold)
{
    auto record = std::make_shared<int>(7);
    const Variant object = Variant::FromObject(record);
    // holds checks the exact stored type: the shared_ptr matches, but a raw pointer to the same
    // int does not.
    EXPECT_TRUE(object.holds<std::shared_ptr<int>>());
    EXPECT_FALSE(object.holds<int*>());
    EXPECT_EQ(object.object<std::shared_ptr<int>>().get(), record.get());
    // Asking for the wrong type raises TypeMismatch instead of returning an empty object.
    EXPECT_EQ(errorNumberOf([&] { object.object<int*>(); }), AppError::TypeMismatch);

    const Variant array(std::vector<Variant>{Variant(1), object});
    ASSERT_EQ(array.toArray().size(), 2u);
    // An object stored inside an array keeps the same shared_ptr.
    EXPECT_EQ(array.toArray()[1].object<std::shared_ptr<int>>(), record);
}

TEST(Variant, SameValueComparesNumbersByValueAndTextsWithoutCase)
{
    EXPECT_TRUE(Variant(5).sameValue(Variant(5.0)));
    EXPECT_TRUE(Variant("5").sameValue(Variant(5)));
    EXPECT_TRUE(Variant("Smith").sameValue(Variant("SMITH")));
    EXPECT_FALSE(Variant("Smith").sameValue(Variant("Smyth")));
    // Null equals nothing, not even Null.
    EXPECT_FALSE(Variant::Null().sameValue(Variant::Null()));
}

TEST(Variant, TextsThatNameNoFiniteNumberAreNoNumbers)
{
    // Texts that read as NaN, as infinity, as beyond double's range like 1e400, or as nothing are
    // no numbers. 1e308 is within range, so it reads once trimmed.
    for (const char* text : {"NaN", "nan", "inf", "-inf", "1e400", "abc", ""}) {
        SCOPED_TRACE(text);
        const Variant value(text);
        EXPECT_FALSE(value.isNumeric());
        EXPECT_EQ(errorNumberOf([&] { value.toDouble(); }), AppError::TypeMismatch);
        EXPECT_EQ(errorNumberOf([&] { value.toDate(); }), AppError::TypeMismatch);
    }
    EXPECT_EQ(Variant(" 1e308 ").toDouble(), 1e308);
}
