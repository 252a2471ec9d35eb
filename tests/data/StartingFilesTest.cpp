/*
 * Checks the build rule that lays a program folder's starting database and settings file. Each
 * fixture writes a small CMake project into a temporary folder. The project includes
 * StartingFiles.cmake and calls its function with a copy of the base schema, the program folder,
 * the starting database path and the two makers, and the fixture configures it once. build() then
 * runs the build. The tests build, change the program folder's files or the schema, and build
 * again, checking that the starting database follows the schema while the program folder's files
 * are laid only where missing.
 */
#include "Connection.h"
#include "Recordset.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A small project that lays the program folder's starting files with the build's own rule and the
// real makers, so a build can be run again after the schema changed.
class StartingFilesTest : public ::testing::Test {
protected:
    StartingFilesTest()
    {
        // The schema is copied into the temporary folder so that changeSchema can append to it
        // without touching the source tree.
        EXPECT_TRUE(QFile::copy(QStringLiteral(SOURCE_DIR "/data/schema/base-tables.sql"), path("schema.sql")));
        QFile project(path("CMakeLists.txt"));
        EXPECT_TRUE(project.open(QIODevice::WriteOnly));
        // %1 to %3 take the program folder, the copied schema and the starting database;
        // SOURCE_DIR and the maker paths are macros joined into the text as string literals.
        project.write(QStringLiteral("cmake_minimum_required(VERSION 3.25)\n"
                                     "project(StartingFiles NONE)\n"
                                     "include(\"" SOURCE_DIR "/cmake/StartingFiles.cmake\")\n"
                                     "tallowfield_program_data(TARGET program_data PROGRAM_DIR \"%1\" SCHEMA \"%2\"\n"
                                     "  STARTING_DATABASE \"%3\" DATABASE_MAKER \"" DATABASE_MAKER "\"\n"
                                     "  SETTINGS_MAKER \"" SETTINGS_MAKER "\")\n")
                          .arg(path("program"), path("schema.sql"), startingDatabase())
                          .toUtf8());
        project.close();
        // Configures once per fixture with the given generator and make program; each build() call
        // after that only builds.
        run({"-S", m_folder.path(), "-B", path("build"), "-G", CMAKE_GENERATOR_NAME,
             "-DCMAKE_MAKE_PROGRAM=" CMAKE_MAKE_PROGRAM_PATH});
    }

    QString path(const QString& name) const { return m_folder.filePath(name); }
    QString startingDatabase() const { return path("build/starting/tfdb.mdb"); }
    QString programDatabase() const { return path("program/tfdb.mdb"); }
    QString programSettings() const { return path("program/fs2000.b"); }

    void build() { run({"--build", path("build")}); }

    // The schema gains a table, written later than anything built, as a pull that touches it does.
    void changeSchema()
    {
        QFile schema(path("schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::Append));
        schema.write("\nCREATE TABLE Newer (\n  id INTEGER\n);\n");
        // The time is set a minute ahead so the build sees the schema as newer than its outputs
        // even where file times are coarse.
        schema.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    }

    static QStringList tables(const QString& database)
    {
        ado::Connection connection;
        connection.Open(database);
        QStringList names;
        // Reads the names of all tables from sqlite_master.
        for (auto rows = connection.Execute("select name from sqlite_master where type='table'"); !rows->Eof();
             rows->MoveNext())
            names << rows->Value(0).toText();
        return names;
    }

    static QStringList surnames(const QString& database)
    {
        ado::Connection connection;
        connection.Open(database);
        QStringList names;
        for (auto rows = connection.Execute("select surname from Students"); !rows->Eof(); rows->MoveNext())
            names << rows->Value(0).toText();
        return names;
    }

    static QByteArray contents(const QString& file)
    {
        QFile read(file);
        // A file that is missing or cannot be opened gives an empty array, which does not equal
        // the expected settings text.
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }

private:
    static void run(const QStringList& arguments)
    {
        QProcess cmake;
        // Output and errors are merged so that a failing run's message holds both.
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(CMAKE_PROGRAM, arguments);
        // Waits up to 120 seconds; a run that ends with a nonzero code fails with its output.
        ASSERT_TRUE(cmake.waitForFinished(120000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAll().toStdString();
    }

    // Removed with its contents when the fixture is destroyed, so each test starts from an empty
    // folder.
    QTemporaryDir m_folder;
};

}

TEST_F(StartingFilesTest, ABuildAfterTheSchemaChangedKeepsTheUsersDatabaseAndSettings)
{
    build();
    ASSERT_TRUE(QFile::exists(programDatabase()));
    ASSERT_TRUE(QFile::exists(programSettings()));
    {
        // The connection is scoped so it goes out of scope before the settings are written and the
        // build runs.
        ado::Connection connection;
        connection.Open(programDatabase());
        connection.Execute("insert into Students (surname) values ('Lee')");
    }
    QFile settings(programSettings());
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write("the user's own settings");
    settings.close();

    changeSchema();
    build();

    // The build made its starting database anew from the changed schema, and laid none of it over
    // the program folder's files.
    EXPECT_TRUE(tables(startingDatabase()).contains("Newer"));
    // The program database keeps its old tables and the added row, so the second build did not
    // replace it.
    EXPECT_FALSE(tables(programDatabase()).contains("Newer"));
    EXPECT_EQ(surnames(programDatabase()), QStringList{"Lee"});
    EXPECT_EQ(contents(programSettings()), "the user's own settings");
}

TEST_F(StartingFilesTest, WhereTheProgramFolderHasNoDatabaseTheStartingOneIsLaid)
{
    build();
    changeSchema();
    // With the program database removed, the second build has to lay it from the starting one.
    ASSERT_TRUE(QFile::remove(programDatabase()));
    build();
    // The laid database has the changed schema and no students.
    EXPECT_TRUE(tables(programDatabase()).contains("Newer"));
    EXPECT_TRUE(surnames(programDatabase()).isEmpty());
    // No file with the .laying suffix is left beside it.
    EXPECT_FALSE(QFile::exists(programDatabase() + ".laying"));
}
