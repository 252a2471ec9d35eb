/*
 * When the box is left, cuts the text to its limit and trims blanks. An empty box is filled with
 * zero at two decimals in the default locale. The text is written back, and the box shows whether
 * NumberText can read it.
 */
#include "ValidatorTextBoxNum.h"

#include "AppError.h"
#include "NumberText.h"

#include <QLocale>

ValidatorTextBoxNum::ValidatorTextBoxNum(QObject* parent) : TextBoxValidator(parent) {}

void ValidatorTextBoxNum::RaiseInvalidNumber(const QString& source, const QString& boxName)
{
    throw AppError(AppError::UserMessage, source, QStringLiteral("Invalid numeric format - ") + boxName);
}

void ValidatorTextBoxNum::Leave()
{
    Change();
    const QLocale locale;
    QString text = TrimBlanks(m_textBox.text());
    if (text.isEmpty())
        text = locale.toString(0.0, 'f', 2);
    m_textBox.setText(text);
    ShowVerdict(NumberText::Read(locale, text).has_value(), QStringLiteral("Value is valid"), QStringLiteral("Invalid numeric format"));
}
