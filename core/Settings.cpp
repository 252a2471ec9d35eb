/*
 * Keeps the settings the program carries between runs and reads and writes them as one record of
 * key and value items held by SettingsFile. Construction loads the language list. ReadSettings,
 * reached through SettingsFile::Load, then parses the file's record into both the running values
 * and the stored picture. Each setter marks its value as changed in this copy and at once rewrites
 * the whole record. Each changed value comes from this copy and every other from the stored
 * picture, which ReadStoredAgain refreshes when this copy takes the file over.
 */
#include "Settings.h"

#include "AppError.h"
#include "ProgramFolder.h"
#include "SettingsFile.h"

namespace {

const QString VersionKey = QStringLiteral("VERSION");
const QString DbPathKey = QStringLiteral("{AD70A875-978D-4179-82CD-1728BD238204}");
const QString LanguageKey = QStringLiteral("LANGUAGE_USED");
// Items of a record are split at character code 2, and each item's key is split from its value at
// code 3; for example, "VERSION", code 3, "2" is one item.
const QChar ItemSeparator(2);
const QChar ValueSeparator(3);

// The keys of the placements, in the order of Settings::Placement.
const std::array<QString, Settings::PlacementCount> PlacementKeys = {
    QStringLiteral("MF TOP"), QStringLiteral("MF LEFT"), QStringLiteral("MF HEIGHT"), QStringLiteral("MF WIDTH"),
    QStringLiteral("{514B5DAF-9AFB-4e0f-AE9C-06DCFAFC05BD}"), QStringLiteral("{8D7C5542-9A4A-4129-94A2-BB5D4E6CF888}"),
    QStringLiteral("{349FF8D9-D6EA-4e9c-A9E6-08EDFEB6BD9E}"), QStringLiteral("{6E55266D-B56C-41c7-8A58-67242E5ADD86}"),
    QStringLiteral("{265E5895-56A2-490a-A6FA-3665588A5C81}"), QStringLiteral("{CBD251E4-023B-4d53-82BD-F52098A7652D}"),
    QStringLiteral("{C57F74C5-0646-4214-BA4B-6462524313BE}"), QStringLiteral("{B51BEBE8-7C77-4791-9CB5-7F9E043285A4}"),
    QStringLiteral("{FC95D45B-2AF2-40ea-9345-CBC8C040CABD}"), QStringLiteral("{5CF4803A-3AC1-49b1-BC5E-8978052CFA5E}"),
    QStringLiteral("{1EE50D3B-9CF2-4673-8DC2-A01F5D7844FD}"), QStringLiteral("{FB5BD1A0-BA8A-4726-85D5-F7E9AE02C77C}"),
    QStringLiteral("{997B2B1E-C4EC-4032-8E04-0303F52602F9}"), QStringLiteral("{ABBE1AF9-1E18-4c23-89EE-91560F56CC7D}"),
    QStringLiteral("{6377B20F-05F2-4b5f-8EEC-F980F309DA69}"), QStringLiteral("{DFDD3A5E-9A96-4557-A03B-73E08AC2D2E5}"),
    QStringLiteral("b8e4f843-26a8-4c18-8ebd-b225ca8d5a62"), QStringLiteral("94743bfa-85cb-4f22-a2c8-bc513f8d6b9d"),
    QStringLiteral("648a4b51-ad01-4b46-975f-db7f5ea35158"), QStringLiteral("02d7e7cd-5f30-4ee0-9ac0-cb36c1e1bdd4"),
    QStringLiteral("AP_TOP"), QStringLiteral("AP_LEFT"), QStringLiteral("AP_HEIGHT"), QStringLiteral("AP_WIDTH"),
    QStringLiteral("AP_AL_TOP"), QStringLiteral("AL_LEFT"), QStringLiteral("AL_HEIGHT"), QStringLiteral("AL_WIDTH"),
};

// A function-local static holds the one instance, so instance() creates it on first use and
// Destroy empties the slot for the next instance() to fill anew.
std::unique_ptr<Settings>& slot()
{
    static std::unique_ptr<Settings> instance;
    return instance;
}

// The value of a key among the record's items: keys match without regard to case, the last
// matching item wins, and a matching item without a value ends the search with an empty text.
QString settingValue(const QStringList& items, const QString& key)
{
    const QString upperKey = key.toUpper();
    QString result;
    for (const QString& item : items) {
        // The contains test is only a quick filter; the exact uppercased comparison of the part
        // before the separator decides, so an item "MF TOPX", code 3, "5" passes the filter for
        // "MF TOP" and is still skipped.
        if (!item.toUpper().contains(upperKey))
            continue;
        const QStringList parts = item.split(ValueSeparator);
        if (parts.first().toUpper() != upperKey)
            continue;
        if (parts.size() < 2)
            return QString();
        result = parts.at(1);
    }
    return result;
}

// The path a database path that was never set stands for.
QString orDefaultDbPath(const QString& path)
{
    return path.isEmpty() ? ProgramFolder::Path() + QStringLiteral("/tfdb.mdb") : path;
}

qint32 placementNumber(const QString& value)
{
    // An absent placement reads as 0; otherwise the text must be a whole decimal number: "120"
    // gives 120, while "12a" raises TypeMismatch out of Parse.
    if (value.isEmpty())
        return 0;
    bool ok = false;
    const qint32 number = value.toInt(&ok, 10);
    if (!ok)
        throw AppError(AppError::TypeMismatch, QStringLiteral("Settings"),
                       QStringLiteral("The settings file holds a placement that is not a number: ") + value);
    return number;
}

}

