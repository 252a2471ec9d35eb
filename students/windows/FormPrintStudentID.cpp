/*
 * Shows a student ID card on top of IdCardDialog. Five labels are placed on the card for the name,
 * number, type, validity and photo, and DrawBackground paints the artwork behind them. The
 * constructor looks up the artwork's words once in the interface language, and setStudent fills
 * the labels from a Student held in a Variant.
 */
#include "FormPrintStudentID.h"

#include "ModuleStartWindows.h"
#include "Student.h"
#include "Variant.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <iterator>

namespace {

// The artwork in pixels: 210 by 342, the word SCHOOL on a band at the top, four ruled lines and
// the photo frame at the lower right.
const QRect Artwork(0, 0, 210, 342);
const QRect Band(0, 0, 210, 72);
const QRect PhotoFrame(115, 233, 79, 97);
struct RuledLine {
    const char* key;
    const char* caption;
    int top;
    int start;
};
// top is the y of a caption and start is the x where its rule begins. "Valid until" is longer, so
// its rule begins further right.
const RuledLine RuledLines[] = {
    {"name", "Name", 104, 76}, {"id", "ID", 136, 76}, {"type", "Type", 168, 76}, {"valid_until", "Valid until", 200, 96}};
const QString Section = QStringLiteral("StudentID");
constexpr int RuleEnd = 198;

}

// Divided by 15, the label rectangles fall on the artwork's lines: 1140/15 = 76 and 1560/15 = 104
// are the start and top of the Name line.
FormPrintStudentID::FormPrintStudentID(QWidget* owner)
    : IdCardDialog(owner, QSize(3150, 5820), Section, QStringLiteral("Student ID")),
      labName(AddLabel(QStringLiteral("labName"), QRect(1140, 1560, 1575, 195), QStringLiteral("Name Surname"))),
      labNumber(AddLabel(QStringLiteral("labNumber"), QRect(1140, 2040, 1575, 195), QStringLiteral("Student N"))),
      labStudentType(AddLabel(QStringLiteral("labStudentType"), QRect(1140, 2520, 975, 195), QStringLiteral("Type"))),
      labValidUntil(AddLabel(QStringLiteral("labValidUntil"), QRect(1440, 3000, 1275, 195), QStringLiteral("01.01.2000"))),
      imbPicture(AddLabel(QStringLiteral("imbPicture"), QRect(1770, 3540, 1095, 1365), QString()))
{
    setObjectName(QStringLiteral("FormPrintStudentID"));
    imbPicture->setScaledContents(true);
    PlacePrintButton(QRect(938, 5280, 1275, 405));
    // The artwork's words in the interface language.
    m_school = CardText(QStringLiteral("school"), QStringLiteral("SCHOOL"));
    // The captions are pushed in RuledLines order, which lets DrawBackground pair
    // m_captions[index] with RuledLines[index].
    for (const RuledLine& line : RuledLines)
        m_captions.push_back(CardText(QLatin1String(line.key), QLatin1String(line.caption)));
}

void FormPrintStudentID::setStudent(const Variant& value)
{
    // An empty value clears the student and leaves the labels as they are.
    m_student = value.isEmpty() ? nullptr : value.object<std::shared_ptr<::Student>>();
    if (m_student)
        Fill(*m_student);
}

void FormPrintStudentID::Fill(const ::Student& student)
{
    labName->setText(student.ToString());
    labNumber->setText(student.SNUM());
    labStudentType->setText(student.StudentType().toText());
    labValidUntil->setText(QString());
    // When the student has no picture, the photo label is not touched.
    if (!student.Picture())
        return;
    ModuleStart::FitPictureToImageSmall(imbPicture, QPixmap::fromImage(QImage::fromData(*student.Picture())));
}

void FormPrintStudentID::DrawBackground(QPainter& painter) const
{
    painter.fillRect(Artwork, Qt::white);
    painter.fillRect(Band, QColor(0x1f, 0x4e, 0x8c));
    QFont title = painter.font();
    title.setPointSize(18);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(Band, Qt::AlignCenter, m_school);

    QFont caption = painter.font();
    caption.setPointSize(7);
    caption.setBold(false);
    painter.setFont(caption);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    for (std::size_t index = 0; index < std::size(RuledLines); ++index) {
        const RuledLine& line = RuledLines[index];
        // For the Name line, the caption box is 8 to 74 wide, 2 pixels short of the rule, and the
        // rule runs at y 118 from 76 to 198.
        painter.drawText(QRect(8, line.top, line.start - 10, 14), Qt::AlignLeft | Qt::AlignVCenter, m_captions[index]);
        painter.drawLine(line.start, line.top + 14, RuleEnd, line.top + 14);
    }
    painter.setPen(QPen(QColor(0x1f, 0x4e, 0x8c), 2));
    painter.drawRect(PhotoFrame);
    DrawSeparator(painter, 5160, 0, 3120);
}
