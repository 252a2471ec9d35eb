#pragma once

#include <QString>
#include <vector>

// The parts of a paragraph of a box that are not the sentence's own words: quoted names and texts,
// and file paths, quoted or not.
namespace InsertedParts {

struct Part {
    qsizetype from;
    qsizetype length;
    bool path;
};

// The parts in the order they stand. A quoted path is the text between its quotes. An unquoted one
// runs from the root, the home folder or a drive through its folders, whose names may hold spaces,
// to its last name: one word, or several ending with an extension, or those of a folder the
// paragraph names again before a later name; less the punctuation that ends the sentence after it.
std::vector<Part> Of(const QString& paragraph);

}
