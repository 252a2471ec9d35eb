/*
 * Lists the stored course titles so one can be picked, with Up and Down hidden. Add and Delete
 * change the stored titles at once through ModuleActionHelper and then reload the list. Select, by
 * button or double-click, records the selected title and closes the window.
 */
#include "FormSelectClassLevels.h"

#include "ErrorManager.h"
#include "HandledConnection.h"
#include "ModuleActionHelperClassLevels.h"
#include "ModuleActionHelperNewLevel.h"
#include "ModuleStartWindows.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>

FormSelectClassLevels::FormSelectClassLevels(QWidget* owner)
    : CourseTitleWindow(owner, QStringLiteral("FormSelectClassLevels"), QStringLiteral("Course titles"),
                        QStringLiteral("Select"))
{
    // Moving titles belongs to the editor; here the two buttons would do nothing.
    actionDown->setVisible(false);
    actionUp->setVisible(false);
    ConnectHandled(actionAdd, &QAction::triggered, this, &FormSelectClassLevels::Add);
    ConnectHandled(actionDelete, &QAction::triggered, this, &FormSelectClassLevels::Delete);
    ConnectHandled(actionRefresh, &QAction::triggered, this, &FormSelectClassLevels::Reload);
    ConnectHandled(btnSelect, &QPushButton::clicked, this, &FormSelectClassLevels::Select);
    ConnectHandled(lstLevels, &QListWidget::itemDoubleClicked, this, &FormSelectClassLevels::Select);
    connect(btnCancel, &QPushButton::clicked, this, &FormSelectClassLevels::reject);
    ErrorManager::instance().HandleErrorsOf([this] { Reload(); });
}

void FormSelectClassLevels::reject()
{
    m_ok = false;
    QDialog::reject();
}

void FormSelectClassLevels::Reload()
{
    // Builds the names between "***" separators, handed to AddClassLevel; for example, titles A
    // and B give "***A***B***".
    m_listLevels = QStringLiteral("***");
    for (const ClassLevel& level : LoadList())
        m_listLevels += level.name + QStringLiteral("***");
    // The first title starts selected, so pressing Select at once takes it.
    if (lstLevels->count() > 0)
        lstLevels->setCurrentRow(0);
}

void FormSelectClassLevels::Add()
{
    const QString added = ModuleActionHelper::AddClassLevel(m_listLevels);
    // The list is reloaded before the search, so the added title is in it.
    Reload();
    // The user added the title to choose it: Select takes it at once, wherever the list shows it.
    if (added.isEmpty())
        return;
    const QList<QListWidgetItem*> found = lstLevels->findItems(added, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!found.isEmpty())
        lstLevels->setCurrentItem(found.first());
}

void FormSelectClassLevels::Select()
{
    m_ok = false;
    const int row = SelectedRow();
    if (row >= 0) {
        m_level = lstLevels->item(row)->text();
        m_ok = true;
    }
    // Closes even when nothing is selected, leaving OK false and the level unchanged.
    accept();
}

void FormSelectClassLevels::Delete()
{
    // The row is taken before the call, since the failure path reloads the list.
    const int row = SelectedRow();
    // The list shows the stored titles also when the deletion was refused.
    ModuleStart::ShowStoredOnFailure(
        [&] {
            if (row >= 0)
                ModuleActionHelper::DeleteClassLevel(lstLevels->item(row)->text());
        },
        [this] { Reload(); });
    // Also reloaded after success, so the deleted title leaves the list.
    Reload();
}
