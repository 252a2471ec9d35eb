#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The new-account dialog of the user list: a login and a password typed twice.
class FormNewUser : public QDialog {
    Q_OBJECT

public:
    explicit FormNewUser(QWidget* owner = nullptr);

    // True when the dialog was left with Save and two equal, non-empty passwords.
    bool OK() const { return m_ok; }
    QString LoginText() const;
    QString PasswordText() const;

    void reject() override;

private:
    // Refuses an empty password and a confirmation that differs; otherwise closes with OK.
    void Save();

    QLineEdit* txtLogin;
    QLineEdit* txtPwd;
    QLineEdit* txtConfirmPwd;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    bool m_ok = false;
};
