/*
 * Shows help pages in one help window at a time, kept in a guarded static pointer that clears
 * itself when the window is deleted. Show reuses that window for the same owner and folder and
 * otherwise replaces it. It then opens the page named after the context number, or the contents
 * page when no such file exists. The window deletes itself on close, and its buttons follow the
 * browser's history.
 */
#include "HelpWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString ContentsPage = QStringLiteral("contents.html");

QPointer<HelpWindow>& current()
{
    // QPointer turns null once the window closes and deletes itself, so Show never touches a
    // deleted window.
    static QPointer<HelpWindow> window;
    return window;
}

}

void HelpWindow::Show(const QString& folder, qint32 context, QWidget* owner)
{
    QPointer<HelpWindow>& window = current();
    // A window owned by another window or showing another folder is deleted and made anew, since
    // its parent, folder and search path are fixed at construction.
    if (window && (window->parentWidget() != owner || window->m_folder != folder))
        delete window.data();
    if (!window)
        window = new HelpWindow(folder, owner);
    // Context 42 looks for 42.html in the folder.
    const QString topic = QString::number(context) + QStringLiteral(".html");
    window->ShowPage(QFileInfo::exists(folder + QLatin1Char('/') + topic) ? topic : ContentsPage);
    window->show();
    window->raise();
    window->activateWindow();
}

HelpWindow::HelpWindow(const QString& folder, QWidget* owner)
    : QWidget(owner, Qt::Window), m_folder(folder), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing frees the window, and current() then reads null.
    setAttribute(Qt::WA_DeleteOnClose);
    m_browser->setObjectName(QStringLiteral("browser"));
    // Links that leave the help folder open in the desktop's browser; links between help pages
    // open here.
    m_browser->setOpenExternalLinks(true);
    m_browser->setSearchPaths({folder});

    auto* back = new QPushButton(QStringLiteral("Back"), this);
    auto* forward = new QPushButton(QStringLiteral("Forward"), this);
    auto* contents = new QPushButton(QStringLiteral("Contents"), this);
    // Both stay disabled until the browser reports history to move through.
    back->setEnabled(false);
    forward->setEnabled(false);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);

    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this, [this] { ShowPage(ContentsPage); });
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    // The window title follows the title of each page shown.
    connect(m_browser, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(m_browser->documentTitle()); });
    // Esc closes the help as it closes every other window of the program.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    resize(640, 520);
}

void HelpWindow::ShowPage(const QString& fileName)
{
    // The file name is joined to the folder with '/', so it is relative to the folder.
    m_browser->setSource(QUrl::fromLocalFile(m_folder + QLatin1Char('/') + fileName));
}
