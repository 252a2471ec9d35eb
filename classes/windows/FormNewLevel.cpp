/*
 * Asks for one course title name. Select trims the name, treats an empty name like Cancel, and
 * refuses a name already stored or listed by the caller while keeping the window open. Only a new
 * name sets the flag OK() reports.
 */
#include "FormNewLevel.h"

#include "DialogLayout.h"
#include "HandledConnection.h"
#include "MessageBox.h"
#include "ModuleActionHelperClassLevels.h"
#include "ProductInfo.h"
#include "ValidatorTextbox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Longest name the box accepts, in characters.
constexpr int NameLength = 20;
constexpr int ValidatorLength = 50;
const QString Marker = QStringLiteral("**");

}

FormNewLevel::FormNewLevel(QWidget* owner)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      txtLevelName(new QLineEdit(this)),
      btnSelect(new QPushButton(QStringLiteral("&OK"), this)),
      btnCancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName(QStringLiteral("FormNewLevel"));
    setWindowTitle(QStringLiteral("New Class Name"));
    txtLevelName->setObjectName(QStringLiteral("txtLevelName"));
    txtLevelName->setMaxLength(NameLength);
    txtLevelName->setMinimumWidth(220);
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    btnSelect->setDefault(true);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ValidatorTextbox::WatchAsTyped(txtLevelName, ValidatorLength);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtLevelName);
    layout->addLayout(DialogLayout::ButtonRow({btnSelect, btnCancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ConnectHandled(btnSelect, &QPushButton::clicked, this, &FormNewLevel::Select);
    connect(btnCancel, &QPushButton::clicked, this, &FormNewLevel::reject);
}

QString FormNewLevel::LevelName() const
{
    return txtLevelName->text();
}

void FormNewLevel::reject()
{
    m_ok = false;
    QDialog::reject();
}

void FormNewLevel::Select()
{
    const QString name = txtLevelName->text().trimmed();
    // The trimmed name is written back, so LevelName returns it without blanks.
    txtLevelName->setText(name);
    if (name.isEmpty()) {
        // An empty name closes the window just as Cancel would.
        reject();
        return;
    }
    if (IsTaken(name)) {
        MessageBox::Show(QStringLiteral("The level with such name already exists."), MessageBox::Buttons::Ok,
                         MessageBox::Icon::Information, ProductInfo::Name, this);
        // The window stays open with the focus back in the box.
        txtLevelName->setFocus();
        return;
    }
    m_ok = true;
    accept();
}

bool FormNewLevel::IsTaken(const QString& name) const
{
    // The caller's list is matched case-insensitively with markers on both sides. For example,
    // "beginner" is taken in "**Beginner**Advanced**", while "Begin" is not.
    return ModuleActionHelper::ClassLevelExists(name) || m_levels.contains(Marker + name + Marker, Qt::CaseInsensitive);
}
