#include "AppointmentControls.h"

#include "DialogLayout.h"
#include "LanguageTexts.h"
#include "ModuleStartWindows.h"
#include "ValidatorTextbox.h"

#include <QLabel>

namespace AppointmentControls {

void LimitAsTyped(TextBox box, qint32 maxLen)
{
    auto* validator = new ValidatorTextbox(box.widget());
    validator->CapitalOff = true;
    validator->setMaxLen(maxLen);
    validator->setControl(box);
}

void ApplyCaptions(QWidget* page, const LanguageTexts& texts, const QString& section,
                   const std::vector<std::pair<QLabel*, QString>>& captions)
{
    ModuleStart::ApplyLanguageLayout(page->findChildren<QWidget*>() << page, nullptr);
    // The pages' captions were designed to size themselves to their texts, so each stands at the
    // reading edge of its place; the language layout's fixed left side would push a right-to-left
    // caption against its box.
    for (const auto& [label, key] : captions) {
        label->setText(texts.Text(section, key, DialogLayout::BuiltInText(label)));
        DialogLayout::AlignToReadingStart(label);
    }
}

}
