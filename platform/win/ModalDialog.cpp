/*
 * Runs a dialog's own modal loop through a seam that tests can replace.
 */
#include "ModalDialog.h"

#include <QDialog>

int ModalDialog::Exec(QDialog* dialog)
{
    return seam()(dialog);
}

Seam<int(QDialog*)>& ModalDialog::seam()
{
    static Seam<int(QDialog*)> instance([](QDialog* dialog) { return dialog->exec(); });
    return instance;
}
