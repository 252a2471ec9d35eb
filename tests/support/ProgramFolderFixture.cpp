/*
 * Gives each test a temporary folder that the program takes as its own through ProgramFolder's
 * seam, with the language settings copied in. It resets the program's global services both before
 * and after each test, so no state passes from one test to the next. The settings helpers join and
 * scramble items as the program does, and the database helpers work through connections of their
 * own.
 */
#include "ProgramFolderFixture.h"

#include "ActionManager.h"
#include "Connection.h"
#include "EventDispatcher.h"
#include "InterfaceLanguage.h"
#include "ModuleActionHelper.h"
#include "ModuleStart.h"
#include "PendingError.h"
#include "ProgramFolder.h"
#include "Scrambler.h"
#include "SecurityManager.h"
#include "Settings.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>

ProgramFolderFixture::ProgramFolderFixture()
    : m_programFolder(ProgramFolder::seam(), [this] { return m_folder.path(); })
{
    resetGlobals();
    QDir(m_folder.path()).mkdir(QStringLiteral("lang"));
    QFile::copy(QStringLiteral(TALLOWFIELD_DATA_DIR "/lang/settings"), filePath(QStringLiteral("lang/settings")));
}

ProgramFolderFixture::~ProgramFolderFixture()
{
    resetGlobals();
}

void ProgramFolderFixture::resetGlobals()
{
    ModuleActionHelper::CloseConnection();
    SettingsFile::Close();
    SecurityManager::Destroy();
    ActionManager::Destroy();
    EventDispatcher::Destroy();
    Settings::Destroy();
    InterfaceLanguage::RemoveTranslations();
    PendingError::Clear();
    ModuleStart::ExitRequested = false;
}

void ProgramFolderFixture::writeSettingsFile(const QStringList& items) const
{
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Items are joined with the character 2 before scrambling; readSettingsFile splits on the same
    // character.
    file.write(Scrambler::Apply(items.join(QChar(2)).toUtf8()));
}

QStringList ProgramFolderFixture::readSettingsFile() const
{
    QFile file(settingsPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The same Apply that scrambled the bytes on writing is used to unscramble them here.
    const QString text = QString::fromUtf8(Scrambler::Apply(file.readAll()));
    // An empty file gives no items at all, rather than the single empty item that split would
    // give.
    return text.isEmpty() ? QStringList() : text.split(QChar(2));
}

void ProgramFolderFixture::makeDatabase(const QString& path, const QStringList& statements) const
{
    QFile file(path);
    // The empty file exists before the connection opens it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ado::Connection connection;
    connection.Open(path);
    for (const QString& statement : statements)
        connection.Execute(statement);
    connection.Close();
}

void ProgramFolderFixture::inAnotherCopy(const QString& statement) const
{
    // A connection apart from the program's shared one, opened on the same database file.
    ado::Connection other;
    other.Open(databasePath());
    other.Execute(statement);
}
