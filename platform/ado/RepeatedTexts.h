#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace ado {

// The texts of a result's columns, made once for each text repeated down a column: a join gives
// a class's title and teacher on every enrolment, so that the rows share one copy of each rather
// than one allocation per row. A column of mostly different texts (names) stops being pooled once
// it has shown many.
class RepeatedTexts {
public:
    explicit RepeatedTexts(int columns);

    QString Text(int column, const char* utf8, int size);

private:
    struct Column {
        QHash<QByteArray, QString> seen;
        bool pooled = true;
    };
    std::vector<Column> m_columns;
};

}
