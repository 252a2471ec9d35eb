#pragma once

#include <QHash>
#include <QString>

// One section of a language file: texts by key, keys compared without regard to case.
class GlosselSection {
public:
    GlosselSection() = default;
    GlosselSection(QString name, QHash<QString, QString> values);

    const QString& Name() const { return m_name; }
    // The text under the key; raises when the section has no such key.
    QString Value(const QString& key) const;

private:
    QString m_name;
    QHash<QString, QString> m_values; // keyed by the lower-case key
};
