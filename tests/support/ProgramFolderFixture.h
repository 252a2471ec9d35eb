#pragma once

#include "ScopedSeam.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh program folder for each test: the language list beside it, no settings file and no
// database until the test makes them, and every global service of the program started anew.
class ProgramFolderFixture : public ::testing::Test {
protected:
    ProgramFolderFixture();
    ~ProgramFolderFixture() override;

    QString folder() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }
    QString settingsPath() const { return filePath(QStringLiteral("fs2000.b")); }
    QString databasePath() const { return filePath(QStringLiteral("tfdb.mdb")); }

    // Writes the settings file from the record's items (joined and scrambled as the program does).
    void writeSettingsFile(const QStringList& items) const;
    // The unscrambled items the settings file holds now.
    QStringList readSettingsFile() const;
    // Makes an empty database file at the path and runs the statements on it.
    void makeDatabase(const QString& path, const QStringList& statements) const;
    // Runs the statement on the program's database through a connection of its own, as another
    // copy of the program working on the same file would.
    void inAnotherCopy(const QString& statement) const;

private:
    static void resetGlobals();

    QTemporaryDir m_folder;
    ScopedSeam<QString()> m_programFolder;
};
