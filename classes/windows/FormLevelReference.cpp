/*
 * Edits the course-title list in CourseTitleWindow's lstLevels entirely in memory. Add, Delete and
 * Move change the list and set m_changed, and Save sends the whole list at once through the
 * ActonAddNewClassLevel action together with m_loaded, the titles as read at load time. m_loaded
 * is read again after each successful save and on Refresh, which also drops unsaved changes
 * without asking. Closing by any route goes through reject, which offers to save when m_changed is
 * set.
 */
#include "FormLevelReference.h"

#include "ActionManager.h"
#include "ActonAddNewClassLevel.h"
#include "AppError.h"
#include "ClassLevel.h"
#include "ErrorManager.h"
#include "FormNewLevel.h"
#include "HandledConnection.h"
#include "MessageBox.h"
#include "ModalDialog.h"
#include "ModuleActionHelperClassLevels.h"
#include "ModuleStartWindows.h"
#include "ProductInfo.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <memory>
#include <vector>

FormLevelReference::FormLevelReference(QWidget* owner)
    : CourseTitleWindow(owner, QStringLiteral("FormLevelReference"), QStringLiteral("Course Titles"),
                        QStringLiteral("Save"))
{
    ConnectHandled(actionAdd, &QAction::triggered, this, &FormLevelReference::Add);
    ConnectHandled(actionDelete, &QAction::triggered, this, &FormLevelReference::Delete);
    ConnectHandled(actionDown, &QAction::triggered, this, [this] { Move(1); });
    ConnectHandled(actionUp, &QAction::triggered, this, [this] { Move(-1); });
    ConnectHandled(actionRefresh, &QAction::triggered, this, &FormLevelReference::Refresh);
    connect(btnSelect, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &FormLevelReference::reject);
    // The assignment is inside the handled call, so m_loaded stays empty when loading fails.
    ErrorManager::instance().HandleErrorsOf([this] { m_loaded = LoadList(); });
}

void FormLevelReference::reject()
{
    if (!m_changed) {
        QDialog::reject();
        return;
    }
    const MessageBox::Answer answer =
        MessageBox::Show(QStringLiteral("The list was changed.\nDo you want to save changes?"),
                         MessageBox::Buttons::YesNoCancel, MessageBox::Icon::Question, ProductInfo::Name, this);
    // Cancel in the question, or a failed save, leaves the window open with its changes.
    if (answer == MessageBox::Answer::Yes) {
        if (Save())
            accept();
    } else if (answer == MessageBox::Answer::No) {
        QDialog::reject();
    }
}

void FormLevelReference::Add()
{
    // Wraps every shown title in markers so that FormNewLevel also refuses names that were added
    // but not yet saved. For example, Beginner and Advanced give "**Beginner**Advanced**".
    QString markers = QStringLiteral("**");
    for (int row = 0; row < lstLevels->count(); ++row)
        markers += lstLevels->item(row)->text() + QStringLiteral("**");
    FormNewLevel dialog(this);
    dialog.setLevels(markers);
    ModalDialog::Exec(&dialog);
    if (!dialog.OK())
        return;
    auto* entry = new QListWidgetItem(dialog.LevelName());
    // The new entry keeps, under Qt::UserRole, the row it has when it is added.
    entry->setData(Qt::UserRole, lstLevels->count());
    lstLevels->addItem(entry);
    lstLevels->setCurrentItem(entry);
    m_changed = true;
}

void FormLevelReference::Delete()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    const QString question = QStringLiteral("Do you want to delete '") + lstLevels->item(row)->text() + QStringLiteral("' ?");
    if (!ModuleStart::ConfirmTwice(question))
        return;
    delete lstLevels->takeItem(row);
    // Each later entry's Qt::UserRole number drops by one: numbers 0,1,2,3 with row 1 deleted
    // become 0,1,2.
    for (int later = row; later < lstLevels->count(); ++later) {
        QListWidgetItem* entry = lstLevels->item(later);
        entry->setData(Qt::UserRole, entry->data(Qt::UserRole).toInt() - 1);
    }
    m_changed = true;
}

void FormLevelReference::Move(int step)
{
    const int row = SelectedRow();
    const int target = row + step;
    // Moving the top entry up or the bottom entry down does nothing.
    if (row < 0 || target < 0 || target >= lstLevels->count())
        return;
    QListWidgetItem* entry = lstLevels->takeItem(row);
    lstLevels->insertItem(target, entry);
    lstLevels->setCurrentItem(entry);
    m_changed = true;
}

void FormLevelReference::Refresh()
{
    m_loaded = LoadList();
    m_changed = false;
}

bool FormLevelReference::Save()
{
    if (!m_changed)
        return true;
    bool saved = false;
    ErrorManager::instance().HandleErrorsOf([this, &saved] {
        auto levels = std::make_shared<std::vector<ClassLevel>>();
        for (int row = 0; row < lstLevels->count(); ++row)
            levels->push_back({row, lstLevels->item(row)->text()});
        auto* command = dynamic_cast<ActonAddNewClassLevel*>(
            ActionManager::instance().action(QStringLiteral("ActonAddNewClassLevel")));
        if (!command)
            throw AppError(AppError::ObjectRequired, QStringLiteral("FormLevelReference"),
                           QStringLiteral("Object required"));
        // The list replaces the stored one only while that is still the list this window loaded.
        command->setLoadedLevels(m_loaded);
        command->Execute(Variant::FromObject(levels));
        m_loaded = ModuleActionHelper::LoadClassLevels();
        m_changed = false;
        // saved turns true only after Execute returns and the list is read again, so anything
        // thrown earlier leaves it false and keeps m_changed set.
        saved = true;
    });
    return saved;
}
