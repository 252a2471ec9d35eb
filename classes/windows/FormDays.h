#pragma once

#include <QDialog>

class DaysCtrl;

// The small popup in which the user picks the weekdays of a class; the opener places it.
class FormDays : public QDialog {
    Q_OBJECT

public:
    explicit FormDays(QWidget* owner = nullptr);

    // True when the window was left with OK.
    bool OK() const { return m_ok; }
    ::DaysCtrl* DaysCtrl() const { return m_days; }

private:
    ::DaysCtrl* m_days;
    bool m_ok = false;
};
