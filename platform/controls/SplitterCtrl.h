#pragma once

#include <QWidget>

// A vertical bar the user drags sideways within its parent; the window places it and arranges its
// panes on both sides, and hears through Moved when the user has let go of it elsewhere.
class SplitterCtrl : public QWidget {
    Q_OBJECT

public:
    explicit SplitterCtrl(QWidget* parent = nullptr);

signals:
    // The user released the bar at a new left edge, in the parent's coordinates.
    void Moved(int left);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The left edge for the pointer's position in the parent, kept inside the parent.
    int leftFor(const QPoint& parentPoint) const;

    int m_grabOffset = -1;
    int m_leftAtPress = 0;
};
