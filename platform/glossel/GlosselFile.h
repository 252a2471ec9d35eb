#pragma once

#include "GlosselSection.h"

#include <QStringList>
#include <vector>

// A language file: UTF-8 text of "[Section]" lines, each followed by "key=text" lines.
// Blank lines, lines starting with ';' and lines of no such form are passed over.
// Loading a missing or unreadable file does not raise: it leaves a reader without sections,
// on which every Section call raises.
class GlosselFile {
public:
    const QString& Path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }
    const QString& ListName() const { return m_listName; }
    void setListName(const QString& name) { m_listName = name; }

    void Load();
    // The section names in file order.
    QStringList SectionNames() const;
    // The named section (any letter case); raises when there is none.
    GlosselSection Section(const QString& name) const;

private:
    QString m_path;
    QString m_listName;
    std::vector<GlosselSection> m_sections;
};
