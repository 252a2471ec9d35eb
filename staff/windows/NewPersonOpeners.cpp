/*
 * Opens the person editor, without an owner, on a fresh record whose kind is set first, so the
 * editor picks its captions and language by it.
 */
#include "NewPersonOpeners.h"

#include "FormTeacher.h"
#include "Teacher.h"

namespace Module1 {

namespace {

void AddNew(qint32 kind)
{
    // The record is new and unstored, so the editor opens without its Time Off page.
    auto person = std::make_shared<Teacher>();
    person->settflag(kind);
    FormTeacher::Edit(std::move(person), nullptr);
}

}

void AddNewEmployee()
{
    AddNew(Teacher::KindEmployee);
}

void AddNewCustomer()
{
    AddNew(Teacher::KindCustomer);
}

}
