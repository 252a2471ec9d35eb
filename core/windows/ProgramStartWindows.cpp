/*
 * Installs the application-wide key and click filters for the run's lifetime, makes and shows the
 * main window through the factory, and at the end closes and deletes every top-level window.
 */
#include "ProgramStartWindows.h"

#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "WidgetSeams.h"

#include <QApplication>
#include <utility>
#include <vector>

ProgramStartWindows::ProgramStartWindows(MainWindowFactory createMainWindow)
    : m_createMainWindow(std::move(createMainWindow))
{
    QCoreApplication::instance()->installEventFilter(&m_helpKeys);
    QCoreApplication::instance()->installEventFilter(&m_buttonEnter);
    QCoreApplication::instance()->installEventFilter(&m_heldKeys);
    QCoreApplication::instance()->installEventFilter(&m_openingClicks);
    // A box the start shows before the first window, as for a database that cannot be used, reads
    // as every later one does.
    WidgetSeams::SetDirectionWithoutWindow(ModuleStart::InterfaceDirection);
}

ProgramStartWindows::~ProgramStartWindows()
{
    // Undone in the reverse order of the constructor; the filters are members, so they are removed
    // before they are destroyed.
    WidgetSeams::SetDirectionWithoutWindow(nullptr);
    QCoreApplication::instance()->removeEventFilter(&m_openingClicks);
    QCoreApplication::instance()->removeEventFilter(&m_heldKeys);
    QCoreApplication::instance()->removeEventFilter(&m_buttonEnter);
    QCoreApplication::instance()->removeEventFilter(&m_helpKeys);
}

void ProgramStartWindows::ShowMainWindow()
{
    m_mainWindow = m_createMainWindow();
    m_mainWindow->show();
}

void ProgramStartWindows::UnloadAll()
{
    QWidget* mainWindow = m_mainWindow.data();
    // When an exit was requested, the main window is not closed again; it is only deleted at the
    // end.
    if (mainWindow && !ModuleStart::ExitRequested)
        mainWindow->close();
    // Guarded pointers are taken first, because closing one window may delete another, which then
    // reads as null here.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != mainWindow)
            windows.emplace_back(widget);
    }
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            window->close();
    }
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
    // The main window is deleted last, after every other window.
    delete m_mainWindow.data();
}
