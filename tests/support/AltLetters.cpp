#include "AltLetters.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <functional>
#include <utility>

namespace {

// The letters the keys of the standard Arabic keyboard type without Shift, each with the Latin
// letter the same key types on the US keyboard beside it.
constexpr std::pair<char16_t, char> ArabicKeys[] = {
    {u'ذ', '`'}, {u'ض', 'Q'}, {u'ص', 'W'}, {u'ث', 'E'}, {u'ق', 'R'}, {u'ف', 'T'}, {u'غ', 'Y'}, {u'ع', 'U'},
    {u'ه', 'I'}, {u'خ', 'O'}, {u'ح', 'P'}, {u'ج', '['}, {u'د', ']'}, {u'ش', 'A'}, {u'س', 'S'}, {u'ي', 'D'},
    {u'ب', 'F'}, {u'ل', 'G'}, {u'ا', 'H'}, {u'ت', 'J'}, {u'ن', 'K'}, {u'م', 'L'}, {u'ك', ';'}, {u'ط', '\''},
    {u'ئ', 'Z'}, {u'ء', 'X'}, {u'ؤ', 'C'}, {u'ر', 'V'}, {u'ى', 'N'}, {u'ة', 'M'}, {u'و', ','}, {u'ز', '.'},
    {u'ظ', '/'}};

// The text's underlined letter as Qt reads it, upper case; null without one.
QChar letterOf(const QString& text)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? QChar() : QChar(static_cast<char16_t>(mnemonic[0].key()));
}

// The key the letter is typed on, named by its Latin letter; null for an Arabic letter that needs Shift.
QChar keyOf(QChar letter)
{
    if (letter.script() != QChar::Script_Arabic)
        return letter;
    for (const auto& [arabic, latin] : ArabicKeys) {
        if (letter == QChar(arabic))
            return QLatin1Char(latin);
    }
    return {};
}

// The control's name; one without a name is named by its kind and its place among its kind beside it.
QString nameOf(const QObject* control)
{
    if (!control->objectName().isEmpty())
        return control->objectName();
    const QString kind = QString::fromLatin1(control->metaObject()->className());
    if (!control->parent())
        return kind;
    int place = 0;
    for (const QObject* beside : control->parent()->children()) {
        if (beside == control)
            break;
        if (beside->metaObject() == control->metaObject())
            ++place;
    }
    return kind + QLatin1Char('#') + QString::number(place);
}

// One text that may carry a letter, and the control that takes it: a tab is named by its bar and
// place, as it has no name of its own.
struct Caption {
    QString text;
    QString control;

    QString named() const { return QStringLiteral("«%1» (%2)").arg(text, control); }
};

// The captions of the window's controls shown now that take a letter with Alt.
QList<Caption> shownCaptions(QWidget* window)
{
    QList<Caption> captions;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window || !control->isVisible())
            continue;
        if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
            captions.append({button->text(), nameOf(button)});
        } else if (const auto* label = qobject_cast<QLabel*>(control)) {
            // A label takes its letter for its buddy, the buddy shown or not, enabled or not.
            if (label->buddy())
                captions.append({label->text(), nameOf(label)});
        } else if (const auto* group = qobject_cast<QGroupBox*>(control)) {
            captions.append({group->title(), nameOf(group)});
        } else if (const auto* tabs = qobject_cast<QTabBar*>(control)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->isTabVisible(tab))
                    captions.append({tabs->tabText(tab), nameOf(tabs) + QStringLiteral(" tab ") + QString::number(tab)});
            }
        } else if (const auto* bar = qobject_cast<QMenuBar*>(control)) {
            for (const QAction* title : bar->actions()) {
                if (title->isVisible())
                    captions.append({title->text(), nameOf(title)});
            }
        }
    }
    return captions;
}

