#include "FeeManager.h"

#include "FormFee.h"
#include "FormFees.h"
#include "ModMain.h"
#include "ModalDialog.h"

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
    FormFee dialog;
    dialog.setFee(fee);
    ModalDialog::Exec(&dialog);
    return dialog.OK();
}

void FeeManager::ShowFees(ado::Connection& con, std::int32_t studentId)
{
    FormFees window;
    window.Init(con, studentId);
    ModalDialog::Exec(&window);
}
