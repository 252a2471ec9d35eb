#pragma once

#include <QAbstractScrollArea>
#include <QVector>
#include <memory>

class Matrix;
class PhoneCtrl;
class QAction;
class QMenu;

// The journal grid: draws a journal's grid model with its header row and the four name columns
// fixed, and lets the user step attendance states, choose them from a pop-up, attach a
// description and type end marks of up to three digits. Every change goes into the model. A cell
// that shows what another copy of the program stored is framed in orange and says so in its tooltip.
class ClassJornal : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ClassJornal(QWidget* parent = nullptr);

    const std::shared_ptr<Matrix>& DataSource() const { return m_matrix; }
    // Shows the model and listens to its changes; Dirty is left as it is.
    void setDataSource(std::shared_ptr<Matrix> matrix);
    // True once the user has edited something; never set back.
    bool Dirty() const { return m_dirty; }

    qint32 CurrentCol() const { return m_currentCol; }
    qint32 CurrentRow() const { return m_currentRow; }
    // Where the whole cell lies in the viewport, also a part of it scrolled out of view or under
    // the fixed row and columns; empty when none of it shows.
    QRect CellRect(qint32 col, qint32 row) const;
    // The room the column's texts have, their margins left out.
    qint32 TextRoom(qint32 col) const;
    // Room for every cell with the frame and both scroll bars.
    QSize sizeHint() const override;
    PhoneCtrl* ScoreBox() const { return txtScore; }
    QMenu* PopupMenu() const { return mnupopup; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Place {
        qint32 col = -1;
        qint32 row = -1;
        bool valid() const { return col >= 0 && row >= 0; }
    };

    void RedrawAll();
    void UpdateCell(qint32 col, qint32 row);
    void WidenToTexts(qint32 col);
    void setCurrentCell(qint32 col, qint32 row);
    // Puts the frame on the cell, kept inside the grid, and scrolls the cell whole into view.
    void moveFrame(qint32 col, qint32 row);
    Place cellAt(const QPoint& point) const;
    // What a double-click, Enter or Space does to a cell: edit a mark, else step the state.
    void Act(qint32 col, qint32 row);
    void StartEdit(qint32 row, qint32 col);
    void Commit();
    void ChooseState(QAction* item);
    void SetState(qint32 state);
    void EditDescription();
    void UncheckStates();
    void ShowToolTip(qint32 col, qint32 row);
    void updateScrollBars();
    void ensureVisible(qint32 col, qint32 row);
    // The first column of a class day; the first scrolling column when the class has no days.
    qint32 firstDayColumn() const;
    qint32 columnLeft(qint32 col) const;
    qint32 fixedWidth() const;
    void drawCell(QPainter& painter, qint32 col, qint32 row, const QRect& rect) const;

    std::shared_ptr<Matrix> m_matrix;
    QVector<qint32> m_columnWidths;
    bool m_dirty = false;
    qint32 m_currentCol = 0;
    qint32 m_currentRow = 0;
    qint32 m_editedCol = -1;
    qint32 m_editedRow = -1;
    PhoneCtrl* txtScore;
    QMenu* mnupopup;
    QAction* mnuPresent;
    QAction* mnuLate;
    QAction* mnuSick;
    QAction* mnuAbsent;
    QAction* mnuDescription;
};
