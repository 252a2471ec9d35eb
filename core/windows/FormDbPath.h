#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The path of the database file, typed or chosen; the opener stores it when it was changed.
class FormDbPath : public QDialog {
    Q_OBJECT

public:
    explicit FormDbPath(QWidget* owner = nullptr);

    // True when the dialog was left with Save and a path that differs from the one it opened with
    // by more than letter case, or while the path it opened with is not stored yet
    // (Settings::DbPathUnstored).
    bool OK() const { return m_ok; }
    QString PathText() const;

    void reject() override;

private:
    void Browse();
    void Select();

    QLineEdit* txtPath;
    QPushButton* btnBrowse;
    QPushButton* btnSelect;
    QPushButton* btnCancel;
    QString m_initialPath;
    bool m_ok = false;
};
