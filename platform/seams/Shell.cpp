#include "Shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The desktop's opener usually answers within this time. One that takes longer is either still
// looking for an application or has started one and waits for it, as long as the user reads the
// file; the program goes on and hears its answer when it comes.
constexpr int OpenerAnswerMilliseconds = 3000;

bool Succeeded(const QProcess& process)
{
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The desktop's opener tells by its exit status whether an application took the target, which
// the desktop services' detached start never reports.
bool OpenWithDesktop(const QString& opener, const QString& target, const Shell::NotOpened& notOpenedLater)
{
    auto* process = new QProcess;
    // Whatever the opener says goes where the program's own messages go.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(opener, {target});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (process->waitForFinished(OpenerAnswerMilliseconds)) {
        const bool opened = Succeeded(*process);
        delete process;
        return opened;
    }
    QObject::connect(process, &QProcess::finished, process, [process, notOpenedLater] {
        if (!Succeeded(*process) && notOpenedLater)
            notOpenedLater();
        process->deleteLater();
    });
    return true;
}

}

bool Shell::Open(const QString& target, const NotOpened& notOpenedLater)
{
    return seam()(target, notOpenedLater);
}

std::optional<bool> Shell::OpenWithDesktopOpener(const QString& target, const NotOpened& notOpenedLater)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return std::nullopt;
    return OpenWithDesktop(opener, QFileInfo::exists(target) ? QFileInfo(target).absoluteFilePath() : target, notOpenedLater);
}

Seam<bool(const QString&, const Shell::NotOpened&)>& Shell::seam()
{
    // Without the desktop's opener, nothing opens until the window side installs its own way.
    static Seam<bool(const QString&, const NotOpened&)> instance([](const QString& target, const NotOpened& notOpenedLater) {
        return OpenWithDesktopOpener(target, notOpenedLater).value_or(false);
    });
    return instance;
}
