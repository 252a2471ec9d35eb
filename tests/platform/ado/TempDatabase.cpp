#include "TempDatabase.h"

#include <QFile>

TempDatabase::TempDatabase() : m_path(m_folder.filePath(QStringLiteral("school.db")))
{
    // An empty file is an empty database; the layer never creates one itself.
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        ADD_FAILURE() << "cannot create " << m_path.toStdString();
    file.close();
    m_connection.Open(m_path);
}

void TempDatabase::run(std::initializer_list<const char*> statements)
{
    for (const char* sql : statements)
        m_connection.Execute(QString::fromUtf8(sql));
}

Variant TempDatabase::scalar(const QString& sql)
{
    return m_connection.Execute(sql)->Value(0);
}
