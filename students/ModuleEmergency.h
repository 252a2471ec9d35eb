#pragma once

// A student's second emergency contact and the special needs of both, kept in columns of
// Students.
namespace ModuleEmergency {

// Adds the emergency-contact columns when the database lacks them; reports nothing.
void EnsureEmergencyColumns();

}
