/*
 * A fixed-size dialog listing course titles under a toolbar of add, delete, move and refresh
 * actions, with select and cancel buttons below. LoadList refills the list from the stored class
 * levels and keeps each level number in its item's user data. SelectedRow reports the chosen row.
 * The toolbar actions are made and kept here but not connected to anything.
 */
#include "CourseTitleWindow.h"

#include "DialogLayout.h"
#include "ModuleActionHelperClassLevels.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

// AddButton uses Toolbar1, so Toolbar1 must be made before the actions; the actions appear on the
// toolbar in the order they are made.
CourseTitleWindow::CourseTitleWindow(QWidget* owner, const QString& name, const QString& caption,
                                     const QString& selectCaption)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      Toolbar1(new QToolBar(this)),
      actionAdd(AddButton(QStringLiteral("add"), QStyle::SP_FileDialogNewFolder, QStringLiteral("Add a new course title"))),
      actionDelete(AddButton(QStringLiteral("del"), QStyle::SP_TrashIcon, QStringLiteral("Delete the selected course title"))),
      actionDown(AddButton(QStringLiteral("down"), QStyle::SP_ArrowDown, QStringLiteral("Move the level down"))),
      actionUp(AddButton(QStringLiteral("up"), QStyle::SP_ArrowUp, QStringLiteral("Move the level up"))),
      actionRefresh(AddButton(QStringLiteral("ref"), QStyle::SP_BrowserReload, QStringLiteral("Refresh the list"))),
      lstLevels(new QListWidget(this)),
      btnSelect(new QPushButton(selectCaption, this)),
      btnCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(name);
    setWindowTitle(caption);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    lstLevels->setObjectName(QStringLiteral("lstLevels"));
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    btnSelect->setDefault(true);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Toolbar1);
    layout->addWidget(lstLevels);
    layout->addLayout(DialogLayout::ButtonRow({btnSelect, btnCancel}));
    // The size is fixed at 300 by 330 pixels.
    setFixedSize(300, 330);
}

std::vector<ClassLevel> CourseTitleWindow::LoadList()
{
    lstLevels->clear();
    const std::vector<ClassLevel> levels = ModuleActionHelper::LoadClassLevels();
    // The titles come ordered by their stored positions, and each goes to its position with the
    // gaps in the numbering closed up, so that every title is listed.
    int position = -1;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        // Position counts the distinct levels met so far; e.g. levels 2, 5 and 9 go to rows 0, 1
        // and 2.
        if (index == 0 || levels[index].level != levels[index - 1].level)
            ++position;
        auto* entry = new QListWidgetItem(levels[index].name);
        entry->setData(Qt::UserRole, levels[index].level);
        lstLevels->insertItem(position, entry);
    }
    // The levels are returned in stored order, with their names and numbers, for the caller.
    return levels;
}

int CourseTitleWindow::SelectedRow() const
{
    const QList<QListWidgetItem*> selected = lstLevels->selectedItems();
    // -1 when nothing is selected; otherwise the row of the first selected item.
    return selected.isEmpty() ? -1 : lstLevels->row(selected.first());
}

QAction* CourseTitleWindow::AddButton(const QString& key, QStyle::StandardPixmap picture, const QString& tip)
{
    // The button has an icon but no text; the tooltip says what it does.
    QAction* action = Toolbar1->addAction(style()->standardIcon(picture), QString());
    action->setObjectName(key);
    action->setToolTip(tip);
    return action;
}
