/*
 * Lists one student's fees and adds, edits and deletes them from the toolbar. Each row carries its
 * fee's index in m_Fees, and RefreshFeeList replaces m_Fees and every row together, so a Fee
 * pointer taken from selectedFee is only good until the next refresh. Every toolbar action runs
 * inside the error manager, and each action that changes storage ends by reading the list again.
 */
#include "FormFees.h"

#include "AppError.h"
#include "Clock.h"
#include "ErrorManager.h"
#include "LeftToRightTextDelegate.h"
#include "FormFee.h"
#include "MessageBox.h"
#include "ModMain.h"
#include "ModalDialog.h"

#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The row's tag: its fee's place in the loaded list.
constexpr int FeeIndexRole = Qt::UserRole;

}

FormFees::FormFees(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormFees"));
    setWindowTitle(QStringLiteral("Fees"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setMinimumHeight(570 / 15);
    struct Button {
        const char* key;
        QString caption;
        QString tip;
        QStyle::StandardPixmap picture;
    };
    const Button buttons[] = {
        {"add", QStringLiteral("Add"), QStringLiteral("Add new fee"), QStyle::SP_FileDialogNewFolder},
        {"edit", QStringLiteral("Edit"), QStringLiteral("Edit selected fee"), QStyle::SP_FileDialogDetailedView},
        {"delete", QStringLiteral("Delete"), QStringLiteral("Delete selected fee"), QStyle::SP_TrashIcon},
    };
    for (const Button& button : buttons) {
        QAction* action = Toolbar1->addAction(style()->standardIcon(button.picture), button.caption);
        // The key names the action and is copied into its handler, where toolbarButton matches it
        // against the three keys.
        const QString key = QLatin1String(button.key);
        action->setObjectName(key);
        action->setToolTip(button.tip);
        connect(action, &QAction::triggered, this, [this, key] { toolbarButton(key); });
    }

    lstFees = new QTreeWidget(this);
    lstFees->setObjectName(QStringLiteral("lstFees"));
    lstFees->setRootIsDecorated(false);
    // The delegate has the list as its parent, so it goes away with the list.
    lstFees->setItemDelegate(new LeftToRightTextDelegate(lstFees));
    lstFees->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstFees->setHeaderLabels({QStringLiteral("Start Date"), QStringLiteral("End Date"), QStringLiteral("Amount"),
                              QStringLiteral("Frequency"), QStringLiteral("Num"), QStringLiteral("Mode"),
                              QStringLiteral("Days Prior")});
    // Integer division gives each column a width of 96, and the list a minimum of 793 by 361.
    for (int column = 0; column < lstFees->columnCount(); ++column)
        lstFees->setColumnWidth(column, 1440 / 15);
    lstFees->setMinimumSize(11895 / 15, 5415 / 15);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(30 / 15);
    column->addWidget(Toolbar1);
    column->addWidget(lstFees, 1);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void FormFees::Init(ado::Connection& con, std::int32_t studentId)
{
    m_Connection = &con;
    m_StudentId = studentId;
    RefreshFeeList();
}

void FormFees::toolbarButton(const QString& key)
{
    ErrorManager::Instance().Run([&] {
        if (key == QLatin1String("add"))
            AddFee();
        else if (key == QLatin1String("edit"))
            EditFee();
        else if (key == QLatin1String("delete"))
            DeleteFee();
    });
}

void FormFees::AddFee()
{
    // A new fee lives only on this stack; it reaches the list only if the dialog's saver stores
    // it, because the refresh after the dialog reads from storage.
    Fee fee;
    fee.setStudentID(m_StudentId);
    fee.setPaymentStartDate(Clock::Now());
    fee.setPaymentEndDate(ModMain::NullDate);
    fee.setPaymentFrequency(SINGLE_PAYMENT);
    fee.setNum(1);
    fee.setPaymentMode(CASH);
    editInDialog(fee);
}

void FormFees::EditFee()
{
    // Edits the loaded fee in place; unsaved changes are dropped when the list is read again.
    if (Fee* fee = selectedFee())
        editInDialog(*fee);
}

void FormFees::DeleteFee()
{
    const Fee* fee = selectedFee();
    if (!fee)
        return;
    // Any answer but Yes leaves the fee and the list untouched.
    if (MessageBox::Show(QStringLiteral("Do you want to delete fee"), MessageBox::Buttons::YesNo,
                         MessageBox::Icon::Question, QStringLiteral("Tallowfield"), this)
        != MessageBox::Answer::Yes)
        return;
    // Whether the deletion goes through or fails (another copy changed or deleted the fee), the list
    // is read again, so that it shows what is stored rather than the fee as this window loaded it.
    // The reading replaces the loaded fees, so the refused fee is found again by its id.
    const std::int32_t feeId = fee->FeeID();
    try {
        ModMain::DeleteFee(*m_Connection, *fee);
    } catch (...) {
        RefreshFeeList();
        selectFee(feeId);
        // Rethrown after the list is read again, so the error manager still reports the failure.
        throw;
    }
    RefreshFeeList();
}

// The list is loaded first and shown after, so that a failed load leaves the old list in place.
void FormFees::RefreshFeeList()
{
    std::vector<std::unique_ptr<Fee>> fees = ModMain::LoadFees(*m_Connection, m_StudentId);
    lstFees->clear();
    m_Fees = std::move(fees);
    for (std::size_t index = 0; index < m_Fees.size(); ++index) {
        const Fee& fee = *m_Fees[index];
        auto* row = new QTreeWidgetItem(
            {m_Converter.DateToString(fee.PaymentStartDate()), m_Converter.DateToString(fee.PaymentEndDate()),
             ModMain::DisplayNumber(fee.PaymentAmount()), m_Converter.PaymentFrequencyToString(fee.PaymentFrequency()),
             QString::number(fee.Num()), m_Converter.PaymentModeToString(fee.PaymentMode()),
             QString::number(fee.PaymentDaysPrior())});
        // The index, stored under FeeIndexRole in column 0, is what selectedFee and selectFee read
        // back; rows are added in m_Fees order, so row n carries n.
        row->setData(0, FeeIndexRole, static_cast<qint32>(index));
        lstFees->addTopLevelItem(row);
    }
}

// Whatever the dialog ends with, the list is read again, so that no row keeps values that were
// rejected or not stored.
void FormFees::editInDialog(Fee& fee)
{
    FormFee dialog(this);
    dialog.setFee(fee);
    // Storing happens on the connection Init received, and the fee handed to the saver is the same
    // object given to setFee.
    dialog.setSaver([this](IFee& saved) { saved.Save(*m_Connection); });
    ModalDialog::Exec(&dialog);
    // A throw from this reading reaches the error manager in toolbarButton; by then the dialog has
    // already closed.
    RefreshFeeList();
}

void FormFees::selectFee(std::int32_t feeId)
{
    // Walks the rows in order and selects the first whose fee has the id; when none has it, the
    // current row is left as it was.
    for (int row = 0; row < lstFees->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = lstFees->topLevelItem(row);
        if (m_Fees[static_cast<std::size_t>(item->data(0, FeeIndexRole).toInt())]->FeeID() == feeId) {
            lstFees->setCurrentItem(item);
            return;
        }
    }
}

Fee* FormFees::selectedFee() const
{
    const QTreeWidgetItem* row = lstFees->currentItem();
    // A current row that is not selected counts as no selection.
    if (!row || !row->isSelected())
        return nullptr;
    bool ok = false;
    const qint32 index = row->data(0, FeeIndexRole).toInt(&ok);
    // A tag that is missing, is not a number or falls outside m_Fees raises a user message instead
    // of indexing past the list.
    if (!ok || index < 0 || static_cast<std::size_t>(index) >= m_Fees.size())
        throw AppError(AppError::UserMessage, QString(), QStringLiteral("ERROR: fee list is not initialised"));
    return m_Fees[static_cast<std::size_t>(index)].get();
}
