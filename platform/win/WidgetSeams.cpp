#include "WidgetSeams.h"

#include "Beep.h"
#include "FileDialog.h"
#include "LeftToRightTextDelegate.h"
#include "MessageBox.h"
#include "Screen.h"
#include "Shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTextDocument>
#include <QTreeView>
#include <QUrl>
#include <vector>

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

// The windows the user worked in, other than boxes, the latest last. A box asked right after a
// window closed finds no active window: the window that opened it is not active again yet, and the
// one last worked in is gone, as a chooser is once its choice led to a refusal.
std::vector<QPointer<QWidget>>& workedWindows()
{
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

void noteWorkedWindow(QWidget* window)
{
    std::vector<QPointer<QWidget>>& windows = workedWindows();
    std::erase_if(windows, [window](const QPointer<QWidget>& worked) { return !worked || worked == window; });
    windows.emplace_back(window);
}

// The window the user last worked in that is still on the screen.
QWidget* lastWorkedWindow()
{
    const std::vector<QPointer<QWidget>>& windows = workedWindows();
    for (auto worked = windows.rbegin(); worked != windows.rend(); ++worked) {
        if (*worked && (*worked)->isVisible())
            return *worked;
    }
    return nullptr;
}

void followWorkedWindow()
{
    static bool following = false;
    if (following || !qApp)
        return;
    following = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        if (now && !qobject_cast<QMessageBox*>(now->window()))
            noteWorkedWindow(now->window());
    });
}

// The box's text takes the box's direction in every paragraph. Its paragraphs would otherwise each
// take the direction of their first letter: in Arabic, one opening with an English word such as
// "Error:" would read from the left, its last line hanging at the left edge under right-aligned lines.
void readTextInBoxDirection(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // A label whose text cannot be selected draws it in its own direction already.
    QTextDocument* text = label ? label->findChild<QTextDocument*>() : nullptr;
    if (!text)
        return;
    QTextOption option = text->defaultTextOption();
    option.setTextDirection(box.layoutDirection());
    text->setDefaultTextOption(option);
}

// Qt sizes the file list's size, type and date columns for English samples, so that translated
// or longer texts, or a wider font, are cut: they take the room their texts need, and the names the
// rest. Sizes and dates read from the left also in a mirrored dialog.
void fitDetailColumns(QFileDialog& dialog)
{
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details)
        return;
    enum Column { Name, Size, Type, Modified };
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(Name, QHeaderView::Stretch);
    for (const Column column : {Size, Type, Modified})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    LeftToRightTextDelegate::UseForColumns(details, {Size, Modified});
}

// The window a box or dialog comes from: its owner's window, else the active window, else the
// window the user last worked in; none when the program shows no window at all.
QWidget* askingWindow(QObject* owner)
{
    if (auto* widget = qobject_cast<QWidget*>(owner))
        return widget->window();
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
    if (const QWidget* window = askingWindow(request.owner))
        box->setLayoutDirection(window->layoutDirection());
    readTextInBoxDirection(*box);
    return box;
}

std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialog::Request& request)
{
    auto dialog = std::make_unique<QFileDialog>(qobject_cast<QWidget*>(request.owner), request.title, request.folder,
                                                request.filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // A window of its own, as a box is: it reads in the direction of the window it comes from.
    if (const QWidget* window = askingWindow(request.owner))
        dialog->setLayoutDirection(window->layoutDirection());
    fitDetailColumns(*dialog);
    return dialog;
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
        const std::unique_ptr<QFileDialog> dialog = WidgetSeams::BuildFileDialog(request);
        return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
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
