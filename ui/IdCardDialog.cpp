/*
 * Gives every identity card dialog its frame: subclasses place labels and the print button in
 * twips, which are turned into pixels here, and supply the artwork through DrawBackground. On
 * screen only the artwork is painted by the dialog, while the labels paint themselves as child
 * widgets. Printing draws the same card again through one painter: the artwork, then each direct
 * child label as its picture or its text, cut off at the print button's top edge. A printer
 * failure is raised again as a message for the user, other errors pass on unchanged, and only a
 * finished print closes the dialog.
 */
#include "IdCardDialog.h"

#include "AppError.h"
#include "HandledConnection.h"
#include "ProgramIcons.h"
#include "WindowPrinter.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <cmath>

namespace {

// 1440 twips make an inch, so 15 to a pixel matches 96 pixels per inch; the screen's real
// resolution is never consulted.
constexpr double TwipsPerPixel = 15.0;

int Pixels(int twips)
{
    // Rounds to the nearest pixel: 1500 twips give 100 pixels, 112 give 7 (7.47) and 113 give 8
    // (7.53); whole twips never land exactly on a half pixel.
    return static_cast<int>(std::nearbyint(twips / TwipsPerPixel));
}

// Bold, 8.25 points, a sans face; Qt falls back to a face with Arabic glyphs for Arabic names.
QFont CardFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

}

QRect IdCardDialog::FromTwips(const QRect& twips)
{
    // Each of left, top, width and height is rounded on its own, so the right edge can miss the
    // rounded right twip by a pixel: left 7 and width 7 twips give 0 and 0, although the right
    // edge at 14 twips would round to 1.
    return QRect(Pixels(twips.left()), Pixels(twips.top()), Pixels(twips.width()), Pixels(twips.height()));
}

IdCardDialog::IdCardDialog(QWidget* owner, const QSize& sizeInTwips, const QString& section, const QString& caption)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      btnPrint(new QPushButton(this)),
      m_texts(LanguageTexts::ForWindow(QStringLiteral("idcard"))),
      m_section(section)
{
    setWindowTitle(CardText(QStringLiteral("title"), caption));
    setWindowIcon(ProgramIcons::Program());
    // The client area is exactly the card's size and cannot be resized, so the twip places of the
    // labels stay valid.
    setFixedSize(Pixels(sizeInTwips.width()), Pixels(sizeInTwips.height()));
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setText(CardText(QStringLiteral("print"), QStringLiteral("&Print")));
    // As the default button, Enter in the dialog prints.
    btnPrint->setDefault(true);
    // Through ConnectHandled an error raised by Print is reported by the error manager instead of
    // leaving the slot, and the dialog stays open.
    ConnectHandled(btnPrint, &QPushButton::clicked, this, &IdCardDialog::Print);
}

QString IdCardDialog::CardText(const QString& key, const QString& builtIn) const
{
    return m_texts.Text(m_section, key, builtIn);
}

QLabel* IdCardDialog::AddLabel(const QString& name, const QRect& twips, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setFont(CardFont());
    label->setGeometry(FromTwips(twips));
    return label;
}

void IdCardDialog::PlacePrintButton(const QRect& twips)
{
    btnPrint->setGeometry(FromTwips(twips));
}

void IdCardDialog::DrawSeparator(QPainter& painter, int top, int left, int right) const
{
    const int y = Pixels(top);
    const int x = Pixels(left);
    const int width = Pixels(right) - x;
    // Dark over rows y-1 and y, then the window colour over row y, so only row y-1 stays dark; a
    // top of 1500 twips gives a dark row 99 and a light row 100.
    painter.fillRect(QRect(x, y - 1, width, 2), palette().color(QPalette::Dark));
    painter.fillRect(QRect(x, y, width, 1), palette().color(QPalette::Window));
}

void IdCardDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The labels are child widgets and draw themselves over this.
    DrawBackground(painter);
}

void IdCardDialog::DrawCard(QPainter& painter) const
{
    DrawBackground(painter);
    // Only direct children are drawn; a label with a picture has it scaled into its geometry and
    // its text, if any, is skipped.
    for (const QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QPixmap picture = label->pixmap();
        if (!picture.isNull()) {
            painter.drawPixmap(label->geometry(), picture);
            continue;
        }
        painter.setFont(label->font());
        painter.setPen(label->palette().color(QPalette::WindowText));
        painter.drawText(label->geometry(), static_cast<int>(label->alignment()), label->text());
    }
}

void IdCardDialog::Print()
{
    try {
        // A print dialog cancelled prints nothing and leaves the card open.
        if (!WindowPrinter::Print(this, QSize(width(), btnPrint->y()), [this](QPainter& painter) { DrawCard(painter); }))
            return;
    } catch (const AppError& error) {
        // Only the printer's own error number is turned into a user message; any other error is
        // rethrown as it came.
        if (error.number() != WindowPrinter::PrinterError)
            throw;
        // The new error keeps the original source and prefixes the printer's description, so the
        // user sees why the card was not printed.
        throw AppError(AppError::UserMessage, error.source(),
                       QStringLiteral("The card was not printed: ") + error.description());
    }
    // Reached only when the print went through, so a cancel or a failure leaves the card open.
    accept();
}
