/*
 * Builds the printable employee card. The constructor places the name, job title, number and
 * picture labels in the card's own units, adds the print button, and translates the box captions.
 * setTeacher copies the record's values into the labels. DrawBackground paints the artwork in its
 * 342 by 209 pixel space and then draws a separator, in the card's units, through the dialog's
 * helper.
 */
#include "FormProntEmploeeID.h"

#include "Teacher.h"
#include "Variant.h"

#include <QLabel>
#include <QPainter>
#include <iterator>

namespace {

// The artwork in pixels: 342 by 209, a logo at the top left, three rounded boxes, the photo frame
// at the top right and a coloured band along the bottom.
const QRect Artwork(0, 0, 342, 209);
const QColor Accent(0x1f, 0x6e, 0x4c);
const QRect Logo(10, 10, 52, 52);
const QRect PhotoFrame(232, 22, 95, 113);
const QRect BottomBand(0, 186, 342, 23);
struct LabelledBox {
    const char* key;
    const char* caption;
    QRect box;
};
// DrawBackground pairs m_captions with these boxes by index, and the constructor fills m_captions
// from this same array, so the two stay in step.
const LabelledBox Boxes[] = {{"name", "Name", QRect(8, 74, 184, 21)},
                             {"job_title", "Job title", QRect(8, 106, 184, 21)},
                             {"id_no", "ID No.", QRect(8, 138, 184, 21)}};

}

FormProntEmploeeID::FormProntEmploeeID(QWidget* owner)
    : IdCardDialog(owner, QSize(5115, 3825), QStringLiteral("EmployeeID"), QStringLiteral("Emploee ID")),
      labName(AddLabel(QStringLiteral("labName"), QRect(1080, 1170, 1575, 195), QStringLiteral("Name Surname"))),
      labJobTitle(AddLabel(QStringLiteral("labJobTitle"), QRect(1260, 1650, 1485, 195), QStringLiteral("Job title"))),
      labEmployeeID(AddLabel(QStringLiteral("labEmployeeID"), QRect(1020, 2130, 1755, 195), QStringLiteral("Employe ID"))),
      imbPicture(AddLabel(QStringLiteral("imbPicture"), QRect(3510, 360, 1365, 1635), QString()))
{
    setObjectName(QStringLiteral("FormProntEmploeeID"));
    imbPicture->setScaledContents(true);
    PlacePrintButton(QRect(1920, 3300, 1275, 405));
    // The artwork's words in the interface language.
    for (const LabelledBox& labelled : Boxes)
        m_captions.push_back(CardText(QLatin1String(labelled.key), QLatin1String(labelled.caption)));
}

void FormProntEmploeeID::setTeacher(const Variant& value)
{
    // An empty value drops the card's person and returns before the labels are touched, so they
    // keep the text they last showed.
    m_teacher = value.isEmpty() ? nullptr : value.object<std::shared_ptr<::Teacher>>();
    if (!m_teacher)
        return;
    // The name is joined the same way as the record's FullName, with one blank between the two
    // parts.
    labName->setText(m_teacher->FirstName() + QLatin1Char(' ') + m_teacher->Surname());
    labJobTitle->setText(m_teacher->JobTitle().toText());
    labEmployeeID->setText(m_teacher->EmploeeId().toText());
}

void FormProntEmploeeID::DrawBackground(QPainter& painter) const
{
    // The white fill goes down first; the logo, the band, the boxes and the frame are painted over
    // it.
    painter.fillRect(Artwork, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // With no pen, the logo circle and the band are filled without outlines.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Accent);
    painter.drawEllipse(Logo);
    painter.fillRect(BottomBand, Accent);

    QFont caption = painter.font();
    caption.setPointSize(7);
    painter.setFont(caption);
    // The boxes are drawn as outlines only. Each caption is inset 6 pixels from its box's left
    // edge and centred vertically.
    painter.setBrush(Qt::NoBrush);
    for (std::size_t index = 0; index < std::size(Boxes); ++index) {
        const QRect& box = Boxes[index].box;
        painter.setPen(QPen(Accent, 1));
        painter.drawRoundedRect(box, 6, 6);
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.drawText(box.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_captions[index]);
    }
    painter.setPen(QPen(Accent, 2));
    painter.drawRect(PhotoFrame);
    // Antialiasing is switched off again so that the separator is drawn without it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawSeparator(painter, 3180, 0, 5070);
}
