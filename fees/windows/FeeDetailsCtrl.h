#pragma once

#include "TextConverter.h"

#include <QWidget>
#include <functional>

class CtrlTextbox;
class IFee;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The fee editor: shows one fee in boxes and lists, reads the user's input back into that same
// fee, and computes and shows its instalment schedule on request ("Cashflows").
class FeeDetailsCtrl : public QWidget {
    Q_OBJECT
public:
    explicit FeeDetailsCtrl(QWidget* parent = nullptr);

    IFee* Fee() const { return m_Fee; }
    // Keeps a reference to the fee (no copy) and shows it.
    void setFee(IFee& fee);
    // False shows the fee; true reads the boxes back into it, field by field, raising at the
    // first that does not convert with a message naming its box. The instalment list is never
    // read back.
    void UpdateData(bool fromUi);
    bool Dirty() const;

    // Selects the entry with exactly this text, or else the second entry.
    static void SelectComboByText(QComboBox* combo, const QString& text);

private:
    void buildControls();
    void placeControls();
    void showFee();
    void readFee();
    static void readBox(QLineEdit* box, const char* caption, const char* expected,
                        const std::function<void(const QString&)>& read);
    void calculateCashflows();
    IFee& requireFee() const;

    IFee* m_Fee = nullptr;
    TextConverter m_Converter;
    QLabel* labTitle;
    QLineEdit* txtPaymentStartDate;
    QLineEdit* txtPaymentEndDate;
    QLineEdit* txtNotificationDaysPrior;
    QComboBox* cmbPaymentFrequency;
    QLineEdit* txtPaymentAmount;
    QComboBox* cmbPaymentMode;
    QLineEdit* txtNum;
    QPushButton* btnCalculate;
    QTreeWidget* lstCashflows;
};
