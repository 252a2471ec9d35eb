#pragma once

#include <QListWidget>
#include <QPoint>

// The main window's command list: entries with a picture and a caption, each known by its key.
// A click runs the entry under the point where the mouse button was released, once also for a
// double-click; Enter runs the selected entry.
class CommandListView : public QListWidget {
    Q_OBJECT

public:
    explicit CommandListView(QWidget* parent = nullptr);

    QListWidgetItem* AddEntry(const QString& key, const QString& caption, const QIcon& picture);
    // The entry with that key, or nullptr.
    QListWidgetItem* Entry(const QString& key) const;
    static QString Key(const QListWidgetItem* entry);

signals:
    // An entry is to run: the one clicked or the selected one on Enter; nullptr for a click beside
    // the entries or Enter with none selected.
    void RunEntry(QListWidgetItem* entry);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    // Where the mouse button was last released over the list, each coordinate rounded to a 16-bit
    // whole number.
    QPoint m_lastRelease;
    // Set by a double-click: its release ends the same gesture, whose first click already ran.
    bool m_releaseEndsDoubleClick = false;
};
