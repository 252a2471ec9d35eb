#include "InterfaceLanguage.h"

#include "AppError.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMetaEnum>
#include <QPointer>
#include <QTranslator>

namespace {

// Qt's catalogue also carries the reading direction of its language, and installing it would turn
// every window of the program. The program turns the windows that have a language file itself;
// the dialogs and message boxes whose texts stay English keep reading from left to right.
class PlatformTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        if (qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
            return QString();
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

QPointer<QTranslator>& installed()
{
    static QPointer<QTranslator> translator;
    return translator;
}

QLocale::Language byName(const QString& name)
{
    bool known = false;
    const int value = QMetaEnum::fromType<QLocale::Language>().keyToValue(name.toLatin1().constData(), &known);
    return known ? static_cast<QLocale::Language>(value) : QLocale::AnyLanguage;
}

}

namespace InterfaceLanguage {

QLocale::Language Language()
{
    try {
        const Settings& settings = Settings::instance();
        if (settings.LanguageUsed().isEmpty())
            return QLocale::AnyLanguage;
        // Raises for a language the list lacks, which has no texts of its own either.
        const QString extension = QFileInfo(settings.LanguageFileName(QString())).suffix();
        if (const QLocale::Language named = byName(settings.LanguageUsed()); named != QLocale::AnyLanguage)
            return named;
        return QLocale::codeToLanguage(extension, QLocale::ISO639Part2 | QLocale::ISO639Part3);
    } catch (const AppError&) {
        return QLocale::AnyLanguage;
    }
}

QLocale CalendarLocale()
{
    const QLocale system;
    const QLocale::Language language = Language();
    // A system without a locale of its own names everything in English.
    const QLocale::Language spoken = system.language() == QLocale::C ? QLocale::English : system.language();
    if (language == QLocale::AnyLanguage || language == spoken)
        return system;
    return QLocale(language);
}

void InstallTranslations()
{
    RemoveTranslations();
    const QLocale::Language language = Language();
    if (language == QLocale::AnyLanguage || !QCoreApplication::instance())
        return;
    // Owned by the application, so that it outlives every window that shows its texts.
    auto* translator = new PlatformTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    installed() = translator;
}

void RemoveTranslations()
{
    if (!installed())
        return;
    QCoreApplication::removeTranslator(installed());
    delete installed().data();
}

}
