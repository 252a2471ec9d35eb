#include "PhoneCtrl.h"

#include "Beep.h"
#include "ErrorManager.h"
#include "FocusChange.h"
#include "ModuleStart.h"
#include "NumberText.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QVBoxLayout>

PhoneCtrl::PhoneCtrl(QWidget* parent) : QWidget(parent), txtValue(new QLineEdit(this))
{
    txtValue->setObjectName(QStringLiteral("txtValue"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtValue);
    setFocusProxy(txtValue);
    setFocusPolicy(txtValue->focusPolicy());
    txtValue->installEventFilter(this);
    connect(txtValue, &QLineEdit::textChanged, this, &PhoneCtrl::TextChanged);
}

void PhoneCtrl::setText(const QString& text)
{
    if (!ModuleStart::IsAllDigits(text))
        ErrorManager::instance().ExceptionInvalidPhoneFormat(QStringLiteral("PhoneCtrl"));
    m_acceptedText = text;
    txtValue->setText(text);
}

bool PhoneCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtValue) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* keyEvent = static_cast<QKeyEvent*>(event);
            KeyDown(keyEvent->key());
            if (IsRefusedCharacter(*keyEvent)) {
                // The space that finishes a host's entry (the journal's mark) is its key, not typing.
                if (keyEvent->key() != Qt::Key_Space || !isSignalConnected(QMetaMethod::fromSignal(&PhoneCtrl::OnSpace)))
                    Beep::Sound();
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
            if (FocusChange::IsBetweenControls(*static_cast<QFocusEvent*>(event)))
                txtValue->selectAll();
            break;
        case QEvent::FocusOut:
            if (FocusChange::IsBetweenControls(*static_cast<QFocusEvent*>(event)))
                emit OnLostFocus();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PhoneCtrl::TextChanged()
{
    // A digit of another script is kept as the Latin digit it stands for, the form stored numbers
    // and marks are read in; showing that text is itself a change and runs these steps for it.
    const QString latin = NumberText::LatinDigits(txtValue->text());
    if (latin != txtValue->text()) {
        const qsizetype shrunk = txtValue->text().size() - latin.size();
        const qsizetype caret = std::clamp<qsizetype>(txtValue->cursorPosition() - shrunk, 0, latin.size());
        txtValue->setText(latin);
        txtValue->setCursorPosition(static_cast<int>(caret));
        return;
    }
    // Putting the accepted text back is itself a change and runs these steps again for it.
    if (txtValue->text().size() > m_maxLength) {
        PutAcceptedTextBack();
        emit OnExceedMaxLength();
    }
    if (!ModuleStart::IsAllDigits(txtValue->text()))
        PutAcceptedTextBack();
    m_acceptedText = txtValue->text();
    emit OnChange();
}

void PhoneCtrl::PutAcceptedTextBack()
{
    // An edit of the user's that the box takes back is heard, not silently lost.
    if (txtValue->text() != m_acceptedText)
        Beep::Sound();
    // The caret goes back to where the refused edit began, as near as the accepted text allows.
    const qsizetype growth = txtValue->text().size() - m_acceptedText.size();
    const qsizetype caret = std::clamp<qsizetype>(txtValue->cursorPosition() - std::max<qsizetype>(growth, 0), 0,
                                                  m_acceptedText.size());
    txtValue->setText(m_acceptedText);
    txtValue->setCursorPosition(static_cast<int>(caret));
}

void PhoneCtrl::KeyDown(int keyCode)
{
    switch (keyCode) {
    case Qt::Key_Up:
        emit OnUpBotton();
        break;
    case Qt::Key_Down:
        emit OnDownBotton();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit OnEnter();
        break;
    case Qt::Key_Space:
        emit OnSpace();
        break;
    default:
        break;
    }
    emit OnKeyDown(keyCode);
}

bool PhoneCtrl::IsRefusedCharacter(const QKeyEvent& event)
{
    // Keyboard shortcuts (copy, cut, paste, undo) still work: what they leave in the box goes
    // through the change rule like any other change.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    return !ModuleStart::IsAllDigits(NumberText::LatinDigits(text));
}
