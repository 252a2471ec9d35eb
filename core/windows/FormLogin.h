#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The login window of the start: a login and a password. Its texts come from the fixed language
// file "login.eng", whatever the interface language.
class FormLogin : public QDialog {
    Q_OBJECT

public:
    // How many characters the login and password boxes take; every box that sets a password takes
    // as many, so that any password set can be typed here.
    static constexpr int MaxLength = 50;

    explicit FormLogin(QWidget* parent = nullptr);

    // True when the window was left with its Login button.
    bool OK() const { return m_ok; }
    QString LoginText() const;
    QString PasswordText() const;
    // After a wrong pair: empties the password box and takes the focus there.
    void PrepareRetry();

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyLanguage();

    QLabel* labLogin;
    QLineEdit* txtLogin;
    QLabel* labPassword;
    QLineEdit* txtPassword;
    QPushButton* btnLogin;
    QPushButton* btnCancel;
    bool m_ok = false;
};
