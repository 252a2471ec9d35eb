#include "ValidatorTextBoxNum.h"

#include <QLocale>

ValidatorTextBoxNum::ValidatorTextBoxNum(QObject* parent) : TextBoxValidator(parent) {}

void ValidatorTextBoxNum::Leave()
{
    Change();
    const QLocale locale;
    QString text = TrimBlanks(m_textBox.text());
    if (text.isEmpty())
        text = locale.toString(0.0, 'f', 2);
    m_textBox.setText(text);
    bool isNumber = false;
    locale.toDouble(text, &isNumber);
    ShowVerdict(isNumber, QStringLiteral("Value is valid"), QStringLiteral("Invalid numeric format"));
}
