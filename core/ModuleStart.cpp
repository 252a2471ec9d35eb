#include "ModuleStart.h"

#include "AppError.h"
#include "Clock.h"
#include "DayNumber.h"
#include "ErrorManager.h"
#include "HelpKeyFilter.h"
#include "ModuleActionHelper.h"
#include "PendingError.h"
#include "ProgramFolder.h"
#include "Screen.h"
#include "SecurityManager.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "Stream.h"
#include "TempFolder.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTemporaryFile>
#include <QThread>
#include <QWidget>
#include <algorithm>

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

// Sets the horizontal part of a control's text alignment, for controls that have one.
void alignForReading(QWidget* control, bool rightToLeft)
{
    if (control->metaObject()->indexOfProperty("alignment") < 0)
        return;
    const bool label = qobject_cast<QLabel*>(control) != nullptr;
    const Qt::Alignment horizontal = rightToLeft && !label ? Qt::AlignRight : Qt::AlignLeft;
    const Qt::Alignment vertical = control->property("alignment").value<Qt::Alignment>() & Qt::AlignVertical_Mask;
    // Absolute, so that right means the right edge in a mirrored window too.
    control->setProperty("alignment", QVariant::fromValue(vertical | horizontal | Qt::AlignAbsolute));
}

}

namespace ModuleStart {

int Main(const MainWindowFactory& createMainWindow)
{
    HelpKeyFilter helpKeys;
    QCoreApplication::instance()->installEventFilter(&helpKeys);
    QPointer<QWidget> mainWindow;
    try {
        const QSize screen = Screen::Size();
        ScreenWidth = screen.width();
        ScreenHeight = screen.height();
        HelpFile = ProgramFolder::Path() + QStringLiteral("/Help");
        if (SecurityManager::instance().Login()) {
            ExitRequested = false;
            mainWindow = createMainWindow();
            mainWindow->show();
            while (!ExitRequested) {
                QThread::msleep(10);
                processPendingEvents();
            }
        }
    } catch (...) {
        PendingError::Catch();
        ErrorManager::instance().HandleError();
    }
    unloadRemainingWindows(mainWindow.data());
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

void ApplyLanguageLayout(const QList<QWidget*>& controls, QWidget* window)
{
    const Settings& settings = Settings::instance();
    // Qt fonts find each character's glyphs themselves: the language's character set is still
    // looked up, but there is nothing left to set with it.
    settings.LanguageCharset();
    bool rightToLeft = false;
    try {
        rightToLeft = settings.LanguageRtl();
    } catch (const AppError&) {
        // A language without a reading direction, or none at all, reads from left to right.
    }
    for (QWidget* control : controls) {
        if (!control)
            continue;
        SetRightToLeft(control, rightToLeft);
        alignForReading(control, rightToLeft);
    }
    if (window)
        SetRightToLeft(window, rightToLeft);
}

void SetRightToLeft(QWidget* control, bool flag)
{
    if (!control)
        throw AppError(AppError::ObjectRequired, QStringLiteral("ModuleStart"), QStringLiteral("Object required"));
    control->setLayoutDirection(flag ? Qt::RightToLeft : Qt::LeftToRight);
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
