#include "InsertedParts.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

using InsertedParts::Part;

// A name or a text between quotes of any kind.
const QRegularExpression& quotedPart()
{
    static const QRegularExpression quoted(
        QStringLiteral(R"((?<!\w)(?:'[^'\n]+'|"[^"\n]+"|\x{2018}[^\x{2019}]+\x{2019}|\x{201C}[^\x{201D}]+\x{201D}|)"
                       R"(\x{AB}[^\x{BB}]+\x{BB})(?!\w))"));
    return quoted;
}

// The root, the home folder or a drive.
const QString PathStart = QStringLiteral(R"((?:[/\\]|~/|[A-Za-z]:[/\\]))");

const QRegularExpression& unquotedPath()
{
    // A word of a name, and the words a space may follow inside one: in a folder's name any but one
    // ending a clause, in the file's name also none ending a sentence.
    const QString word = QStringLiteral(R"([^\s/\\]+)");
    const QString folderWord = QStringLiteral(R"([^\s/\\]*[^\s/\\,;:!?])");
    const QString fileWord = QStringLiteral(R"([^\s/\\]*[^\s/\\.,;:!?])");
    const QString folder = QStringLiteral("(?:%1 )*%2[/\\\\]").arg(folderWord, word);
    // The file's name is of several words only when they end with an extension: else the words
    // after the path's first space are the sentence's own ("the file /srv/data does not exist").
    const QString file = QStringLiteral(R"((?:(?:%1 )+?[^\s/\\]*\.\w+|[^\s/\\]*?))").arg(fileWord);
    const QString end = QStringLiteral(R"((?=[.,;:!?)]*(?:\s|$)))");
    static const QRegularExpression path(QStringLiteral(R"((?<![^\s(]))") + PathStart
                                         + QStringLiteral("(?:%1)*%2%3").arg(folder, file, end));
    return path;
}

// A folder named unquoted before the clause ends, its last name holding a space, is cut at that
// space; it is whole when the paragraph names it again as the folder of a later path, as in "the
// folder /srv/school data, which holds the file /srv/school data/tfdb.mdb".
qsizetype wholeFolderLength(const QString& paragraph, const Part& path)
{
    static const QRegularExpression nextWord(QStringLiteral(R"( ([^\s/\\]*?)([.,;:!?]*)(?=\s|$))"));
    qsizetype end = path.from + path.length;
    for (;;) {
        const QRegularExpressionMatch word = nextWord.match(paragraph, end, QRegularExpression::NormalMatch,
                                                            QRegularExpression::AnchorAtOffsetMatchOption);
        if (!word.hasMatch() || word.capturedLength(1) == 0)
            return path.length;
        end = word.capturedEnd(1);
        const QString folder = paragraph.mid(path.from, end - path.from);
        for (const QChar separator : {QLatin1Char('/'), QLatin1Char('\\')}) {
            if (paragraph.indexOf(folder + separator, end) >= 0)
                return folder.size();
        }
        if (word.capturedLength(2) > 0)
            return path.length;
    }
}

}

namespace InsertedParts {

std::vector<Part> Of(const QString& paragraph)
{
    static const QRegularExpression quotedPath(QStringLiteral("^.") + PathStart);
    std::vector<Part> parts;
    for (const QRegularExpressionMatch& quote : quotedPart().globalMatch(paragraph)) {
        if (quotedPath.match(quote.captured()).hasMatch())
            parts.push_back({quote.capturedStart() + 1, quote.capturedLength() - 2, true});
        else
            parts.push_back({quote.capturedStart(), quote.capturedLength(), false});
    }
    for (const QRegularExpressionMatch& unquoted : unquotedPath().globalMatch(paragraph)) {
        Part path{unquoted.capturedStart(), unquoted.capturedLength(), true};
        const bool inQuote = std::any_of(parts.begin(), parts.end(), [&path](const Part& part) {
            return path.from < part.from + part.length && part.from < path.from + path.length;
        });
        if (inQuote || path.length < 2)
            continue;
        path.length = wholeFolderLength(paragraph, path);
        parts.push_back(path);
    }
    std::sort(parts.begin(), parts.end(), [](const Part& one, const Part& other) { return one.from < other.from; });
    return parts;
}

}
