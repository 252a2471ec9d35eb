#include "AppointmentControls.h"

#include "LanguageTexts.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "ValidatorTextbox.h"

#include <QColor>
#include "DialogLayout.h"

#include <QLabel>
#include <QPalette>

namespace {


}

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
    for (const auto& [label, key] : captions)
        label->setText(texts.Text(section, key, DialogLayout::BuiltInText(label)));
}

}
