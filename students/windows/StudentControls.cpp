/*
 * Builds the inputs that the student pages share and sets captions and tips from a LanguageTexts.
 * Each lookup passes the current text as its fallback, so a missing key keeps that text.
 */
#include "StudentControls.h"

#include "DialogLayout.h"
#include "LanguageTexts.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "PhoneCtrl.h"
#include "ValidatorTextbox.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace {

constexpr qint32 PhoneLength = 20;

// Only labels, buttons and group boxes take a caption; any other control is left as it is.
void SetCaption(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(text);
}

}

namespace StudentControls {

PhoneCtrl* Phone(QWidget* parent, const QString& name)
{
    auto* box = DialogLayout::Input<PhoneCtrl>(parent, name);
    box->setMaxLength(PhoneLength);
    return box;
}

void Limit(TextBox box, qint32 maxLen, bool capitalOff, bool nameOn)
{
    // The validator is parented to the box's widget, so Qt deletes it with that widget.
    auto* validator = new ValidatorTextbox(box.widget());
    validator->CapitalOff = capitalOff;
    validator->NameOn = nameOn;
    validator->setMaxLen(maxLen);
    validator->setControl(box);
}

void ApplyCaptions(const LanguageTexts& texts, const QString& section, const std::vector<Caption>& captions,
                   const QList<QWidget*>& layoutControls)
{
    // The controls are laid out first, with a null second argument, and the caption texts are set
    // after that.
    ModuleStart::ApplyLanguageLayout(layoutControls, nullptr);
    for (const Caption& caption : captions)
        SetCaption(caption.control, texts.Text(section, caption.key, caption.designText));
}

void ApplyToolTips(const LanguageTexts& texts, const std::vector<std::pair<QWidget*, QString>>& tips)
{
    for (const auto& [control, key] : tips)
        control->setToolTip(texts.Text(QStringLiteral("Tooltips"), key, control->toolTip()));
}

}