// Calls `look` with the window as it shows now and again with each page of its tabs in front,
// naming the state; leaves each tab bar as it found it.
void inEveryState(QWidget* window, const std::function<void(const QString& state)>& look)
{
    look(QStringLiteral("as it opens"));
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (!tabs->isVisible() || tabs->window() != window)
            continue;
        const int front = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (!tabs->isTabVisible(page) || !tabs->isTabEnabled(page))
                continue;
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            look(QStringLiteral("with the tab «%1» in front").arg(tabs->tabText(page)));
        }
        tabs->setCurrentIndex(front);
        QCoreApplication::processEvents();
    }
}

// Whether the menu lists the titles a menu bar has no room to show: the titles keep their letters
// on the bar itself.
bool overflowOfABar(const QMenu* menu)
{
    const auto* bar = qobject_cast<const QMenuBar*>(menu->parentWidget());
    if (!bar)
        return false;
    for (const QAction* title : bar->actions()) {
        if (title->menu() == menu)
            return false;
    }
    return true;
}

// The window's menus, each dropping down as a window of its own.
QList<const QMenu*> menusOf(const QWidget* window)
{
    QList<const QMenu*> menus;
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        if (overflowOfABar(menu))
            continue;
        const QWidget* holder = menu->parentWidget();
        while (qobject_cast<const QMenu*>(holder))
            holder = holder->parentWidget();
        if (holder && holder->window() == window)
            menus << menu;
    }
    return menus;
}

QList<Caption> itemsOf(const QMenu* menu)
{
    QList<Caption> items;
    for (const QAction* item : menu->actions()) {
        if (item->isVisible() && !item->isSeparator())
            items.append({item->text(), nameOf(item)});
    }
    return items;
}

QString menuName(const QMenu* menu)
{
    return menu->title().isEmpty() ? nameOf(menu) : QStringLiteral("«%1»").arg(menu->title());
}

// The clashes among captions taking one key (or letter), each given once.
void reportClashes(const QMap<QChar, QStringList>& takers, const QString& where, const QString& what,
                   QStringList& reported, QStringList& faults)
{
    for (auto key = takers.cbegin(); key != takers.cend(); ++key) {
        const QString clash = QStringLiteral("the %1 %2 is taken by %3").arg(what, QString(key.key()), key->join(QStringLiteral(", ")));
        if (key->size() > 1 && !reported.contains(clash)) {
            reported << clash;
            faults << where + QStringLiteral(": ") + clash;
        }
    }
}

}

namespace AltLetters {

QStringList Clashes(QWidget* window)
{
    QStringList faults;
    QStringList reported;
    inEveryState(window, [&](const QString& state) {
        QMap<QChar, QStringList> keys;
        for (const Caption& caption : shownCaptions(window)) {
            const QChar letter = letterOf(caption.text);
            if (letter.isNull())
                continue;
            if (const QChar key = keyOf(letter); !key.isNull())
                keys[key] << caption.named();
            else
                faults << QStringLiteral("%1: the Arabic keyboard types «%2» only with Shift").arg(caption.named(), QString(letter));
        }
        reportClashes(keys, state, QStringLiteral("key"), reported, faults);
    });
    for (const QMenu* menu : menusOf(window)) {
        QMap<QChar, QStringList> letters;
        for (const Caption& item : itemsOf(menu)) {
            if (const QChar letter = letterOf(item.text); !letter.isNull())
                letters[letter] << item.named();
        }
        reportClashes(letters, QStringLiteral("menu ") + menuName(menu), QStringLiteral("letter"), reported, faults);
    }
    faults.removeDuplicates();
    return faults;
}

QStringList Lettered(QWidget* window)
{
    QStringList controls;
    inEveryState(window, [&](const QString&) {
        for (const Caption& caption : shownCaptions(window)) {
            if (!letterOf(caption.text).isNull())
                controls << caption.control;
        }
    });
    for (const QMenu* menu : menusOf(window)) {
        for (const Caption& item : itemsOf(menu)) {
            if (!letterOf(item.text).isNull())
                controls << nameOf(menu) + QStringLiteral(": ") + item.control;
        }
    }
    controls.removeDuplicates();
    controls.sort();
    return controls;
}

}
