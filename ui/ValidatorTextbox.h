#pragma once

#include "TextBoxValidator.h"

// Keeps a text box within its length limit and writes its text back capitalised when the box
// is left: the first letter upper case and the rest lower case, every word so with NameOn, the
// text as typed with CapitalOff.
class ValidatorTextbox : public TextBoxValidator {
    Q_OBJECT

public:
    explicit ValidatorTextbox(QObject* parent = nullptr);
    // Watches the box with CapitalOff set, so that it keeps the text as typed within maxLen; the box
    // owns the watcher.
    static ValidatorTextbox* WatchAsTyped(QLineEdit* box, qint32 maxLen);

    bool CapitalOff = false;
    bool NameOn = false;

protected:
    void Leave() override;

private:
    // The trimmed text with its first character upper case and all others lower case.
    static QString Capitalise(const QString& text);
};
