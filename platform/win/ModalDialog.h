#pragma once

#include "Seam.h"

class QDialog;

// Shows a dialog modally and returns when it closes. Tests replace it to drive the dialog
// (fill its fields, press its buttons) without a nested event loop.
class ModalDialog {
public:
    static int Exec(QDialog* dialog);
    static Seam<int(QDialog*)>& seam();
};
