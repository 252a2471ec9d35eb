#include "FeeManager.h"

#include "AppError.h"
#include "FormFee.h"
#include "FormFees.h"
#include "MessageBox.h"
#include "ModMain.h"
#include "ModalDialog.h"

namespace {

// The windows report everything in message boxes. Unless the program's window side has installed
// the real box where this library reaches it, no box would be seen, so no window opens at all.
void requireVisibleMessages()
{
    if (!MessageBox::seam().installed())
        throw AppError(AppError::InternalError, QString(),
                       QStringLiteral("The fee windows cannot open: their messages would not reach the screen, "
                                      "because the program's message box is not installed for the fee library"));
}

}

void FeeManager::UpdateDB(ado::Connection& con)
{
    ModMain::EnsureFeesTable(con);
    ModMain::EnsureCashflowsTable(con);
}

FeeList FeeManager::GetFees(ado::Connection& con, std::int32_t studentId)
{
    FeeList fees;
    for (auto& fee : ModMain::LoadFees(con, studentId))
        fees.push_back(std::move(fee));
    return fees;
}

bool FeeManager::ShowFeeForm(IFee& fee)
{
    requireVisibleMessages();
    FormFee dialog;
    dialog.setFee(fee);
    ModalDialog::Exec(&dialog);
    return dialog.OK();
}

void FeeManager::ShowFees(ado::Connection& con, std::int32_t studentId)
{
    requireVisibleMessages();
    FormFees window;
    window.Init(con, studentId);
    ModalDialog::Exec(&window);
}