Settings& Settings::instance()
{
    if (!slot())
        slot().reset(new Settings());
    return *slot();
}

void Settings::Destroy()
{
    slot().reset();
}

Settings::Settings()
{
    // The language list is loaded once per instance, so a new program folder takes effect only
    // after Destroy.
    m_languageList.setPath(LanguagePath() + QStringLiteral("/settings"));
    m_languageList.setListName(QStringLiteral("settings"));
    m_languageList.Load();
}

QString Settings::LogFile() const
{
    return ProgramFolder::Path() + QStringLiteral("/korvid.log");
}

QString Settings::DbPath() const
{
    return orDefaultDbPath(m_values.dbPath);
}

void Settings::setDbPath(const QString& path)
{
    m_values.dbPath = path;
    m_changed.dbPath = true;
    WriteSettings();
}

bool Settings::DbPathUnstored() const
{
    // A path changed while this copy holds the file was already written by setDbPath, so only the
    // pairing of a change with another copy's hold leaves it unstored.
    return m_changed.dbPath && SettingsFile::HeldByAnotherCopy();
}

void Settings::setPlacement(enum Placement item, qint32 value)
{
    // The changed mark makes every later write keep this value over what the file held; on disk
    // nothing happens while the file is not open.
    m_values.placements[item] = value;
    m_changed.placements[item] = true;
    WriteSettings();
}

void Settings::setLanguageUsed(const QString& language)
{
    m_values.language = language;
    m_changed.language = true;
    WriteSettings();
}

QString Settings::LanguagePath() const
{
    return ProgramFolder::Path() + QStringLiteral("/lang");
}

QStringList Settings::LanguagesSupported() const
{
    return m_languageList.SectionNames();
}

QString Settings::LanguageFileName(const QString& title) const
{
    // Example: title "FormMain" with extension "lng" gives LanguagePath() + "/FormMain.lng".
    const QString extension = LanguageValue(QStringLiteral("extension"));
    // The extension comes from a file the user can edit: it must not lead out of the folder.
    if (extension.isEmpty() || extension.contains(QLatin1Char('/')) || extension.contains(QLatin1Char('\\'))
        || extension.contains(QLatin1String("..")))
        throw AppError(AppError::InternalError, QStringLiteral("Settings"),
                       QStringLiteral("Invalid language file extension: ") + extension);
    return LanguagePath() + QLatin1Char('/') + title + QLatin1Char('.') + extension;
}

qint16 Settings::LanguageCharset() const
{
    // A charset outside the 16-bit range, or any AppError while reading or converting it, falls
    // back to 1; LanguageLocale raises on both instead.
    try {
        const qint32 charset = Variant(LanguageValue(QStringLiteral("charset"))).toInt();
        if (charset >= -32768 && charset <= 32767)
            return static_cast<qint16>(charset);
    } catch (const AppError&) {
    }
    return 1;
}

