#pragma once

#include <QByteArray>
#include <QString>

namespace ado {

// Bytes in memory, as photos pass between byte columns, pictures and files.
class Stream {
public:
    void Open() { m_open = true; m_bytes.clear(); }
    void Close() { m_open = false; m_bytes.clear(); }
    bool IsOpen() const { return m_open; }
    qint64 Size() const { return m_bytes.size(); }
    void Write(const QByteArray& bytes);
    QByteArray Read() const { return m_bytes; }
    // Writes the bytes to the file, creating or overwriting it; raises on failure.
    void SaveToFile(const QString& path) const;
    // Replaces the bytes with the file's; raises on failure.
    void LoadFromFile(const QString& path);

private:
    bool m_open = false;
    QByteArray m_bytes;
};

}
