/*
 * Runs the new-title dialog modally; a confirmed title is stored and returned, otherwise nothing
 * is stored and an empty string comes back.
 */
#include "ModuleActionHelperNewLevel.h"

#include "FormNewLevel.h"
#include "ModalDialog.h"
#include "ModuleActionHelperClassLevels.h"

namespace ModuleActionHelper {

QString AddClassLevel(const QString& levels)
{
    FormNewLevel dialog;
    dialog.setLevels(levels);
    ModalDialog::Exec(&dialog);
    if (!dialog.OK())
        return QString();
    InsertClassLevel(dialog.LevelName());
    return dialog.LevelName();
}

}
