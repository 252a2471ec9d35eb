#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

// The chooser of the user-interface language.
class FormSelectUiLanguage : public QDialog {
    Q_OBJECT

public:
    explicit FormSelectUiLanguage(QWidget* owner = nullptr);

    // True when the window was left with OK while a language was selected.
    bool OK() const { return m_ok; }
    // The language selected when OK was pressed.
    const QString& NewLanguage() const { return m_newLanguage; }

    void reject() override;

private:
    void FillLanguages();
    void Save();

    QComboBox* cmbLanguages;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    bool m_ok = false;
    QString m_newLanguage;
};
