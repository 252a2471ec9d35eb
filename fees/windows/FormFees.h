#pragma once

#include "Fee.h"
#include "TextConverter.h"

#include <QDialog>
#include <memory>
#include <vector>

namespace ado {
class Connection;
}
class QToolBar;
class QTreeWidget;

// The "Fees" window: one student's fees, added, edited and deleted from its toolbar. It stores
// every change itself on the connection lent to it, and lists the fees again after each.
class FormFees : public QDialog {
    Q_OBJECT
public:
    explicit FormFees(QWidget* parent = nullptr);

    // Holds the connection and the student and lists the student's fees; raises what the loading
    // raises.
    void Init(ado::Connection& con, std::int32_t studentId);

private:
    void toolbarButton(const QString& key);
    void AddFee();
    void EditFee();
    void DeleteFee();
    void RefreshFeeList();
    // Shows the dialog on the fee, which the dialog stores on "&Save", then lists the fees again.
    void editInDialog(Fee& fee);
    // Selects the row of the fee with the id, when it is listed.
    void selectFee(std::int32_t feeId);
    // The fee of the selected row; null when no row is selected.
    Fee* selectedFee() const;

    ado::Connection* m_Connection = nullptr;
    std::int32_t m_StudentId = 0;
    TextConverter m_Converter;
    std::vector<std::unique_ptr<Fee>> m_Fees;
    QToolBar* Toolbar1;
    QTreeWidget* lstFees;
};
