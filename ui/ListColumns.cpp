#include "ListColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QSet>
#include <QTreeView>
#include <algorithm>

namespace {

// Widens a list's columns to their rows after every refill and tells the user's resizes, made
// with the mouse on the header, from the list's own.
class ContentsFitter : public QObject {
public:
    static constexpr const char* Name = "contentsFitter";

    explicit ContentsFitter(QTreeView* list) : QObject(list->header()), m_list(list)
    {
        setObjectName(QLatin1String(Name));
        QHeaderView* header = list->header();
        header->viewport()->installEventFilter(this);
        connect(header, &QHeaderView::sectionResized, this, [this](int column) {
            if (m_userResizing && !isStretched(column))
                m_userSized.insert(column);
        });
        connect(list->model(), &QAbstractItemModel::modelReset, this, &ContentsFitter::Widen);
        connect(list->model(), &QAbstractItemModel::rowsInserted, this, &ContentsFitter::Widen);
    }

    void Widen()
    {
        QHeaderView* header = m_list->header();
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column) || m_userSized.contains(column))
                continue;
            const QAbstractItemView* view = m_list;
            const int need = std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
            if (need > m_list->columnWidth(column))
                m_list->setColumnWidth(column, need);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A drag on a section's edge resizes it while the button is down, a double-click on the
        // edge at once.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            m_userResizing = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            m_userResizing = false;
        return QObject::eventFilter(watched, event);
    }

private:
    // The last section, stretched over the rest of the list, follows the others' widths.
    bool isStretched(int column) const
    {
        const QHeaderView* header = m_list->header();
        if (!header->stretchLastSection())
            return false;
        int last = header->count() - 1;
        while (last >= 0 && header->isSectionHidden(header->logicalIndex(last)))
            --last;
        return last >= 0 && header->logicalIndex(last) == column;
    }

    QTreeView* m_list;
    bool m_userResizing = false;
    QSet<int> m_userSized;
};

}

namespace ListColumns {

void WidenToHeaders(QTreeView* list)
{
    QHeaderView* header = list->header();
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column) || list->columnWidth(column) == 0)
            continue;
        list->setColumnWidth(column, std::max(list->columnWidth(column), header->sectionSizeHint(column)));
    }
}

void FitToContents(QTreeView* list)
{
    // Fitted before: only widening, so that the user's widths stay.
    if (QObject* fitter = list->header()->findChild<QObject*>(QLatin1String(ContentsFitter::Name),
                                                              Qt::FindDirectChildrenOnly)) {
        static_cast<ContentsFitter*>(fitter)->Widen();
        return;
    }
    if (!list->model() || list->model()->rowCount(list->rootIndex()) == 0) {
        WidenToHeaders(list);
    } else {
        QHeaderView* header = list->header();
        for (int column = 0; column < header->count(); ++column) {
            if (!header->isSectionHidden(column))
                list->resizeColumnToContents(column);
        }
    }
    if (list->model())
        new ContentsFitter(list);
}

}
