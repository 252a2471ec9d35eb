#pragma once

#include <QProxyStyle>

// The program's style: the system's own, except for a caption whose underlined letter joins the
// letters beside it, as an Arabic letter does. Qt draws such a letter apart from its word to
// underline it, which breaks the word into shapes that read as other letters; here the word is
// drawn whole, and the line under the place its letter takes in it.
class JoinedMnemonicStyle : public QProxyStyle {
public:
    // Makes it the application's style, once.
    static void Install();

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
