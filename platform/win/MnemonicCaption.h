#pragma once

#include <QString>

// A caption as written for a control, "&" before its underlined letter and "&&" for an "&" shown, read
// for what the user sees: the text, the underlined letter in it, and whether that letter joins the
// letters beside it, as an Arabic letter does.
class MnemonicCaption {
public:
    explicit MnemonicCaption(const QString& caption);

    // Whether the caption has an underlined letter that joins a neighbour: Qt would draw it apart
    // from its word to underline it.
    bool joined() const { return m_joined; }
    // The caption as written, less the "&" of its underlined letter: drawn as a caption, it shows
    // the same words with no letter underlined.
    const QString& withoutMark() const { return m_withoutMark; }
    // The text the user sees, and the place of the underlined letter in it (-1 for none).
    const QString& shown() const { return m_shown; }
    qsizetype letter() const { return m_letter; }

private:
    QString m_withoutMark;
    QString m_shown;
    qsizetype m_letter = -1;
    bool m_joined = false;
};
