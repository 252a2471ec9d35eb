#pragma once

#include "Variant.h"

#include <QHash>
#include <QString>
#include <functional>

// Opens the windows reached by name: the student card "FormStudent", the marks dialog
// "FormMarksCert" and the two ID cards "FormPrintStudentID" and "FormProntEmploeeID". Their
// subsystems register how each is opened when the program starts; until then a name is as unknown
// as any other.
class FormManager {
public:
    // Opens or re-targets one window from the values StartFormAsynch was given, in order:
    // "FormStudent" takes the owner window and the Student (or none for a new blank student);
    // "FormMarksCert" takes the Student, the Class and the owner window; the ID cards take the
    // Student or the Teacher and the owner window.
    using Opener = std::function<void(const Variant&, const Variant&, const Variant&, const Variant&)>;

    static FormManager& instance();

    // Raises 666 "Unknown form type - " and the name for a name that is not registered, compared
    // exactly, case included.
    void StartFormAsynch(const QString& name, const Variant& value1 = Variant(), const Variant& value2 = Variant(),
                         const Variant& value3 = Variant(), const Variant& value4 = Variant()) const;
    // Sets how one of the named windows is opened; an empty opener takes it away again.
    // Any other name raises as StartFormAsynch does.
    void RegisterForm(const QString& name, Opener opener);

private:
    FormManager() = default;
    [[noreturn]] static void RaiseUnknown(const QString& name);

    QHash<QString, Opener> m_openers;
};
