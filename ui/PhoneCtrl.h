#pragma once

#include <QLineEdit>
#include <QString>

class QKeyEvent;
#include <QWidget>

// The digits box: a one-line box that holds digits only, for telephone and fax numbers, the
// employee number, a journal mark and a year. A digit of any script is taken and kept as the Latin
// digit it stands for. Other typed characters never reach the box, and any change that leaves
// something else in it, or makes it longer than MaxLength, is taken back; both are heard as a beep.
// A text set from code is kept whole even when it is longer than MaxLength.
class PhoneCtrl : public QWidget {
    Q_OBJECT

public:
    explicit PhoneCtrl(QWidget* parent = nullptr);

    qint32 MaxLength() const { return m_maxLength; }
    void setMaxLength(qint32 maxLength) { m_maxLength = maxLength; }
    // The accepted digits.
    QString text() const { return m_acceptedText; }
    // Shows "" or a text of digits; any other text raises 666 "Invalid phone number format".
    void setText(const QString& text);

signals:
    void OnExceedMaxLength();
    void OnLostFocus();
    void OnChange();
    void OnUpBotton();
    void OnDownBotton();
    void OnEnter();
    void OnSpace();
    // Every key pressed in the box, after the four events above; the key code is a Qt::Key.
    void OnKeyDown(int keyCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TextChanged();
    void PutAcceptedTextBack();
    void KeyDown(int keyCode);
    static bool IsRefusedCharacter(const QKeyEvent& event);

    QLineEdit* txtValue;
    QString m_acceptedText;
    qint32 m_maxLength = 0;
};
