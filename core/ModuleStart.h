#pragma once

#include <QString>
#include <array>

class StartWindows;

namespace ado {
class Stream;
}

// The program's entry point and the small routines several subsystems share.
namespace ModuleStart {

inline constexpr std::array<char, 16> HexDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                   '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
// The primary screen's size in pixels, read once at start.
inline qint32 ScreenWidth = 0;
inline qint32 ScreenHeight = 0;
// The folder of the help pages beside the program.
inline QString HelpFile;
// Set by the main window's unload; ends the main loop.
inline bool ExitRequested = false;

// The whole run: start-up with the login, the main loop until the main window asks to end, and
// shut-down. A login that ends the run goes straight to shut-down.
int Main(StartWindows& windows);

// The current date and time from the program's clock, as a day number.
double Now();
// The calendar day of a day number, at 00:00.
double DateOnly(double value);

// A new, empty, uniquely named file in the run's private temporary folder, readable by this user only.
QString GetTempFilePath(const QString& prefix);
// Writes the stream's bytes to a new temporary file and closes the stream; "" for no or no bytes.
QString SaveStreamToTempFile(ado::Stream* stream);

// The database the shared connection opens: the path the settings name.
QString GetConnectionString();

// True when every character is one of the digits 0 to 9; true for "".
bool IsAllDigits(const QString& text);

QString ByteToHex(quint8 value);
quint8 HexDigitValue(const QString& text);
quint8 HexToByte(const QString& text);

}
