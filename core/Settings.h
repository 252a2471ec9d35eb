#pragma once

#include "GlosselFile.h"
#include "Variant.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

// What the program remembers between runs (database path, window placements, interface
// language), kept in the settings file, and the answers of the language list "lang/settings".
class Settings {
public:
    // The 32 stored window placements, in the order the settings file keeps them.
    enum Placement {
        MfTop, MfLeft, MfHeight, MfWidth, // main window
        SlTop, SlLeft, SlHeight, SlWidth, // student lists and search results
        ClTop, ClLeft, ClHeight, ClWidth, // class list
        TlTop, TlLeft, TlHeight, TlWidth, // teacher list
        ElTop, ElLeft, ElHeight, ElWidth, // employee list
        CsTop, CsLeft, CsHeight, CsWidth, // customer list
        ApTop, ApLeft, ApHeight, ApWidth, // appointment lists
        AlTop, AlLeft, AlHeight, AlWidth, // birthdays window
        PlacementCount
    };

    static Settings& instance();
    // Ends the instance; the next use creates it anew (after a change of program folder).
    static void Destroy();

    // Filled by nothing and read by nothing; kept as part of the class's interface.
    std::vector<QString> ClassForm, StudentForm, TeacherForm, SchoolForm, NewM, ViewM, ToolsM, ReportsM;
    bool Globalization = false;

    bool FullErrorInfo() const { return true; }
    QString LogFile() const;
    QString DbPath() const;
    void setDbPath(const QString& path);
    // True when this copy changed the database path while another running copy held the settings
    // file: the file does not hold the path this copy shows until this copy takes the file over.
    bool DbPathUnstored() const;
    Variant ErrorProcessingWithUI() const { return m_errorProcessingWithUI; }
    void setErrorProcessingWithUI(const Variant& value) { m_errorProcessingWithUI = value.toBool(); }
    qint32 Placement(Placement item) const { return m_values.placements[item]; }
    void setPlacement(enum Placement item, qint32 value);
    const QString& LanguageUsed() const { return m_values.language; }
    void setLanguageUsed(const QString& language);
    QString LanguagePath() const;
    QStringList LanguagesSupported() const;
    // The path of a window's language file for the current language; raises when the language
    // list has no such language or extension, or the extension is not a plain name.
    QString LanguageFileName(const QString& title) const;
    qint16 LanguageCharset() const;
    qint16 LanguageLocale() const;
    bool LanguageRtl() const;
    // Parses the settings file's record; called once, by the settings loader.
    void ReadSettings();
    // Called when this copy takes the settings file over from another copy that held it: what the
    // file holds now is kept by every later write, but for the values changed in this copy. The
    // values this copy runs on do not change.
    void ReadStoredAgain();
    // Stores the values changed in this copy over what the settings file held when this copy last
    // read it, when this copy holds the file.
    void WriteSettings() const;
    // The record the settings file holds for these values (the maker of the shipped file uses it too).
    static QString ComposeRecord(const QString& dbPath, const std::array<qint32, PlacementCount>& placements,
                                 const QString& language);

private:
    // The values the settings file keeps.
    struct Values {
        QString dbPath;
        std::array<qint32, PlacementCount> placements{};
        QString language;
    };
    // Which of them this copy changed.
    struct Changed {
        bool dbPath = false;
        std::array<bool, PlacementCount> placements{};
        bool language = false;
    };

    Settings();
    // The values a record gives, over `values`: what the record does not give keeps its value.
    Values Parse(const QString& text, Values values) const;
    bool LanguageExists(const QString& name) const;
    QString LanguageValue(const QString& key) const;

    // The values this copy runs on.
    Values m_values;
    // What the settings file held when this copy last read it: another running copy may have
    // stored values this copy never changed, and a write must not put back older ones.
    Values m_stored;
    Changed m_changed;
    bool m_errorProcessingWithUI = true;
    GlosselFile m_languageList;
};
