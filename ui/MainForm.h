#pragma once

#include <QMainWindow>

// The program's main window. Closing it ends the run.
class MainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit MainForm(QWidget* parent = nullptr);

    // Brings the database up to date at every start; never raises and reports nothing.
    static void UpgradeDatabaseSchema();

protected:
    void closeEvent(QCloseEvent* event) override;
};
