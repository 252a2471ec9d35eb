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

// Keeps the box within maxLen characters and its text as typed; the box owns the validator.
void LimitAsTyped(TextBox box, qint32 maxLen);
// Lays the page and its controls out for the interface language's reading direction, then
// captions each label from the section, a missing file, section or key keeping the built-in one,
// and starts each caption where the reading starts.
void ApplyCaptions(QWidget* page, const LanguageTexts& texts, const QString& section,
                   const std::vector<std::pair<QLabel*, QString>>& captions);

}
