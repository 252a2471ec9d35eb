#pragma once

#include "ClassLevel.h"

#include <QDialog>
#include <QStyle>
#include <vector>

class QAction;
class QListWidget;
class QPushButton;
class QToolBar;

// What the course-title editor and chooser share: the toolbar of five buttons over the list of
// titles, the two buttons below it, and the loading of the list in order.
class CourseTitleWindow : public QDialog {
    Q_OBJECT

protected:
    CourseTitleWindow(QWidget* owner, const QString& name, const QString& caption, const QString& selectCaption);

    // Empties the list and fills it with the stored titles in the order of their positions, each
    // carrying the position it was stored with; a gap in the numbering is skipped. Gives the titles
    // as loaded.
    std::vector<ClassLevel> LoadList();
    // The selected entry's row, or -1.
    int SelectedRow() const;

    QToolBar* Toolbar1;
    QAction* actionAdd;
    QAction* actionDelete;
    QAction* actionDown;
    QAction* actionUp;
    QAction* actionRefresh;
    QListWidget* lstLevels;
    QPushButton* btnSelect;
    QPushButton* btnCancel;

private:
    QAction* AddButton(const QString& key, QStyle::StandardPixmap picture, const QString& tip);
};
