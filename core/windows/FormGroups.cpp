/*
 * Shows one check box per user group and edits a caller-owned list of group numbers in place.
 * setMemberOf must come before the dialog runs: it keeps the pointer and ticks the boxes. Save
 * rewrites that list from the ticked boxes and sets OK. Group numbers are one-based, so a group's
 * number is its box index plus one.
 */
#include "FormGroups.h"

#include "AppError.h"
#include "DialogLayout.h"
#include "UserGroups.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 170;

}

FormGroups::FormGroups(QWidget* owner)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      btnSave(DialogLayout::SaveButton(this)),
      btnCancel(DialogLayout::CloseButton(this))
{
    setObjectName(QStringLiteral("FormGroups"));
    setWindowTitle(QStringLiteral("Groups"));
    setProperty("HelpContextID", HelpTopic);

    auto* layout = new QVBoxLayout(this);
    for (int index = 0; index < int(chkGroups.size()); ++index) {
        // Box 0 is group 1, so the four boxes show the names of groups 1 to 4.
        chkGroups[index] = new QCheckBox(UserGroups::Name(index + 1), this);
        chkGroups[index]->setObjectName(QStringLiteral("chkGroups%1").arg(index));
        layout->addWidget(chkGroups[index]);
    }
    layout->addLayout(DialogLayout::ButtonRow({btnSave, btnCancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnSave, &QPushButton::clicked, this, &FormGroups::Save);
    connect(btnCancel, &QPushButton::clicked, this, &FormGroups::reject);
}

void FormGroups::setMemberOf(std::vector<qint32>* groups)
{
    m_memberOf = groups;
    for (const qint32 group : *groups) {
        if (group < 1 || group > int(chkGroups.size()))
            throw AppError(AppError::SubscriptOutOfRange, QStringLiteral("FormGroups"),
                           QStringLiteral("Subscript out of range"));
        chkGroups[group - 1]->setChecked(true);
    }
}

void FormGroups::Save()
{
    // The list is rebuilt in box order, so ticked boxes 2 and 0 give {1, 3}, whatever order the
    // caller's list had.
    m_memberOf->clear();
    for (int index = 0; index < int(chkGroups.size()); ++index) {
        if (chkGroups[index]->isChecked())
            m_memberOf->push_back(index + 1);
    }
    m_ok = true;
    accept();
}