qint16 Settings::LanguageLocale() const
{
    const qint32 locale = Variant(LanguageValue(QStringLiteral("locale"))).toInt();
    if (locale < -32768 || locale > 32767)
        throw AppError(AppError::Overflow, QStringLiteral("Settings"), QStringLiteral("Overflow"));
    return static_cast<qint16>(locale);
}

bool Settings::LanguageRtl() const
{
    return Variant(LanguageValue(QStringLiteral("rtl"))).toBool();
}

void Settings::ReadSettings()
{
    const QString text = SettingsFile::Text();
    // An empty record gives Parse nothing to read, so the path is cleared here and DbPath then
    // returns the default path.
    if (text.isEmpty())
        m_values.dbPath.clear();
    m_values = Parse(text, m_values);
    m_stored = m_values;
}

void Settings::ReadStoredAgain()
{
    // A record this copy cannot parse was not written by a copy of the program: this copy's own
    // picture of the file stands.
    try {
        m_stored = Parse(SettingsFile::Text(), m_stored);
    } catch (const AppError&) {
    }
}

Settings::Values Settings::Parse(const QString& text, Values values) const
{
    if (text.isEmpty())
        return values;
    const QStringList items = text.split(ItemSeparator);
    const QString version = settingValue(items, VersionKey);
    // Version 0 has no key for the path: the whole second item is the path, and nothing else is
    // read.
    if (version == QLatin1String("0")) {
        if (items.size() < 2)
            throw AppError(AppError::SubscriptOutOfRange, QStringLiteral("Settings"),
                           QStringLiteral("The settings record of version 0 has no database path"));
        values.dbPath = items.at(1);
        return values;
    }
    // A missing or unknown version leaves every value as it was.
    if (version != QLatin1String("1") && version != QLatin1String("2"))
        return values;

    // Every placement is parsed before any is kept, so that a bad record changes nothing.
    std::array<qint32, PlacementCount> placements{};
    for (int item = 0; item < PlacementCount; ++item)
        placements[item] = placementNumber(settingValue(items, PlacementKeys[item]));
    values.dbPath = settingValue(items, DbPathKey);
    values.placements = placements;
    // Version 1 leaves the language as it was.
    if (version == QLatin1String("2")) {
        const QString language = settingValue(items, LanguageKey);
        values.language = LanguageExists(language) ? language : QStringLiteral("English");
    }
    return values;
}

bool Settings::LanguageExists(const QString& name) const
{
    try {
        m_languageList.Section(name);
        return true;
    } catch (const AppError&) {
        return false;
    }
}

QString Settings::LanguageValue(const QString& key) const
{
    return m_languageList.Section(m_values.language).Value(key);
}

QString Settings::ComposeRecord(const QString& dbPath, const std::array<qint32, PlacementCount>& placements,
                               const QString& language)
{
    QStringList items;
    // Each write yields version 2 holding every key, so the next Parse reads everything back; item
    // order does not matter to settingValue, which searches all items.
    items << VersionKey + ValueSeparator + QStringLiteral("2");
    items << DbPathKey + ValueSeparator + dbPath;
    for (int item = 0; item < PlacementCount; ++item)
        items << PlacementKeys[item] + ValueSeparator + QString::number(placements[item]);
    items << LanguageKey + ValueSeparator + language;
    return items.join(ItemSeparator);
}

void Settings::WriteSettings() const
{
    // Example: this copy moved the main window while another copy stored the language "French".
    // ReadStoredAgain puts "French" into m_stored, and this write keeps it beside the new MfTop.
    const auto pick = [](bool changed, const auto& here, const auto& stored) { return changed ? here : stored; };
    std::array<qint32, PlacementCount> placements{};
    for (int item = 0; item < PlacementCount; ++item)
        placements[item] = pick(m_changed.placements[item], m_values.placements[item], m_stored.placements[item]);
    // A path that was never set is written as the default path, as DbPath reads it.
    SettingsFile::Write(ComposeRecord(orDefaultDbPath(pick(m_changed.dbPath, m_values.dbPath, m_stored.dbPath)),
                                      placements, pick(m_changed.language, m_values.language, m_stored.language)));
}
