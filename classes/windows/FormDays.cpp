/*
 * Shows a single DaysCtrl in a dialog with no margins, fixed to the control's size; the control's
 * OnOK and OnCancel signals close the dialog and set the flag OK() reports.
 */
#include "FormDays.h"

#include "DaysCtrl.h"

#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 290;

}

FormDays::FormDays(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_days(new ::DaysCtrl(this))
{
    setObjectName(QStringLiteral("FormDays"));
    setWindowTitle(QStringLiteral("Days"));
    setProperty("HelpContextID", HelpTopic);
    m_days->setObjectName(QStringLiteral("DaysCtrl"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_days);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The flag is set before accept(), so it is already in place when the modal loop returns.
    connect(m_days, &::DaysCtrl::OnOK, this, [this] {
        m_ok = true;
        accept();
    });
    connect(m_days, &::DaysCtrl::OnCancel, this, [this] {
        m_ok = false;
        reject();
    });
}
