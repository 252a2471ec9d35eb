#pragma once

#include "GlosselFile.h"

#include <QString>
#include <utility>

// The texts of one language file, as windows load them: a missing file, section or key keeps the
// control's built-in text, silently.
class LanguageTexts {
public:
    // No file: every text is the built-in one.
    LanguageTexts() = default;
    // The language file at the path.
    explicit LanguageTexts(const QString& path);
    // An already loaded file, as a window hands it to its pages.
    explicit LanguageTexts(GlosselFile file) : m_file(std::move(file)) {}
    // A window's language file for the current interface language, named by the window's key.
    static LanguageTexts ForWindow(const QString& key);

    // The text under the key in the section, or the built-in text when there is none.
    QString Text(const QString& section, const QString& key, const QString& builtIn) const;
    const GlosselFile& File() const { return m_file; }

private:
    GlosselFile m_file;
};
