#include "WindowTextCheck.h"

#include "PaintedTexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QAction>
#include <QToolBar>
#include <QToolButton>

QString DrawnText(const QString& text)
{
    QString shown;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text.at(index) == QLatin1Char('&') && index + 1 < text.size())
            ++index;
        shown += text.at(index);
    }
    return shown;
}

QSet<QString> TranslatedEnglishTexts(const QString& folder, const QString& window)
{
    const auto read = [](const QString& path) {
        QHash<QString, QString> values;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return values;
        QString section;
        for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            line = line.trimmed();
            if (line.startsWith(QLatin1Char('[')))
                section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1).toLower();
            else if (!line.startsWith(QLatin1Char(';')) && line.contains(QLatin1Char('=')))
                values.insert(section + QLatin1Char('/') + line.section(QLatin1Char('='), 0, 0).trimmed().toLower(),
                              line.section(QLatin1Char('='), 1).trimmed());
        }
        return values;
    };
    QSet<QString> texts;
    const QHash<QString, QString> englishValues = read(folder + QLatin1Char('/') + window + QStringLiteral(".eng"));
    const QHash<QString, QString> arabicValues = read(folder + QLatin1Char('/') + window + QStringLiteral(".ara"));
    for (auto value = englishValues.cbegin(); value != englishValues.cend(); ++value) {
        const QString arabic = arabicValues.value(value.key());
        if (!arabic.isEmpty() && arabic != value.value() && !DrawnText(value.value()).trimmed().isEmpty())
            texts.insert(DrawnText(value.value()).trimmed());
    }
    return texts;
}

void WindowTextCheck::Run(QWidget* window)
{
    ++m_windows;
    CheckShown(window);
    // Every page of the window's tabs, not only the one in front; a tab bar of its own switches
    // the window's pages as a tab widget does.
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        const int front = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            CheckShown(window);
        }
        tabs->setCurrentIndex(front);
    }
}

QStringList WindowTextCheck::Faults() const
{
    if (m_windows == 0)
        return {QStringLiteral("no window was opened")};
    return QStringList(m_faults.cbegin(), m_faults.cend());
}

void WindowTextCheck::CheckShown(QWidget* window)
{
    m_window = window;
    Text(window, window->windowTitle());
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->window() != window)
            continue;
        if (auto* label = qobject_cast<QLabel*>(control))
            CheckLabel(label);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            CheckButton(button);
        else if (auto* bar = qobject_cast<QTabBar*>(control))
            CheckTabs(bar);
        else if (auto* header = qobject_cast<QHeaderView*>(control))
            CheckHeader(header);
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            Text(group, group->title());
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            CheckChoices(combo);
        else if (auto* toolbar = qobject_cast<QToolBar*>(control))
            CheckPictures(toolbar);
    }
}

void WindowTextCheck::Room(QWidget* control, const QString& text, int room, int extra)
{
    const int need = control->fontMetrics().horizontalAdvance(DrawnText(text)) + extra;
    if (need > room)
        m_faults.insert(QStringLiteral("%1 \"%2\" is clipped: needs %3, has %4")
                            .arg(Name(control), DrawnText(text))
                            .arg(need)
                            .arg(room));
}

void WindowTextCheck::Painted(QWidget* window)
{
    m_window = window;
    for (const QString& text : PaintedTexts(window))
        Text(window, text);
}

void WindowTextCheck::Text(QWidget* control, const QString& text)
{
    if (m_english && m_english->contains(DrawnText(text).trimmed()))
        m_faults.insert(QStringLiteral("%1 \"%2\" is still English").arg(Name(control), DrawnText(text)));
}

void WindowTextCheck::CheckLabel(QLabel* label)
{
    if (label->text().isEmpty() || Qt::mightBeRichText(label->text()))
        return;
    Text(label, label->text());
    if (!label->wordWrap())
        Room(label, label->text(), label->contentsRect().width() - 2 * label->margin());
}

void WindowTextCheck::CheckButton(QAbstractButton* button)
{
    const auto* tool = qobject_cast<QToolButton*>(button);
    // A picture-only tool button draws no text.
    if (button->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
        return;
    Text(button, button->text());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<QPushButton*>(button))
        return;
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    Room(button, button->text(), button->style()->subElementRect(contents, &option, button).width(), icon);
}

// Every entry of a drop-down list fits the box when chosen.
void WindowTextCheck::CheckChoices(QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const int room =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
    for (int entry = 0; entry < combo->count(); ++entry) {
        Text(combo, combo->itemText(entry));
        Room(combo, combo->itemText(entry), room);
    }
}

// A toolbar's pictures share one size, so that their captions line up.
void WindowTextCheck::CheckPictures(QToolBar* toolbar)
{
    QSize first;
    for (QAction* action : toolbar->actions()) {
        if (!action->isVisible() || action->icon().isNull())
            continue;
        const QSize size = action->icon().actualSize(toolbar->iconSize());
        if (first.isEmpty())
            first = size;
        else if (size != first)
            m_faults.insert(QStringLiteral("%1 picture of \"%2\" is %3x%4, the others %5x%6")
                                .arg(Name(toolbar), DrawnText(action->text()))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(first.width())
                                .arg(first.height()));
    }
}

void WindowTextCheck::CheckTabs(QTabBar* bar)
{
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int tab = 0; tab < bar->count(); ++tab) {
        Text(bar, bar->tabText(tab));
        Room(bar, bar->tabText(tab), bar->tabRect(tab).width() - space);
    }
}

void WindowTextCheck::CheckHeader(QHeaderView* header)
{
    if (header->orientation() != Qt::Horizontal || !header->model())
        return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
            continue;
        const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        Text(header, text);
        const bool marked = header->isSortIndicatorShown() && header->sortIndicatorSection() == section;
        const int mark = marked ? header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) : 0;
        Room(header, text, header->sectionSize(section) - 2 * margin, mark);
    }
}

QString WindowTextCheck::Name(const QWidget* control) const
{
    return m_window->objectName() + QLatin1Char('/') + control->objectName() + QLatin1Char('(')
           + QLatin1String(control->metaObject()->className()) + QLatin1Char(')');
}
