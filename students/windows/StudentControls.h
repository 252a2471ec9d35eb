#pragma once

#include "TextBox.h"

#include <QString>
#include <utility>
#include <vector>

class LanguageTexts;
class PhoneCtrl;
class QLabel;
class QWidget;

// The controls the student card's pages and the marks dialog build alike, and the way their
// captions come from a language file.
namespace StudentControls {

// A caption of a control and where its text comes from; the design text stays when the file
// lacks the key.
struct Caption {
    QWidget* control;
    QString key;
    QString designText;
};

// A digits box of at most 20 digits, for phone and fax numbers.
PhoneCtrl* Phone(QWidget* parent, const QString& name);
// Binds a ValidatorTextbox to the box, which owns it.
void Limit(TextBox box, qint32 maxLen, bool capitalOff, bool nameOn = false);
// Sets each caption from the section, then lays the controls out for the reading direction of
// the interface language.
void ApplyCaptions(const LanguageTexts& texts, const QString& section, const std::vector<Caption>& captions,
                   const QList<QWidget*>& layoutControls);
// Sets each control's tip from the file's section "Tooltips" under its key; the control's own tip
// stays when the file lacks the key.
void ApplyToolTips(const LanguageTexts& texts, const std::vector<std::pair<QWidget*, QString>>& tips);

}
