#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <functional>

// A text box of one line (QLineEdit) or of several lines (QPlainTextEdit), seen through the few
// operations the validators and the key forwarding need of either.
class TextBox {
public:
    TextBox() = default;
    TextBox(QLineEdit* box);
    TextBox(QPlainTextEdit* box);

    QWidget* widget() const;
    QString text() const;
    // Replaces the text when it differs; the caret keeps its place as far as the new text reaches.
    void setText(const QString& text);
    void selectAll();
    void moveCaretToEnd();
    // True when the user edited the text since it was last set from code.
    bool isModified() const;
    // Calls the slot after every change of the text, by the user or from code, reporting what it raises.
    void onChange(QObject* context, const std::function<void()>& slot) const;

private:
    QPointer<QLineEdit> m_lineEdit;
    QPointer<QPlainTextEdit> m_plainTextEdit;
};
