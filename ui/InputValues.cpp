/*
 * Takes a snapshot of the values a window's inputs hold and later restores just the ones the user
 * changed. Of walks every descendant widget, keeps each one valueOf recognizes, and pairs it with
 * its value under a guarded pointer. PutBackChangedSince compares this snapshot with one taken
 * when the record was shown and writes back only the values that differ.
 */
#include "InputValues.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

namespace {

// The value an input holds; invalid for a widget that is no input, or is part of another one
// (the text box inside a date box or a list box).
QVariant valueOf(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        const QWidget* owner = line->parentWidget();
        // A line edit owned by a spin box (a date box is one) or by a combo box is skipped, so the
        // inner text box is never read as an input of its own.
        if (qobject_cast<const QAbstractSpinBox*>(owner) || qobject_cast<const QComboBox*>(owner))
            return {};
        return line->text();
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
        return text->toPlainText();
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        return check->isChecked();
    if (auto* date = qobject_cast<QDateEdit*>(widget))
        return date->date();
    return {};
}

void putBack(QWidget* widget, const QVariant& value)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->setText(value.toString());
    else if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
        text->setPlainText(value.toString());
    else if (auto* check = qobject_cast<QCheckBox*>(widget))
        check->setChecked(value.toBool());
    else if (auto* date = qobject_cast<QDateEdit*>(widget))
        date->setDate(value.toDate());
}

}

InputValues InputValues::Of(const QWidget* window)
{
    InputValues values;
    // findChildren searches all descendants, not just direct children, so inputs inside group
    // boxes and tabs count as well.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QVariant value = valueOf(widget);
        if (value.isValid())
            values.m_values.emplace_back(widget, value);
    }
    return values;
}

void InputValues::PutBackChangedSince(const InputValues& shown) const
{
    for (const auto& [widget, value] : m_values) {
        const auto before = std::find_if(shown.m_values.begin(), shown.m_values.end(),
                                         [&](const auto& held) { return held.first == widget; });
        // A box deleted since the snapshot reads as null and is skipped, as is a box the shown
        // snapshot lacks; if shown held "Ann" and this holds "Anne", "Anne" is written back.
        if (widget && before != shown.m_values.end() && before->second != value)
            putBack(widget, value);
    }
}
