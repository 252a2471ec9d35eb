#include "WidgetSeams.h"

#include "Beep.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "Screen.h"
#include "Shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace {

QMessageBox::Icon qtIcon(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::Icon::Critical:
        return QMessageBox::Critical;
    case MessageBox::Icon::Question:
        return QMessageBox::Question;
    case MessageBox::Icon::Exclamation:
        return QMessageBox::Warning;
    case MessageBox::Icon::Information:
        return QMessageBox::Information;
    case MessageBox::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageBox::Buttons buttons)
{
    switch (buttons) {
    case MessageBox::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageBox::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageBox::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageBox::Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

}

namespace WidgetSeams {

std::unique_ptr<QMessageBox> BuildMessageBox(const MessageBox::Request& request)
{
    return std::make_unique<QMessageBox>(qtIcon(request.icon), request.title, request.prompt, qtButtons(request.buttons),
                                         qobject_cast<QWidget*>(request.owner));
}

}

namespace {

MessageBox::Answer showBox(const MessageBox::Request& request)
{
    const std::unique_ptr<QMessageBox> box = WidgetSeams::BuildMessageBox(request);
    switch (box->exec()) {
    case QMessageBox::Yes:
        return MessageBox::Answer::Yes;
    case QMessageBox::No:
        return MessageBox::Answer::No;
    case QMessageBox::Cancel:
        return MessageBox::Answer::Cancel;
    default:
        // Closing a Yes/No box without a choice counts as No.
        return request.buttons == MessageBox::Buttons::YesNo ? MessageBox::Answer::No : MessageBox::Answer::Ok;
    }
}

}

namespace WidgetSeams {

void Install()
{
    MessageBox::seam().install(showBox);
    FileDialog::seam().install([](const FileDialog::Request& request) {
        return QFileDialog::getOpenFileName(qobject_cast<QWidget*>(request.owner), request.title, request.folder,
                                            request.filter);
    });
    Beep::seam().install([] { QApplication::beep(); });
    Screen::seam().install([] {
        const QScreen* primary = QGuiApplication::primaryScreen();
        return primary ? primary->size() : QSize();
    });
    Shell::seam().install([](const QString& target, const Shell::NotOpened& notOpenedLater) {
        if (const std::optional<bool> opened = Shell::OpenWithDesktopOpener(target, notOpenedLater))
            return *opened;
        return QDesktopServices::openUrl(QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl(target));
    });
}

}
