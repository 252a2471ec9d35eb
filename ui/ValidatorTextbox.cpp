/*
 * When the box is left, cuts the text to its limit and, unless CapitalOff is set, capitalises the
 * trimmed text as a whole or, with NameOn, word by word. WatchAsTyped makes the box the
 * validator's parent.
 */
#include "ValidatorTextbox.h"

#include <QStringList>

ValidatorTextbox::ValidatorTextbox(QObject* parent) : TextBoxValidator(parent) {}

ValidatorTextbox* ValidatorTextbox::WatchAsTyped(QLineEdit* box, qint32 maxLen)
{
    auto* validator = new ValidatorTextbox(box);
    validator->CapitalOff = true;
    validator->setMaxLen(maxLen);
    validator->setControl(box);
    return validator;
}

QString ValidatorTextbox::Capitalise(const QString& text)
{
    const QString trimmed = TrimBlanks(text);
    return trimmed.left(1).toUpper() + trimmed.mid(1).toLower();
}

void ValidatorTextbox::Leave()
{
    Change();
    if (CapitalOff)
        return;
    if (!NameOn) {
        m_textBox.setText(Capitalise(m_textBox.text()));
        return;
    }
    // Splitting on spaces and skipping empty pieces also collapses runs of spaces: " anna  maria "
    // gives "Anna Maria".
    QStringList words = TrimBlanks(m_textBox.text()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& word : words)
        word = Capitalise(word);
    m_textBox.setText(words.join(QLatin1Char(' ')));
}
