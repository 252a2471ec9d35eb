#include "AppointmentControls.h"

#include "LanguageTexts.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "ValidatorTextbox.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

namespace {

const char* const BuiltInCaption = "builtInCaption";
constexpr int DesignFontPixels = 11;

}

namespace AppointmentControls {

QLabel* Label(QWidget* parent, const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setProperty(BuiltInCaption, caption);
    return label;
}

QLabel* TitleBar(QWidget* parent, const QString& caption)
{
    QLabel* title = Label(parent, QStringLiteral("labTitle"), caption);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setAutoFillBackground(true);
    QPalette band = title->palette();
    band.setColor(QPalette::Window, QColor(192, 255, 255));
    title->setPalette(band);
    return title;
}

void LimitAsTyped(TextBox box, qint32 maxLen)
{
    auto* validator = new ValidatorTextbox(box.widget());
    validator->CapitalOff = true;
    validator->setMaxLen(maxLen);
    validator->setControl(box);
}

void UseDesignFont(QWidget* page)
{
    QFont designFont = page->font();
    designFont.setPixelSize(DesignFontPixels);
    page->setFont(designFont);
}

void ApplyCaptions(QWidget* page, const LanguageTexts& texts, const QString& section,
                   const std::vector<std::pair<QLabel*, QString>>& captions)
{
    ModuleStart::ApplyLanguageLayout(page->findChildren<QWidget*>() << page, nullptr);
    for (const auto& [label, key] : captions)
        label->setText(texts.Text(section, key, label->property(BuiltInCaption).toString()));
}

}
