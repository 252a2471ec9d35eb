#pragma once

#include "LanguageTexts.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPainter;
class QPushButton;

// A printable identity card: a fixed dialog whose client area is the card, a background drawn by
// the program with the person's data laid over it, and one button that prints the card.
class IdCardDialog : public QDialog {
protected:
    // The card of that client size in twips; the texts come from the section of the "idcard"
    // language file, the built-in caption where it has none.
    IdCardDialog(QWidget* owner, const QSize& sizeInTwips, const QString& section, const QString& caption);

    // A text of the card's section of the language file, the built-in one where it has none.
    QString CardText(const QString& key, const QString& builtIn) const;
    // Places and sizes below are in twips, 15 to a pixel.
    static QRect FromTwips(const QRect& twips);
    // A transparent data label in the card's bold 8-point font.
    QLabel* AddLabel(const QString& name, const QRect& twips, const QString& text);
    // The print button, the default one, at the card's foot.
    void PlacePrintButton(const QRect& twips);
    // The separator between the card and its button row: a dark rule two pixels high with a line
    // of the window colour on its lower half, as an etched line.
    void DrawSeparator(QPainter& painter, int top, int left, int right) const;
    // The card's artwork, drawn over the whole client area above the button row.
    virtual void DrawBackground(QPainter& painter) const = 0;

    void paintEvent(QPaintEvent* event) override;

private:
    // The card's image without its button row: the artwork with the labels and the photo on it,
    // drawn with the painter so that the texts print as texts.
    void DrawCard(QPainter& painter) const;
    // Prints the card's image where the user chooses and closes the card; a failure is reported and
    // the card stays open, so that the user can try again, as it does when the user cancels.
    void Print();

    QPushButton* btnPrint;
    LanguageTexts m_texts;
    QString m_section;
};
