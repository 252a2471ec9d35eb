#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Shown at the first start, while no account exists: the login and password (twice) of the first
// administrator.
class FormFirstAdministrator : public QDialog {
    Q_OBJECT

public:
    explicit FormFirstAdministrator(QWidget* parent = nullptr);

    // True when the window was left with OK and two equal, non-empty passwords.
    bool OK() const { return m_ok; }
    QString LoginText() const;
    QString PasswordText() const;

private:
    void Save();

    QLineEdit* txtLogin;
    QLineEdit* txtPassword;
    QLineEdit* txtConfirmPassword;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    bool m_ok = false;
};
