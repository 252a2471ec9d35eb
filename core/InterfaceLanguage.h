#pragma once

#include <QLocale>

// What Qt itself shows in the chosen interface language: the standard buttons of message boxes
// and the names in the date pickers' calendars. The program's own texts come from its language
// files; these come from Qt's translations, as the system installs them.
namespace InterfaceLanguage {

// Qt's language for the interface language: the language list names languages as Qt does
// ("Arabic"), and its file extensions are the languages' three-letter codes ("ara"). AnyLanguage
// for none, for a language the list lacks, and when neither names one Qt knows.
QLocale::Language Language();
// The locale the date pickers' calendars name their months and weekdays in: the system's own when
// it speaks the interface language (so its country's first weekday stays), else the language's
// usual one; the system's when the language is none Qt knows.
QLocale CalendarLocale();
// Loads Qt's own translations for the interface language, in place of those loaded before; a
// language without them keeps Qt's English texts, silently.
void InstallTranslations();
// Drops the translations InstallTranslations loaded.
void RemoveTranslations();

}
