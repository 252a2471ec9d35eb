#pragma once

#include "SearchData.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Find Student": the terms of a student search, their connector and their pattern.
class FormSearch : public QDialog {
    Q_OBJECT

public:
    explicit FormSearch(QWidget* owner = nullptr);

    // Copies the controls into the record first.
    const ::SearchData& SearchData();
    // Keeps the record and shows it in the controls.
    void setSearchData(const ::SearchData& data);
    // True copies the controls into the record, the phones in Latin digits whatever script typed
    // them; false the record into the controls.
    void UpdateData(bool fromUI);
    // True unless the dialog was left with Search.
    bool Cancel() const { return m_cancel; }

private:
    QLineEdit* txtFirstname;
    QLineEdit* txtSurname;
    QLineEdit* txtPhonehome;
    QLineEdit* txtPhonemobile;
    QCheckBox* chkAnd;
    QRadioButton* optXSX;
    QRadioButton* optXS;
    QRadioButton* optSX;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    ::SearchData m_data;
    bool m_cancel = true;
};
