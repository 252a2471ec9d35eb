#include "ModuleStart.h"

#include "AppError.h"
#include "Clock.h"
#include "DayNumber.h"
#include "ErrorManager.h"
#include "InterfaceLanguage.h"
#include "ModuleActionHelper.h"
#include "PendingError.h"
#include "ProgramFolder.h"
#include "Screen.h"
#include "SecurityManager.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "StartWindows.h"
#include "Stream.h"
#include "TempFolder.h"
#include "UnusableDatabase.h"

#include <QCoreApplication>
#include <QTemporaryFile>
#include <QThread>
#include <algorithm>

namespace {

void processPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}

namespace ModuleStart {

int Main(StartWindows& windows)
{
    // What earlier runs handed to other programs is no longer needed and holds personal data.
    TempFolder::RemoveLeftovers();
    try {
        const QSize screen = Screen::Size();
        ScreenWidth = screen.width();
        ScreenHeight = screen.height();
        HelpFile = ProgramFolder::Path() + QStringLiteral("/Help");
        // The security manager reads the settings, and with them the interface language, which
        // Qt's own texts follow from the login on.
        SecurityManager& security = SecurityManager::instance();
        InterfaceLanguage::InstallTranslations();
        if (security.Login(windows.Login())) {
            ExitRequested = false;
            windows.ShowMainWindow();
            while (!ExitRequested) {
                QThread::msleep(10);
                processPendingEvents();
            }
        }
    } catch (const UnusableDatabase& refusal) {
        refusal.Report();
    } catch (...) {
        PendingError::Catch();
        ErrorManager::instance().HandleError();
    }
    windows.UnloadAll();
    processPendingEvents();
    // The login reads the database too, and a run it ended has no main window to close it.
    ModuleActionHelper::CloseConnection();
    SettingsFile::Close();
    return 0;
}

double Now()
{
    return Clock::Now();
}

double DateOnly(double value)
{
    return DayNumber::DatePart(value);
}

QString GetTempFilePath(const QString& prefix)
{
    const QString folder = TempFolder::Path();
    QTemporaryFile file(folder + QLatin1Char('/') + prefix.left(3) + QStringLiteral("XXXXXX.tmp"));
    file.setAutoRemove(false);
    // A file that cannot be made gives no usable name; the caller's next file operation fails.
    if (folder.isEmpty() || !file.open())
        return QString();
    return file.fileName();
}

QString SaveStreamToTempFile(ado::Stream* stream)
{
    if (!stream || stream->Size() == 0)
        return QString();
    const QString path = GetTempFilePath(QStringLiteral("tallow"));
    stream->SaveToFile(path);
    stream->Close();
    return path;
}

QString GetConnectionString()
{
    return Settings::instance().DbPath();
}

bool IsAllDigits(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar character) { return character >= QLatin1Char('0') && character <= QLatin1Char('9'); });
}

QString ByteToHex(quint8 value)
{
    return QString(QLatin1Char(HexDigits[value / 16])) + QLatin1Char(HexDigits[value % 16]);
}

quint8 HexDigitValue(const QString& text)
{
    if (text.size() != 1)
        return 0;
    const char digit = text.at(0).toUpper().toLatin1();
    for (quint8 value = 0; value < HexDigits.size(); ++value) {
        if (HexDigits[value] == digit)
            return value;
    }
    return 0;
}

quint8 HexToByte(const QString& text)
{
    if (text.isEmpty())
        return 0;
    return static_cast<quint8>(16 * HexDigitValue(text.left(1)) + HexDigitValue(text.right(1)));
}

}
