/*
 * Ties a validator to one text box and turns the box's events into the validator's steps.
 * setControl moves the event filter and the change connection from any earlier box to the new one.
 * After that, every text change runs Change, and a focus change that
 * FocusChange::IsBetweenControls accepts either selects all (entering) or runs the subclass's
 * Leave under the error manager (leaving). ShowVerdict is how a Leave reports its result.
 */
#include "TextBoxValidator.h"

#include "Beep.h"
#include "ErrorManager.h"
#include "FocusChange.h"

#include <QColor>
#include <QFocusEvent>
#include <QPalette>

TextBoxValidator::TextBoxValidator(QObject* parent) : QObject(parent) {}

void TextBoxValidator::setControl(TextBox box)
{
    // The old box is detached first, so that it no longer runs Change or Leave for this validator
    // after the swap.
    if (QWidget* previous = m_textBox.widget()) {
        previous->removeEventFilter(this);
        previous->disconnect(this);
    }
    m_textBox = box;
    QWidget* widget = m_textBox.widget();
    if (!widget)
        return;
    widget->installEventFilter(this);
    m_textBox.onChange(this, [this] { Change(); });
    // ControlSet runs only once the new box is filtered and connected.
    ControlSet();
}

bool TextBoxValidator::eventFilter(QObject* watched, QEvent* event)
{
    const bool isFocusChange = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (watched == m_textBox.widget() && isFocusChange &&
        FocusChange::IsBetweenControls(*static_cast<QFocusEvent*>(event))) {
        if (event->type() == QEvent::FocusIn)
            m_textBox.selectAll();
        else
            ErrorManager::instance().HandleErrorsOf([this] { Leave(); });
    }
    // The event is passed on, never swallowed, so the box still handles its own focus change.
    return QObject::eventFilter(watched, event);
}

void TextBoxValidator::Change()
{
    const QString text = m_textBox.text();
    // setText raises a further change; that run finds the text within the limit and changes
    // nothing.
    if (text.size() > m_maxLen)
        m_textBox.setText(text.left(m_maxLen));
}

QString TextBoxValidator::TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only the space character counts as a blank; an all-blank text gives empty, since first meets
    // last.
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

void TextBoxValidator::ShowVerdict(bool valid, const QString& validTip, const QString& invalidTip)
{
    QWidget* widget = m_textBox.widget();
    if (!valid)
        Beep::Sound();
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, valid ? QColor(255, 255, 255) : QColor(255, 192, 192));
    widget->setPalette(palette);
    widget->setToolTip(valid ? validTip : invalidTip);
}
