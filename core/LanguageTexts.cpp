#include "LanguageTexts.h"

#include "AppError.h"
#include "Settings.h"

LanguageTexts::LanguageTexts(const QString& path)
{
    m_file.setPath(path);
    m_file.Load();
}

LanguageTexts LanguageTexts::ForWindow(const QString& key)
{
    try {
        return LanguageTexts(Settings::instance().LanguageFileName(key));
    } catch (const AppError&) {
        // A language the list lacks has no files: the window keeps its built-in texts.
        return LanguageTexts();
    }
}

QString LanguageTexts::Text(const QString& section, const QString& key, const QString& builtIn) const
{
    try {
        return m_file.Section(section).Value(key);
    } catch (const AppError&) {
        return builtIn;
    }
}
