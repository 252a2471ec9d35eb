#include "MnemonicCaption.h"

namespace {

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

// The letter beside the one at `at`, one way or the other, past the marks over it (vowel signs).
QChar neighbour(const QString& text, qsizetype at, int step)
{
    for (qsizetype next = at + step; next >= 0 && next < text.size(); next += step) {
        if (text[next].joiningType() != QChar::Joining_Transparent)
            return text[next];
    }
    return {};
}

}

MnemonicCaption::MnemonicCaption(const QString& caption)
{
    m_withoutMark.reserve(caption.size());
    m_shown.reserve(caption.size());
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] != QLatin1Char('&')) {
            m_withoutMark += caption[at];
            m_shown += caption[at];
        } else if (at + 1 == caption.size()) {
            // Qt shows no "&" that ends a caption.
            m_withoutMark += caption[at];
        } else if (caption[at + 1] == QLatin1Char('&')) {
            m_withoutMark += QLatin1String("&&");
            m_shown += QLatin1Char('&');
            ++at;
        } else if (m_letter < 0) {
            m_letter = m_shown.size();
        }
        // Only the first marked letter is underlined here; a later "&" is dropped, as Qt drops it.
    }
    if (m_letter < 0)
        return;
    const QChar letter = m_shown[m_letter];
    m_joined = (joinsAfter(neighbour(m_shown, m_letter, -1)) && joinsBefore(letter))
        || (joinsAfter(letter) && joinsBefore(neighbour(m_shown, m_letter, 1)));
}
