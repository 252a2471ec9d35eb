#include "WidgetSeams.h"

#include "Beep.h"
#include "FileDialog.h"
#include "InsertedParts.h"
#include "JoinedMnemonicStyle.h"
#include "LeftToRightTextDelegate.h"
#include "MessageBox.h"
#include "Screen.h"
#include "Shell.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeView>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <utility>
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

// A paragraph reads in the direction of most of its own letters, those outside quoted names and
// paths (a name or a path inside a sentence does not turn it around); only when it has no letters of
// its own do its quoted names count, and a tie keeps the box's direction.
Qt::LayoutDirection paragraphDirection(const QString& paragraph, const std::vector<InsertedParts::Part>& inserted,
                                       Qt::LayoutDirection box)
{
    struct Letters {
        int leftToRight = 0;
        int rightToLeft = 0;
    } own, quoted;
    for (qsizetype at = 0; at < paragraph.size(); ++at) {
        const auto part = std::find_if(inserted.begin(), inserted.end(), [at](const InsertedParts::Part& inside) {
            return at >= inside.from && at < inside.from + inside.length;
        });
        if (part != inserted.end() && part->path)
            continue;
        Letters& letters = part == inserted.end() ? own : quoted;
        switch (paragraph.at(at).direction()) {
        case QChar::DirL:
            ++letters.leftToRight;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            ++letters.rightToLeft;
            break;
        default:
            break;
        }
    }
    const Letters& counted = own.leftToRight + own.rightToLeft > 0 ? own : quoted;
    if (counted.leftToRight == counted.rightToLeft)
        return box;
    return counted.leftToRight > counted.rightToLeft ? Qt::LeftToRight : Qt::RightToLeft;
}

// The marks that keep a path apart from the words around it, each of its names apart from the
// names beside it, and a name on one line where it breaks at a hyphen.
const QChar StartOfPath(0x2066);
const QChar StartOfName(0x200E);
const QChar EndOfPath(0x2069);
const QChar Unbroken(0x2060);

// Keeps a path reading as written among words of either direction, since two names of right-to-left
// letters with only a separator between them would otherwise read as one run, the later first. A
// line of the box's text breaks the path only after a separator, so that each name stands whole.
void isolatePath(QTextCursor& cursor, qsizetype from, qsizetype length)
{
    const QString path = cursor.block().text().mid(from, length);
    const qsizetype start = cursor.block().position() + from;
    cursor.setPosition(start + length);
    cursor.insertText(QString(EndOfPath));
    // From the end back, so that the marks added leave the earlier places as they were.
    for (qsizetype at = length - 1; at >= 0; --at) {
        cursor.setPosition(start + at + 1);
        if (path.at(at) == QLatin1Char('/') || path.at(at) == QLatin1Char('\\')) {
            cursor.insertText(QString(StartOfName));
        } else if (path.at(at).category() == QChar::Punctuation_Dash) {
            cursor.insertText(QString(Unbroken));
        } else if (path.at(at) == QLatin1Char(' ')) {
            cursor.setPosition(start + at, QTextCursor::KeepAnchor);
            cursor.insertText(QString(QChar::Nbsp));
        }
    }
    cursor.setPosition(start);
    cursor.insertText(QString(StartOfPath));
}

// Each paragraph of the box's text reads in the direction of its own words, so that an English
// question in an Arabic box keeps its question mark at its end; a path reads as written whatever
// the words around it. The paragraphs stand as one block on the side the box reads from, whatever
// their own direction.
void readEachParagraphInItsOwnDirection(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const Qt::Alignment side = box.layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment((label->alignment() & Qt::AlignVertical_Mask) | side | Qt::AlignAbsolute);
    // A label whose text cannot be selected, as in some styles, draws it itself, each paragraph in the
    // direction of its first letter.
    QTextDocument* text = label->findChild<QTextDocument*>();
    if (!text)
        return;
    // The label fills its document with its text only when it is first measured.
    label->sizeHint();
    for (int number = 0; number < text->blockCount(); ++number) {
        const QTextBlock paragraph = text->findBlockByNumber(number);
        const std::vector<InsertedParts::Part> inserted = InsertedParts::Of(paragraph.text());
        QTextCursor cursor(paragraph);
        QTextBlockFormat format = paragraph.blockFormat();
        format.setLayoutDirection(paragraphDirection(paragraph.text(), inserted, box.layoutDirection()));
        cursor.setBlockFormat(format);
        for (auto part = inserted.rbegin(); part != inserted.rend(); ++part) {
            if (part->path)
                isolatePath(cursor, part->from, part->length);
        }
    }
}

// The marks that order a path are for drawing only: what the user selects in the box's text and
// copies is the text as written, so that a path copied from a box opens where it is pasted.
void copyWithoutMarks(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!label || !clipboard)
        return;
    const auto clean = [label, clipboard](QClipboard::Mode mode) {
        const QString copied = clipboard->text(mode);
        QString selected = label->selectedText();
        selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::Nbsp, QLatin1Char(' '));
        if (copied.isEmpty() || copied != selected)
            return;
        QString written = copied;
        written.remove(StartOfPath).remove(StartOfName).remove(EndOfPath).remove(Unbroken);
        if (written != copied)
            clipboard->setText(written, mode);
    };
    QObject::connect(clipboard, &QClipboard::dataChanged, &box, [clean] { clean(QClipboard::Clipboard); });
    QObject::connect(clipboard, &QClipboard::selectionChanged, &box, [clean] { clean(QClipboard::Selection); });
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

std::function<Qt::LayoutDirection()>& directionWithoutWindow()
{
    static std::function<Qt::LayoutDirection()> direction;
    return direction;
}

// A box or dialog is a window of its own, which Qt would lay out from left to right whatever its
// owner: it reads in the direction of the window it comes from, and without one, as at start before
// the first window, in the direction the program was told to use then.
Qt::LayoutDirection readingDirection(QObject* owner)
{
    if (const QWidget* window = askingWindow(owner))
        return window->layoutDirection();
    if (const std::function<Qt::LayoutDirection()>& direction = directionWithoutWindow())
        return direction();
    return QGuiApplication::layoutDirection();
}

}

namespace WidgetSeams {

std::unique_ptr<QMessageBox> BuildMessageBox(const MessageBox::Request& request)
{
    auto box = std::make_unique<QMessageBox>(qtIcon(request.icon), request.title, request.prompt,
                                             qtButtons(request.buttons), qobject_cast<QWidget*>(request.owner));
    // Its icon and Yes stand on the side its window reads from.
    box->setLayoutDirection(readingDirection(request.owner));
    readEachParagraphInItsOwnDirection(*box);
    copyWithoutMarks(*box);
    return box;
}

std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialog::Request& request)
{
    auto dialog = std::make_unique<QFileDialog>(qobject_cast<QWidget*>(request.owner), request.title, request.folder,
                                                request.filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setLayoutDirection(readingDirection(request.owner));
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

void SetDirectionWithoutWindow(std::function<Qt::LayoutDirection()> direction)
{
    directionWithoutWindow() = std::move(direction);
}

void Install()
{
    followWorkedWindow();
    JoinedMnemonicStyle::Install();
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
