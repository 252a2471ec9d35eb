#include "FormDescription.h"

#include "DialogLayout.h"
#include "ModuleStartWindows.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 330;

}

const QString FormDescription::Placeholder = QStringLiteral("Enter some description here");

FormDescription::FormDescription(QWidget* owner)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      m_desc(DialogLayout::Input<QPlainTextEdit>(this, QStringLiteral("txtDesc"))),
      btnSelect(DialogLayout::Button(this, QStringLiteral("btnSelect"), QStringLiteral("&OK"),
                                     QStringLiteral("Save changes"))),
      btnCancel(DialogLayout::CloseButton(this))
{
    setObjectName(QStringLiteral("FormDescription"));
    setWindowTitle(QStringLiteral("Class Changing Description"));
    setProperty("HelpContextID", HelpTopic);
    m_desc->setPlainText(Placeholder);
    m_desc->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_desc->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_desc->setLineWrapMode(QPlainTextEdit::NoWrap);
    btnSelect->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_desc, 1);
    layout->addLayout(DialogLayout::ButtonRow({btnSelect, btnCancel}));
    setFixedSize(360, 220);
    // Mirrored in a right-to-left language like the journal it is opened from.
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(), this);

    m_desc->installEventFilter(this);
    connect(btnSelect, &QPushButton::clicked, this, [this] {
        m_ok = m_desc->toPlainText() != Placeholder;
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &FormDescription::reject);
}

void FormDescription::reject()
{
    m_ok = false;
    QDialog::reject();
}

bool FormDescription::eventFilter(QObject* watched, QEvent* event)
{
    // Typing replaces the placeholder; a note of the user's own is kept whole. The box is looked at
    // when the selection is made: a paste from the box's context menu lands between its closing,
    // which gives the focus back, and the selection.
    if (watched == m_desc && event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, m_desc, [box = m_desc] {
            if (box->toPlainText() == Placeholder)
                box->selectAll();
        });
    }
    return QDialog::eventFilter(watched, event);
}
