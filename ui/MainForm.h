#pragma once

#include <QMainWindow>

// The program's main window. Closing it ends the run.
class MainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit MainForm(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
