#include "Shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The desktop's opener answers at once when it finds no application for the target. One that
// takes longer has started the application and waits for it, which may take as long as the user
// reads the file: it keeps running and counts as opened.
constexpr int OpenerAnswerMilliseconds = 3000;

// The desktop's opener tells by its exit status whether an application took the target, which a
// detached start never reports.
bool OpenWithDesktop(const QString& opener, const QString& target)
{
    auto* process = new QProcess;
    // Whatever the opener says goes where the program's own messages go.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start(opener, {target});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(OpenerAnswerMilliseconds))
        return true;
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
}

}

bool Shell::Open(const QString& target)
{
    return seam()(target);
}

std::optional<bool> Shell::OpenWithDesktopOpener(const QString& target)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return std::nullopt;
    return OpenWithDesktop(opener, QFileInfo::exists(target) ? QFileInfo(target).absoluteFilePath() : target);
}

Seam<bool(const QString&)>& Shell::seam()
{
    // Without the desktop's opener, nothing opens until the window side installs its own way.
    static Seam<bool(const QString&)> instance(
        [](const QString& target) { return OpenWithDesktopOpener(target).value_or(false); });
    return instance;
}
