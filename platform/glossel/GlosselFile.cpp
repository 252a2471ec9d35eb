/*
 * Parses a language file into named sections kept in file order. Load reads the whole file as
 * UTF-8 and walks its lines once, collecting key=text pairs until the next section header;
 * SectionNames and Section read the result.
 */
#include "GlosselFile.h"

#include "AppError.h"

#include <QFile>
#include <QHash>

void GlosselFile::Load()
{
    // Cleared first so that a reload, or a failed open, leaves no sections from an earlier load.
    m_sections.clear();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;

    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QString sectionName;
    QHash<QString, QString> values;
    bool inSection = false;
    auto finishSection = [&] {
        if (inSection)
            m_sections.emplace_back(sectionName, values);
        values.clear();
    };

    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            finishSection();
            sectionName = trimmed.mid(1, trimmed.size() - 2).trimmed();
            inSection = true;
            continue;
        }
        // The raw line is split, so the text keeps its surrounding spaces: "a = b " stores " b "
        // under "a".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inSection || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed().toLower();
        // The first occurrence of a key in a section wins; later duplicates are ignored.
        if (!key.isEmpty() && !values.contains(key))
            values.insert(key, line.mid(equals + 1));
    }
    finishSection();
}

QStringList GlosselFile::SectionNames() const
{
    QStringList names;
    for (const GlosselSection& section : m_sections)
        names << section.Name();
    return names;
}

GlosselSection GlosselFile::Section(const QString& name) const
{
    for (const GlosselSection& section : m_sections) {
        // With duplicate section names, the first one in the file is returned.
        if (section.Name().compare(name, Qt::CaseInsensitive) == 0)
            return section;
    }
    throw AppError(AppError::SubscriptOutOfRange, QStringLiteral("Glossel"),
                   QStringLiteral("No section '%1' in %2").arg(name, m_path));
}
