#pragma once

#include "AppointmentDatabase.h"
#include "DialogScripts.h"
#include "MessageBoxRecorder.h"

#include <QStringList>

class QDialog;
class QLineEdit;
class QWidget;

// The appointment book's database with a teacher logged in, message boxes and modal dialogs
// answered by the test.
class AppointmentWindowsFixture : public AppointmentDatabase {
protected:
    AppointmentWindowsFixture();

    // Chooses the language and puts the language files, given as file name and text, beside the program.
    void useLanguage(const QString& language, const std::vector<std::pair<QString, QString>>& files) const;
    // The shipped language file of that name, as text.
    static QString shippedFile(const QString& name);
    // Types the text into the box as a user would, any script included.
    static void type(QWidget* box, const QString& text);
    // The inner box of the named digits box, or the named box itself.
    static QLineEdit* lineBox(QWidget* window, const QString& name);
    // The box is left, as when the user moves on.
    static void leave(QWidget* box);

    MessageBoxRecorder boxes;
    DialogScripts dialogs;
};
