/*
 * Lets the user pick the interface language. The combo box is filled under the error manager with
 * the supported languages, sorted without regard to case, and preset to the language in use. OK
 * stores the current text and whether an entry was selected, then closes. Cancel and the close
 * button clear m_ok. The caller reads OK and NewLanguage after the modal run.
 */
#include "FormSelectUiLanguage.h"

#include "ErrorManager.h"
#include "Settings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FormSelectUiLanguage::FormSelectUiLanguage(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      cmbLanguages(new QComboBox(this)),
      btnSave(new QPushButton(QStringLiteral("OK"), this)),
      btnCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("FormSelectUiLanguage"));
    setWindowTitle(QStringLiteral("UI Language"));
    cmbLanguages->setObjectName(QStringLiteral("cmbLanguages"));
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setDefault(true);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* label1 = new QLabel(QStringLiteral("Current language"), this);
    label1->setBuddy(cmbLanguages);
    auto* label2 = new QLabel(
        QStringLiteral("Note: the new language settings will take place after restarting the application"), this);
    label2->setWordWrap(true);
    auto* choice = new QHBoxLayout();
    choice->addWidget(label1);
    choice->addWidget(cmbLanguages, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(label2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnSave, &QPushButton::clicked, this, &FormSelectUiLanguage::Save);
    connect(btnCancel, &QPushButton::clicked, this, &FormSelectUiLanguage::reject);

    ErrorManager::instance().HandleErrorsOf([this] { FillLanguages(); });
}

void FormSelectUiLanguage::reject()
{
    // Cleared so that a dialog shown again after an OK reports false when it is cancelled.
    m_ok = false;
    QDialog::reject();
}

void FormSelectUiLanguage::FillLanguages()
{
    QStringList languages = Settings::instance().LanguagesSupported();
    // Case is ignored, so "english" sorts before "French".
    languages.sort(Qt::CaseInsensitive);
    cmbLanguages->addItems(languages);
    // The match is exact and case-sensitive. If the language in use is not listed, findText gives
    // -1 and the box shows no selection.
    cmbLanguages->setCurrentIndex(
        cmbLanguages->findText(Settings::instance().LanguageUsed(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void FormSelectUiLanguage::Save()
{
    // With no language selected there is nothing to store: OK then means no change.
    m_ok = cmbLanguages->currentIndex() >= 0;
    // The text is read even with nothing selected, where it is empty; OK is false in that case.
    m_newLanguage = cmbLanguages->currentText();
    accept();
}
