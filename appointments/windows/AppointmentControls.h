#pragma once

#include "TextBox.h"

#include <QString>
#include <utility>
#include <vector>

class LanguageTexts;
class QLabel;
class QWidget;

// The controls the two pages of the appointment dialog build alike, and the way their captions
// come from the dialog's language file.
namespace AppointmentControls {

// A label that remembers its built-in caption, for languages that lack its key.
QLabel* Label(QWidget* parent, const QString& name, const QString& caption);
// The bold light-cyan bar across the top of a page.
QLabel* TitleBar(QWidget* parent, const QString& caption);
template <class Box>
Box* Input(QWidget* parent, const QString& name)
{
    auto* box = new Box(parent);
    box->setObjectName(name);
    return box;
}
// Keeps the box within maxLen characters and its text as typed; the box owns the validator.
void LimitAsTyped(TextBox box, qint32 maxLen);
// The page's font: the pixel layout was designed for an 8-point dialog font.
void UseDesignFont(QWidget* page);
// Lays the page and its controls out for the interface language's reading direction, then
// captions each label from the section, a missing file, section or key keeping the built-in one.
void ApplyCaptions(QWidget* page, const LanguageTexts& texts, const QString& section,
                   const std::vector<std::pair<QLabel*, QString>>& captions);

}
