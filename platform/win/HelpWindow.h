#pragma once

#include <QWidget>

class QTextBrowser;

// The help window: one page of the help folder at a time, with the way back, forward and to the
// table of contents. There is one at a time; it belongs to the window that asked for it, so that
// it can be used while that window is shown modally.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // The page of the context number, "<context>.html"; the contents page when there is no such
    // page. The open help window is reused when the same window asks again.
    static void Show(const QString& folder, qint32 context, QWidget* owner);

private:
    HelpWindow(const QString& folder, QWidget* owner);
    void ShowPage(const QString& fileName);

    QString m_folder;
    QTextBrowser* m_browser;
};
