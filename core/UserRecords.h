#pragma once

#include <QString>
#include <QStringList>

// The stored user accounts of table ST, one stored text per row. A stored account is never changed
// in place: it is deleted and inserted anew. The stored text is the account's version: a change or
// deletion names the text it loaded and is refused when another copy of the program changed or
// removed that account meanwhile.
namespace UserRecords {

// The stored text of every account, in table order.
QStringList Load();
void Insert(const QString& storedText);
// Removes the account's row as it was loaded; refused (666 naming the login) when another copy of
// the program changed or removed it meanwhile: changed while an account of the login is still
// stored, in the words of a deletion from the list of users, which reads itself again after the
// refusal; otherwise as an account that no longer exists.
void Delete(const QString& login, const QString& loadedText);
// Replaces the account's row as it was loaded by one of the new text, in one transaction; refused
// as Delete is, and then nothing is changed.
void Replace(const QString& login, const QString& loadedText, const QString& newText);

}
