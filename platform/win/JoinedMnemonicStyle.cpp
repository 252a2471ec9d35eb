/*
 * Draws a caption whose underlined letter joins its neighbours as one joined word, with the line
 * under that letter drawn by the program itself. The style first gets the runs DrawnTexts::Of
 * reports for drawing the caption without its mark, each with its baseline, width and brush. It
 * then draws that caption for real and hands the runs to LetterUnderline. Every other text and
 * control goes to the proxied style unchanged.
 */
#include "JoinedMnemonicStyle.h"

#include "DrawnTexts.h"
#include "LetterUnderline.h"
#include "MnemonicCaption.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionMenuItem>

void JoinedMnemonicStyle::Install()
{
    // Installing twice keeps the style already set rather than setting a second instance.
    if (!dynamic_cast<JoinedMnemonicStyle*>(QApplication::style()))
        QApplication::setStyle(new JoinedMnemonicStyle());
}

void JoinedMnemonicStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                       bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    // With the mnemonic hidden or not asked for, the caption is read as empty, so joined() is
    // false and the text is drawn as given.
    const bool underlined = (flags & Qt::TextShowMnemonic) && !(flags & Qt::TextHideMnemonic);
    // Most texts drawn carry no underlined letter: they are drawn without being read.
    const MnemonicCaption caption(underlined ? text : QString());
    if (!caption.joined()) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    // Drawing withoutMark() lets the style draw the word whole, with no letter cut out to
    // underline.
    const auto draw = [&](QPainter& on) {
        QProxyStyle::drawItemText(&on, rect, flags, palette, enabled, caption.withoutMark(), textRole);
    };
    // The runs are taken before the real drawing, and the line is drawn last so that it lies over
    // the text.
    const std::vector<DrawnTexts::Run> drawn = DrawnTexts::Of(*painter, draw);
    draw(*painter);
    // The flags and the rectangle's width let the letter's place be laid out with the same
    // wrapping and reading direction as the drawn caption.
    LetterUnderline::Draw(*painter, caption, drawn, flags, rect.width());
}

void JoinedMnemonicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    // A menu item's text is drawn by the style itself, not through drawItemText.
    const auto* item = element == CE_MenuItem ? qstyleoption_cast<const QStyleOptionMenuItem*>(option) : nullptr;
    // Only the text before a tab is the caption; what follows it is the shortcut, which carries no
    // underlined letter.
    const MnemonicCaption caption(item ? item->text.section(QLatin1Char('\t'), 0, 0) : QString());
    // When the style's hint says not to underline shortcuts, the item is drawn as given.
    if (!caption.joined() || !proxy()->styleHint(SH_UnderlineShortcut, option, widget)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionMenuItem plain(*item);
    const qsizetype tab = item->text.indexOf(QLatin1Char('\t'));
    plain.text = caption.withoutMark();
    // Where the caption stands is measured without the shortcut beside it, which is drawn apart.
    const std::vector<DrawnTexts::Run> drawn = DrawnTexts::Of(*painter, [&](QPainter& on) {
        QProxyStyle::drawControl(element, &plain, &on, widget);
    });
    // The shortcut is put back only after measuring, so the real drawing still shows it.
    if (tab >= 0)
        plain.text += item->text.mid(tab);
    QProxyStyle::drawControl(element, &plain, painter, widget);
    // With no flags or width, the caption is laid out on one unwrapped line, in the direction of
    // the drawn run.
    LetterUnderline::Draw(*painter, caption, drawn);
}
