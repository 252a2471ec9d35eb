#pragma once

#include <QWidget>

class LanguageTexts;
class QDateEdit;
class QLabel;

// A range of calendar days chosen with two date pickers, From and To. When the user moves From
// after To, the control says so and sets From to To, so the range never runs backwards.
class FromToCtrl : public QWidget {
    Q_OBJECT

public:
    explicit FromToCtrl(QWidget* parent = nullptr);

    // True when the calendar date of From is not after that of To.
    bool IsValid() const;
    // Day numbers of the calendar dates; setting them from code runs no range check.
    double DateFrom() const;
    void setDateFrom(double date);
    double DateTo() const;
    void setDateTo(double date);
    // The captions and the backwards-range message from the section of the owner's language
    // file ("from", "to", "backwards"), the built-in English texts where it has none.
    void ApplyLanguage(const LanguageTexts& texts, const QString& section);

signals:
    // After every check of the range the user started, whether or not it had to be corrected.
    void OnChanged();
    // A key pressed in either picker; the key code is a Qt::Key. The picker still handles it.
    void KeyDown(int keyCode, Qt::KeyboardModifiers shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDateEdit* MakePicker(const QString& name);
    void CheckRange();

    QLabel* Label1;
    QDateEdit* txtFrom;
    QLabel* Label2;
    QDateEdit* txtTo;
    QString m_backwards;
};
