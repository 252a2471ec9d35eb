#include "ModuleActionHelperNewLevel.h"

#include "FormNewLevel.h"
#include "ModalDialog.h"
#include "ModuleActionHelperClassLevels.h"

namespace ModuleActionHelper {

void AddClassLevel(const QString& levels)
{
    FormNewLevel dialog;
    dialog.setLevels(levels);
    ModalDialog::Exec(&dialog);
    if (dialog.OK())
        InsertClassLevel(dialog.LevelName());
}

}
