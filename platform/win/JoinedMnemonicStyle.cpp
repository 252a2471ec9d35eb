#include "JoinedMnemonicStyle.h"

#include <QApplication>
#include <QStyleOptionMenuItem>

namespace {

// The line a font draws under the letter before it, a mark that leaves the letter joined.
constexpr char16_t CombiningLowLine = 0x0332;

bool joinsAfter(QChar letter)
{
    const QChar::JoiningType type = letter.joiningType();
    return type == QChar::Joining_Dual || type == QChar::Joining_Left || type == QChar::Joining_Causing;
}

bool joinsBefore(QChar letter)
{
    const QChar::JoiningType type = letter.joiningType();
    return type == QChar::Joining_Dual || type == QChar::Joining_Right || type == QChar::Joining_Causing;
}

// The place of the "&" that marks the caption's underlined letter, or -1; "&&" is an "&" shown.
qsizetype markOf(const QString& caption)
{
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != QLatin1Char('&'))
            continue;
        if (caption[at + 1] != QLatin1Char('&'))
            return at;
        ++at;
    }
    return -1;
}

// The letter beside the one at `at`, one way or the other, past the marks over it (vowel signs).
QChar neighbour(const QString& caption, qsizetype at, int step)
{
    for (qsizetype next = at + step; next >= 0 && next < caption.size(); next += step) {
        if (caption[next].joiningType() != QChar::Joining_Transparent)
            return caption[next];
    }
    return {};
}

}

void JoinedMnemonicStyle::Install()
{
    if (!dynamic_cast<JoinedMnemonicStyle*>(QApplication::style()))
        QApplication::setStyle(new JoinedMnemonicStyle());
}

QString JoinedMnemonicStyle::JoinedCaption(const QString& caption)
{
    const qsizetype mark = markOf(caption);
    if (mark < 0)
        return caption;
    const qsizetype at = mark + 1;
    const QChar letter = caption[at];
    const QChar before = neighbour(caption, at, -1);
    const QChar after = neighbour(caption, at, 1);
    const bool joined = (joinsAfter(before) && joinsBefore(letter)) || (joinsAfter(letter) && joinsBefore(after));
    if (!joined)
        return caption;
    return caption.left(mark) + letter + QChar(CombiningLowLine) + caption.mid(at + 1);
}

void JoinedMnemonicStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                       bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    const bool underlined = (flags & Qt::TextShowMnemonic) && !(flags & Qt::TextHideMnemonic);
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, underlined ? JoinedCaption(text) : text, textRole);
}

void JoinedMnemonicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    // A menu item's text is drawn by the style itself, not through drawItemText.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item || !proxy()->styleHint(SH_UnderlineShortcut, option, widget)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionMenuItem joined(*item);
    joined.text = JoinedCaption(item->text);
    QProxyStyle::drawControl(element, &joined, painter, widget);
}
