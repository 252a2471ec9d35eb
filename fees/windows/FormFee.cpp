/*
 * Builds the Fee Details dialog around the fee editor and saves through it. setFee must come
 * before Save, which dereferences the fee. Save runs inside the error manager, and OK turns true
 * only after every step of it returns.
 */
#include "FormFee.h"

#include "ErrorManager.h"
#include "FeeDetailsCtrl.h"
#include "IFee.h"
#include "ModCalc.h"
#include "ModMain.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FormFee::FormFee(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormFee"));
    setWindowTitle(QStringLiteral("Fee Details"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ctrlFee = new FeeDetailsCtrl(this);
    btnSave = new QPushButton(QStringLiteral("&Save"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("&Close"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* button : {btnSave, btnCancel})
        button->setMinimumSize(1275 / 15, 405 / 15);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    buttons->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 150 / 15);
    column->addWidget(ctrlFee, 1);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnSave, &QPushButton::clicked, this, [this] { ErrorManager::Instance().Run([this] { save(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &FormFee::reject);
}

void FormFee::setFee(IFee& fee)
{
    m_Fee = &fee;
    ctrlFee->setFee(fee);
}

// "&Close", Esc and the close box all leave without saving.
void FormFee::reject()
{
    m_OK = false;
    QDialog::reject();
}

// The schedule is computed from what is saved, so that a stored fee never keeps the instalments
// of its old dates or amount.
void FormFee::save()
{
    // Reading stops at the first box that does not convert, so the fee can keep the fields read
    // before that box while the dialog stays open.
    ctrlFee->UpdateData(true);
    ModMain::ValidateFee(*m_Fee);
    ModCalc::CalculateCashflows(*m_Fee);
    // Redraws the boxes from the fee, so they show the new instalments.
    ctrlFee->UpdateData(false);
    // A saver that raises leaves OK false and the dialog open.
    if (m_Saver)
        m_Saver(*m_Fee);
    m_OK = true;
    accept();
}
