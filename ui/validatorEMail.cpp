#include "validatorEMail.h"

validatorEMail::validatorEMail(QObject* parent) : TextBoxValidator(parent) {}

bool validatorEMail::Validate() const
{
    if (m_lastAcceptedText.isEmpty())
        return true;
    const qsizetype at = m_lastAcceptedText.indexOf(QLatin1Char('@'));
    if (at <= 0 || at == m_lastAcceptedText.size() - 1)
        return false;
    return m_lastAcceptedText.indexOf(QLatin1Char('@'), at + 1) < 0;
}

void validatorEMail::ControlSet()
{
    m_lastAcceptedText = m_textBox.text();
}

void validatorEMail::Change()
{
    // Only the user's edits are taken back: an address loaded from a record is kept whole, so the
    // box never goes on showing the previous record's address.
    if (m_textBox.text().size() > MaxLen() && m_textBox.isModified()) {
        m_textBox.setText(m_lastAcceptedText);
        m_textBox.moveCaretToEnd();
    }
    m_lastAcceptedText = m_textBox.text();
}

void validatorEMail::Leave()
{
    ShowVerdict(Validate(), QStringLiteral("Email is valid"), QStringLiteral("Invalid email format"));
}
