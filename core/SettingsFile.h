#pragma once

#include <QString>

// The settings file "fs2000.b" beside the program. It is opened once at start and held open,
// locked against other writers, until the end of the run; every change rewrites it whole. A second
// running copy reads it and leaves it alone.
// The program never creates it: without it nothing is saved.
namespace SettingsFile {

QString FilePath();
// Opens and reads the file, then lets Settings parse it. A missing file, or one that cannot be
// opened for writing or is held by another running copy, leaves the defaults and saves nothing.
void Load();
bool IsOpen();
// True when another running copy held the file at the start: this copy read it and stores nothing.
bool HeldByAnotherCopy();
// Raises 666 when a setting the user just changed cannot be stored because another copy holds the
// file; the change still holds for this run. Once the other copy has let go of the file, this copy
// takes it, reads what the other copy stored and writes the settings changed here over it.
void CheckStored();
// The unscrambled record text read at start.
QString Text();
// Rewrites the whole file with the record; does nothing while the file is not open.
void Write(const QString& record);
void Close();

}
