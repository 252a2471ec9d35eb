#pragma once

#include <QWidget>
#include <array>

class QAbstractButton;
class QPushButton;

// Seven weekday toggles with OK and Cancel, read and set as a class's days text: three-letter
// English day names in Monday-to-Sunday order joined by "-".
class DaysCtrl : public QWidget {
    Q_OBJECT

public:
    explicit DaysCtrl(QWidget* parent = nullptr);

    QString ToString() const { return Value(); }
    QString Value() const;
    // Presses exactly the days the text names; pieces that are no day name exactly are ignored.
    void setValue(const QString& days);

signals:
    void OnOK();
    void OnCancel();

private:
    std::array<QAbstractButton*, 7> cnkDays{};
    QPushButton* btnOK;
    QPushButton* btnCancel;
};
