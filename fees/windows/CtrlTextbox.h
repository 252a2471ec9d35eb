#pragma once

#include <QColor>
#include <QObject>

class QLineEdit;

// Watches one text box: leaving it for another control with text that does not convert to the
// box's kind of value beeps and turns the box red; entering it again brings back its colour and
// selects its text.
class CtrlTextbox : public QObject {
    Q_OBJECT
public:
    enum DataKind { Date = 0, Real = 1, Integer = 2, Long = 3 };

    explicit CtrlTextbox(QObject* parent = nullptr) : QObject(parent) {}
    void Init(QLineEdit* ctrl, DataKind dt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool textConverts() const;
    void setBackColor(const QColor& color);

    QLineEdit* m_Control = nullptr;
    QColor m_BackColor;
    DataKind m_DataKind = Date;
    // The focus came to the box and has not gone to another control since.
    bool m_Entered = false;
};
