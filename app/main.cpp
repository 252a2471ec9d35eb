#include "MainForm.h"
#include "ModuleStart.h"
#include "ProductInfo.h"
#include "ProgramIcons.h"
#include "ProgramStartWindows.h"
#include "WidgetSeams.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    WidgetSeams::Install();
    QApplication::setApplicationName(ProductInfo::Name);
    QApplication::setWindowIcon(ProgramIcons::Program());
    // The run ends when the main window asks for it, not when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramStartWindows windows([] { return new MainForm(); });
    return ModuleStart::Main(windows);
}
