#include "FormDbPath.h"

#include "DialogLayout.h"
#include "ErrorManager.h"
#include "HandledConnection.h"
#include "Settings.h"
#include "Win32API.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Pairs of a description and a pattern, each ended by a NUL, the whole ended by one more.
const QString DatabaseFilter =
    QStringLiteral("All files (*.*)") + QChar(0) + QStringLiteral("*.*") + QChar(0)
    + QStringLiteral("Access files (*.mdb)") + QChar(0) + QStringLiteral("*.mdb") + QChar(0) + QChar(0);

}

FormDbPath::FormDbPath(QWidget* owner)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      txtPath(new QLineEdit(this)),
      btnBrowse(DialogLayout::Button(this, QStringLiteral("btnBrowse"), QStringLiteral("Browse..."))),
      btnSelect(DialogLayout::Button(this, QStringLiteral("btnSelect"), QStringLiteral("Save"))),
      btnCancel(DialogLayout::Button(this, QStringLiteral("btnCancel"), QStringLiteral("Cancel")))
{
    setObjectName(QStringLiteral("FormDbPath"));
    setWindowTitle(QStringLiteral("DB Path"));
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->setMinimumWidth(360);
    // Enter chooses no button here: the path is only stored by a click on Save.
    for (QPushButton* button : {btnBrowse, btnSelect, btnCancel})
        button->setAutoDefault(false);

    auto* label = new QLabel(QStringLiteral("Enter new database path"), this);
    label->setBuddy(txtPath);
    auto* path = new QGridLayout();
    path->addWidget(label, 0, 0);
    path->addWidget(txtPath, 1, 0);
    path->addWidget(btnBrowse, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(path);
    layout->addLayout(DialogLayout::ButtonRow({btnSelect, btnCancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    DialogLayout::CentreOnScreen(this);

    ConnectHandled(btnBrowse, &QPushButton::clicked, this, &FormDbPath::Browse);
    connect(btnSelect, &QPushButton::clicked, this, &FormDbPath::Select);
    connect(btnCancel, &QPushButton::clicked, this, &FormDbPath::reject);

    ErrorManager::instance().HandleErrorsOf([this] {
        txtPath->setText(Settings::instance().DbPath());
        m_initialPath = txtPath->text();
    });
}

QString FormDbPath::PathText() const
{
    return txtPath->text();
}

void FormDbPath::reject()
{
    m_ok = false;
    QDialog::reject();
}

void FormDbPath::Browse()
{
    const QString path =
        Win32API::OpenFileDialog(QString(), this, DatabaseFilter, QStringLiteral("Select database location"));
    if (!path.isEmpty())
        txtPath->setText(path);
}

void FormDbPath::Select()
{
    // A path the settings file could not take while another copy held it is stored when it is
    // selected again, as the user was told to do; a stored one left unchanged is not written again.
    m_ok = txtPath->text().toUpper() != m_initialPath.toUpper() || Settings::instance().DbPathUnstored();
    accept();
}
