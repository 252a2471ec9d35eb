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
#include <QPointer>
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

// The window the user last worked in, other than a box. A second question asked right after the
// first box closed finds no active window: the window that asked is not active again yet.
QPointer<QWidget>& lastWorkedWindow()
{
    static QPointer<QWidget> window;
    return window;
}

void followWorkedWindow()
{
    static bool following = false;
    if (following || !qApp)
        return;
    following = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        if (now && !qobject_cast<QMessageBox*>(now->window()))
            lastWorkedWindow() = now->window();
    });
}

// The window a box comes from: its owner's window, else the active window, else the window the
// user last worked in; none when the program shows no window at all.
QWidget* askingWindow(const MessageBox::Request& request)
{
    if (auto* owner = qobject_cast<QWidget*>(request.owner))
        return owner->window();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return lastWorkedWindow();
}

}

namespace WidgetSeams {

std::unique_ptr<QMessageBox> BuildMessageBox(const MessageBox::Request& request)
{
    auto box = std::make_unique<QMessageBox>(qtIcon(request.icon), request.title, request.prompt,
                                             qtButtons(request.buttons), qobject_cast<QWidget*>(request.owner));
    // A box is a window of its own, which Qt would lay out from left to right whatever its owner:
    // it reads in the direction of the window it comes from, its icon and Yes on that window's side.
    if (const QWidget* window = askingWindow(request))
        box->setLayoutDirection(window->layoutDirection());
    return box;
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
    followWorkedWindow();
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
