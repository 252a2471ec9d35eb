#include "ModuleStart.h"

#include "Clock.h"
#include "DayNumber.h"
#include "ErrorManager.h"
#include "PendingError.h"
#include "ProgramFolder.h"
#include "Screen.h"
#include "SecurityManager.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "Stream.h"
#include "TempFolder.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryFile>
#include <QThread>
#include <QWidget>

namespace {

void processPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Unloads every window still loaded, visible or hidden: the main window first when it has not
// unloaded itself, then the others, owned windows too, so that each still saves its placement
// before the settings file closes.
void unloadRemainingWindows(QWidget* mainWindow)
{
    if (mainWindow && !ModuleStart::ExitRequested)
        mainWindow->close();
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != mainWindow)
            windows.emplace_back(widget);
    }
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            window->close();
    }
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
    delete mainWindow;
    processPendingEvents();
}

}

namespace ModuleStart {

int Main(const MainWindowFactory& createMainWindow)
{
    QPointer<QWidget> mainWindow;
    try {
        const QSize screen = Screen::Size();
        ScreenWidth = screen.width();
        ScreenHeight = screen.height();
        HelpFile = ProgramFolder::Path() + QStringLiteral("/Help");
        SecurityManager::instance().Login();
        ExitRequested = false;
        mainWindow = createMainWindow();
        mainWindow->show();
        while (!ExitRequested) {
            QThread::msleep(10);
            processPendingEvents();
        }
    } catch (...) {
        PendingError::Catch();
        ErrorManager::instance().HandleError();
    }
    unloadRemainingWindows(mainWindow.data());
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
    QTemporaryFile file(TempFolder::Path() + QLatin1Char('/') + prefix.left(3) + QStringLiteral("XXXXXX.tmp"));
    file.setAutoRemove(false);
    // A file that cannot be made gives no usable name; the caller's next file operation fails.
    if (!file.open())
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
