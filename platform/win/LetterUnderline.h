#pragma once

#include "DrawnTexts.h"

class MnemonicCaption;
class QPainter;

// The line under a caption's underlined letter, drawn by the program itself under the place the
// letter takes in its laid-out word, so that no font can move it beside the letter and the word
// stays joined.
class LetterUnderline {
public:
    // Draws the line of `caption`'s letter under each copy of the caption in `drawn` (a style may
    // draw a shadow before the text), in that copy's pen. `flags` are those the caption was drawn
    // with: they say whether it wrapped within `width` and which way it reads.
    static void Draw(QPainter& painter, const MnemonicCaption& caption, const std::vector<DrawnTexts::Run>& drawn,
                     int flags = 0, qreal width = 0);
};
