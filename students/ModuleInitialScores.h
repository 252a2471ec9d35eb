#pragma once

// A student's four initial scores (listening, grammar, reading, vocabulary), kept in columns of
// Students.
namespace ModuleInitialScores {

// Adds the score columns when the database lacks them; reports nothing.
void EnsureScoreColumns();

}
