/*
 * Puts either a single-line or a plain multi-line edit behind one interface. Callers can read and
 * set text, select, move the caret, check for modification and listen for changes without knowing
 * which box they hold. Each method acts on whichever box was given and does nothing when there is
 * none.
 */
#include "TextBox.h"

#include "HandledConnection.h"

#include <QTextCursor>
#include <algorithm>

TextBox::TextBox(QLineEdit* box) : m_lineEdit(box) {}

TextBox::TextBox(QPlainTextEdit* box) : m_plainTextEdit(box) {}

QWidget* TextBox::widget() const
{
    if (m_lineEdit)
        return m_lineEdit;
    return m_plainTextEdit;
}

QString TextBox::text() const
{
    if (m_lineEdit)
        return m_lineEdit->text();
    if (m_plainTextEdit)
        return m_plainTextEdit->toPlainText();
    // With neither box the text is empty.
    return QString();
}

void TextBox::setText(const QString& text)
{
    // Equal text returns at once, so no change signal fires and the caret stays where it is.
    if (text == this->text())
        return;
    if (m_lineEdit) {
        const int caret = m_lineEdit->cursorPosition();
        m_lineEdit->setText(text);
        // The caret keeps its place, clamped to the new length: at 8 before a five-character text,
        // it lands at 5.
        m_lineEdit->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
    } else if (m_plainTextEdit) {
        const int caret = m_plainTextEdit->textCursor().position();
        m_plainTextEdit->setPlainText(text);
        QTextCursor cursor = m_plainTextEdit->textCursor();
        cursor.setPosition(std::min(caret, static_cast<int>(text.size())));
        m_plainTextEdit->setTextCursor(cursor);
    }
}

void TextBox::selectAll()
{
    if (m_lineEdit)
        m_lineEdit->selectAll();
    else if (m_plainTextEdit)
        m_plainTextEdit->selectAll();
}

void TextBox::moveCaretToEnd()
{
    if (m_lineEdit)
        m_lineEdit->end(false);
    else if (m_plainTextEdit)
        m_plainTextEdit->moveCursor(QTextCursor::End);
}

bool TextBox::isModified() const
{
    if (m_lineEdit)
        return m_lineEdit->isModified();
    if (m_plainTextEdit)
        return m_plainTextEdit->document()->isModified();
    return false;
}

// Nothing is connected when neither box is held.
void TextBox::onChange(QObject* context, const std::function<void()>& slot) const
{
    if (m_lineEdit)
        ConnectHandled(m_lineEdit.data(), &QLineEdit::textChanged, context, slot);
    else if (m_plainTextEdit)
        ConnectHandled(m_plainTextEdit.data(), &QPlainTextEdit::textChanged, context, slot);
}
