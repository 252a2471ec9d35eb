#include "ActionSelectClass.h"

#include "ClassViewerData.h"
#include "FormClassList.h"
#include "ModalDialog.h"
#include "SecurityManager.h"

#include <QPointer>
#include <memory>

namespace {

// The single class list window; cleared by Qt when the window is destroyed.
QPointer<FormClassList>& classList()
{
    static QPointer<FormClassList> window;
    return window;
}

}

void ActionSelectClass::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Teachers);
    const auto request = par.object<std::shared_ptr<ClassViewerData>>();
    QWidget* owner = qobject_cast<QWidget*>(request->parent.data());
    if (request->Mode == ClassViewerData::SingleList) {
        if (FormClassList* open = classList()) {
            open->raise();
            open->activateWindow();
            return;
        }
        // A window whose classes cannot be loaded is dropped, so the next request tries anew.
        auto window = std::make_unique<FormClassList>(owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setClassViewerData(request);
        classList() = window.release();
        // Placed as it is shown: a window moved after it is shown, before the window system has
        // framed it, lands a frame's height above where it was left.
        classList()->ApplySettings();
        return;
    }
    FormClassList chooser(owner);
    chooser.setClassViewerData(request);
    chooser.CenterOwner(owner);
    ModalDialog::Exec(&chooser);
}

void ActionSelectClass::CloseClassList()
{
    if (FormClassList* open = classList())
        open->close();
}
