// Makes the settings file shipped with the program: a version "2" record with the default
// placements, no database path (so the database beside the program is used) and English.

#include "Scrambler.h"
#include "Settings.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_settings FILE\n");
        return 2;
    }
    const QString record = Settings::ComposeRecord(QString(), {}, QStringLiteral("English"));
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(Scrambler::Apply(record.toUtf8())) < 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
