/*
 * Tests GlosselFile, which reads files of bracketed sections and key=value lines, by writing the
 * text to main.eng in a temporary folder and loading it. The cases cover section and key lookups
 * that ignore case, CRLF and LF lines, a leading byte order mark, malformed lines, and a missing
 * file. The raises helper turns a thrown AppError into true, so a failed lookup can be checked.
 */
#include "AppError.h"
#include "GlosselFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class GlosselFileTest : public ::testing::Test {
protected:
    // A failed open counts as a test failure, but loading still goes on; setPath must come before
    // Load.
    GlosselFile load(const QByteArray& content)
    {
        const QString path = folder.filePath(QStringLiteral("main.eng"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        GlosselFile reader;
        reader.setPath(path);
        reader.Load();
        return reader;
    }

    QTemporaryDir folder;
};

// Only AppError counts; any other exception escapes and fails the test.
bool raises(const std::function<void()>& work)
{
    try {
        work();
    } catch (const AppError&) {
        return true;
    }
    return false;
}

}

TEST_F(GlosselFileTest, ReadsSectionsAndKeysWithoutRegardToCase)
{
    // The value starts after the first '=', so "Students = all" keeps its later '=', and the
    // spaces around " Name " are kept. CRLF lines, LF lines and a blank line are all read.
    const GlosselFile reader = load("; comment\r\n[Form]\r\ntitle=Students = all\r\nLab_Name= Name \r\n\r\n"
                                    "[Menu]\nnew=&New\n");
    EXPECT_EQ(reader.SectionNames(), (QStringList{"Form", "Menu"}));
    EXPECT_EQ(reader.Section("form").Value("TITLE"), "Students = all");
    EXPECT_EQ(reader.Section("FORM").Value("lab_name"), " Name ");
    EXPECT_EQ(reader.Section("Menu").Value("new"), "&New");
}

TEST_F(GlosselFileTest, KeepsTextsInAnyScript)
{
    // The content starts with a UTF-8 byte order mark, which must not become part of the first
    // section's name.
    const GlosselFile reader = load("\xEF\xBB\xBF[Form]\ntitle=\xD8\xA7\xD9\x84\xD8\xB7\xD9\x84\xD8\xA7\xD8\xA8\n");
    EXPECT_EQ(reader.Section("Form").Value("title"), QString::fromUtf8("\xD8\xA7\xD9\x84\xD8\xB7\xD9\x84\xD8\xA7\xD8\xA8"));
}

TEST_F(GlosselFileTest, MissingSectionOrKeyRaises)
{
    const GlosselFile reader = load("[Form]\ntitle=Students\n");
    EXPECT_TRUE(raises([&] { reader.Section("Menu"); }));
    EXPECT_TRUE(raises([&] { reader.Section("Form").Value("caption"); }));
}

TEST_F(GlosselFileTest, MalformedLinesArePassedOver)
{
    // A pair before any section, an unclosed bracket, a line without '=' and an empty key are all
    // skipped, leaving one section with one key; asking for the empty key then raises.
    const GlosselFile reader = load("orphan=before any section\n[Form\nnot a pair\n=no key\n[Form]\ntitle=ok\n");
    EXPECT_EQ(reader.SectionNames(), QStringList{"Form"});
    EXPECT_EQ(reader.Section("Form").Value("title"), "ok");
    EXPECT_TRUE(raises([&] { reader.Section("Form").Value(""); }));
}

TEST_F(GlosselFileTest, AMissingFileLoadsWithoutSections)
{
    GlosselFile reader;
    reader.setPath(folder.filePath("absent.eng"));
    // A missing file is not an error when loading; the error comes only on lookup.
    EXPECT_NO_THROW(reader.Load());
    EXPECT_TRUE(reader.SectionNames().isEmpty());
    EXPECT_TRUE(raises([&] { reader.Section("Form"); }));
}
