/*
 * Sets up the main window, upgrades the database schema while constructing it, and on closing
 * releases the connection and flags the exit.
 */
#include "MainForm.h"

#include "ModuleActionHelper.h"
#include "ModuleStart.h"
#include "ProductInfo.h"
#include "SchemaUpgrade.h"

#include <QCloseEvent>

MainForm::MainForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(ProductInfo::Name);
    resize(800, 600);
    UpgradeDatabaseSchema();
}

void MainForm::UpgradeDatabaseSchema()
{
    SchemaUpgrade::Run();
}

void MainForm::closeEvent(QCloseEvent* event)
{
    ModuleActionHelper::CloseConnection();
    ModuleStart::ExitRequested = true;
    event->accept();
}
