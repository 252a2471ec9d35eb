/*
 * Runs a Python reader on a saved workbook and keeps the JSON it prints; has, cell and width look
 * into its cells and widths objects.
 */
#include "WorkbookReadBack.h"

#include <QJsonDocument>
#include <QProcess>
#include <stdexcept>

WorkbookReadBack::WorkbookReadBack(const QString& path)
{
    // Debian's interpreter: the one on the PATH may lack openpyxl.
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(READ_XLSX_SCRIPT), path});
    // Waits up to 60 seconds; a timeout, a crash or a non-zero exit throws with the reader's error
    // output.
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        throw std::runtime_error("reading " + path.toStdString() + " failed: " + reader.readAllStandardError().toStdString());
    // Output that is not a JSON object gives an empty object, so every later query finds nothing.
    m_sheet = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

bool WorkbookReadBack::has(const QString& cell) const
{
    return m_sheet[QStringLiteral("cells")].toObject().contains(cell);
}

QJsonObject WorkbookReadBack::cell(const QString& cell) const
{
    return m_sheet[QStringLiteral("cells")].toObject()[cell].toObject();
}

double WorkbookReadBack::width(const QString& column) const
{
    return m_sheet[QStringLiteral("widths")].toObject()[column].toDouble();
}
