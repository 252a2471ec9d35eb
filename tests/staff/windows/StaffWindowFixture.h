#pragma once

#include "StaffFixture.h"
#include "WithDialogs.h"

#include <QLocale>
#include <QString>

#include <QWidget>

// The staff fixture with the window-opening command registered, for driving the staff windows.
class StaffWindowFixture : public WithDialogs<StaffFixture> {
protected:
    StaffWindowFixture();
    ~StaffWindowFixture() override;

    template <class Control>
    static Control* control(const QWidget* window, const char* name)
    {
        auto* found = window->findChild<Control*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Types into the named box (a line box or a digits box) and leaves it, as a user would.
    static void type(QWidget* window, const char* box, const QString& text);
    static void click(QWidget* window, const char* button);
    // Puts the shipped language file into the program folder and chooses the language.
    void useLanguageFile(const QString& name, const QString& language) const;
    static void useLocale(const char* name) { QLocale::setDefault(QLocale(QLatin1String(name))); }
};
