#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// A modal box for one free note; the opener sets the caption and the text and reads them back.
class FormDescription : public QDialog {
    Q_OBJECT

public:
    static const QString Placeholder;

    explicit FormDescription(QWidget* owner = nullptr);

    // True when the window was left with OK while the box held more than the placeholder.
    bool OK() const { return m_ok; }
    QPlainTextEdit* txtDesc() const { return m_desc; }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* m_desc;
    QPushButton* btnSelect;
    QPushButton* btnCancel;
    bool m_ok = false;
};
