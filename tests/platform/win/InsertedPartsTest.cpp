/*
 * Tests InsertedParts::Of, which marks the parts of a message as paths or quoted text, on messages
 * that name files and folders. A path must be taken whole, including spaces and Arabic-script
 * names, and must leave out surrounding punctuation and any following sentence.
 */
#include "InsertedParts.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The paths among the paragraph's parts, and its quoted parts that are no paths, each as written.
std::pair<QStringList, QStringList> partsOf(const QString& paragraph)
{
    QStringList paths;
    QStringList quoted;
    // Every part that is not a path lands in quoted, so the expected lists also show that Of
    // returns nothing beyond these.
    for (const InsertedParts::Part& part : InsertedParts::Of(paragraph))
        (part.path ? paths : quoted) << paragraph.mid(part.from, part.length);
    return {paths, quoted};
}

}

// Each message of the program that names a file or a folder, with names of either script, with and
// without spaces: the path is found whole and nothing of the sentence around it is taken in.
TEST(InsertedParts, EveryPathOfTheProgramsMessagesIsFoundWholeAndAlone)
{
    // Arabic-script names with spaces in both the folder and the file, to show that such spaces
    // stay inside the path.
    const QString arabicFolder = QString::fromUtf8("/home/عمر/بيانات المدرسة");
    const QString arabicDatabase = arabicFolder + QString::fromUtf8("/الطلاب.mdb");
    const QString arabicPicture = QString::fromUtf8("/home/عمر/صور الطلاب/صورة الطالب.jpg");
    // The cases fix where a path ends: before a comma, a colon that starts a reason, a closing
    // bracket, a sentence's full stop, or the end of the text. In "the file /srv/tfdb.mdb. Try
    // another file.mdb" the dot of .mdb stays and the full stop goes. A quoted path loses its
    // quotes, a quoted name keeps them, and slashes in times, dates or "and/or" form no path.
    const struct {
        const char* name;
        QString text;
        QStringList paths;
        QStringList quoted;
    } cases[] = {
        {"a missing database without an extension", "The database cannot be used because the file /srv/data does "
                                                     "not exist.", {"/srv/data"}, {}},
        {"a missing database in a folder with a space",
         "The database cannot be used because the file /srv/school data/tfdb.mdb does not exist.",
         {"/srv/school data/tfdb.mdb"}, {}},
        {"a missing database in an Arabic folder with a space",
         "Error: The database cannot be used because the file " + arabicDatabase + " does not exist.",
         {arabicDatabase}, {}},
        {"a file with a space in its name", "the file /srv/school data/school year.mdb is damaged.",
         {"/srv/school data/school year.mdb"}, {}},
        {"a read-only folder named before the file in it",
         "Nothing was saved because the folder " + arabicFolder + ", which holds the file " + arabicDatabase
             + ", is read-only.",
         {arabicFolder, arabicDatabase}, {}},
        {"a read-only folder without a space",
         "Nothing was saved because the folder /srv/school, which holds the file /srv/school/tfdb.mdb, is read-only.",
         {"/srv/school", "/srv/school/tfdb.mdb"}, {}},
        {"a picture at the end of the line", "File not found: " + arabicPicture, {arabicPicture}, {}},
        {"a workbook before a reason", "Cannot write /tmp/my files/workbook.xlsx: disk full",
         {"/tmp/my files/workbook.xlsx"}, {}},
        {"a database in brackets", "unable to open database file (/srv/school data/tfdb.mdb)",
         {"/srv/school data/tfdb.mdb"}, {}},
        {"a library named twice",
         "The component library /opt/k/libledgrove.so cannot be loaded: /opt/k/libledgrove.so: cannot open shared "
         "object file",
         {"/opt/k/libledgrove.so", "/opt/k/libledgrove.so"}, {}},
        {"a folder before a reason", "Cannot create a workbook file in /tmp/korvid-1: no private folder can be made",
         {"/tmp/korvid-1"}, {}},
        {"a sentence after the path", "the file /srv/tfdb.mdb. Try another file.mdb", {"/srv/tfdb.mdb"}, {}},
        {"a drive", "the file C:\\School Data\\tfdb.mdb is damaged.", {"C:\\School Data\\tfdb.mdb"}, {}},
        {"the home folder", "the file ~/school/tfdb.mdb is damaged.", {"~/school/tfdb.mdb"}, {}},
        {"a quoted workbook", "No program could open the workbook '/tmp/my files/w.xlsx'", {"/tmp/my files/w.xlsx"},
         {}},
        {"a quoted name", "Do you want to delete 'Course B' ?", {}, {"'Course B'"}},
        {"slashes that are no paths", "10:00 / 12:00 on 15/07/2010, and/or later", {}, {}},
    };
    // Paths come in the order they appear, and repeats are kept, as the library named twice shows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [paths, quoted] = partsOf(c.text);
        EXPECT_EQ(paths, c.paths);
        EXPECT_EQ(quoted, c.quoted);
    }
}
