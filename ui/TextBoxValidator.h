#pragma once

#include "TextBox.h"

#include <QObject>

// What the three text-box validators share: the watched box, its length limit, select-all when
// the box is entered, and the rule of each validator run on every change and when the box is left.
class TextBoxValidator : public QObject {
    Q_OBJECT

public:
    explicit TextBoxValidator(QObject* parent = nullptr);

    const TextBox& Control() const { return m_textBox; }
    void setControl(TextBox box);
    qint32 MaxLen() const { return m_maxLen; }
    void setMaxLen(qint32 maxLen) { m_maxLen = maxLen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    virtual void ControlSet() {}
    // Run after every change of the text; cuts a longer text to its first MaxLen characters.
    virtual void Change();
    virtual void Leave() = 0;

    // The text without the blanks at either end; other white space is kept.
    static QString TrimBlanks(const QString& text);
    // Colours the box white with the valid tip, or beeps and colours it light red with the other.
    void ShowVerdict(bool valid, const QString& validTip, const QString& invalidTip);

    TextBox m_textBox;

private:
    qint32 m_maxLen = 0;
};
