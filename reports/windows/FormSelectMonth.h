#pragma once

#include <QDialog>

class PhoneCtrl;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

// "Select Month": asks for the year and month of a timetable. The year starts
// at the current one and changes with the arrows (down to 0) or by typing up to
// four digits.
class FormSelectMonth : public QDialog
{
    Q_OBJECT

public:
    explicit FormSelectMonth(QWidget* owner = nullptr);

    // Shows a new dialog modally; true with the year and month when it was left
    // with OK.
    static bool Choose(int& year, int& month);

    // True only when the dialog was left with OK.
    bool OK() const { return m_ok; }
    // The year box as a 16-bit number; raises when it is empty or larger.
    qint16 SelectedYear() const;
    // 1 for January to 12 for December.
    qint16 SelectedMonth() const;

private:
    void YearUp();
    void YearDown();

    QLabel* Label1;
    PhoneCtrl* txtYear;
    QToolButton* btnUp;
    QToolButton* btnDown;
    QLabel* Label2;
    QComboBox* cmbMonth;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    bool m_ok = false;
};
