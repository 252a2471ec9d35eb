/*
 * Builds the About dialog: texts and two link labels on the right, a painted picture panel on the
 * left, and an OK button that closes it. The constructor makes the widgets with built-in English
 * texts, lays them out at a fixed size, then calls ApplyLanguage, which swaps in the
 * interface-language texts the language file has. The dialog watches its own link labels' mouse
 * events to open the support and customisation pages. paintEvent draws the background and panel
 * behind the layout, mirrored in right-to-left layouts.
 */
#include "FormAbout.h"

#include "DialogLayout.h"
#include "ErrorManager.h"
#include "LanguageTexts.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "ProductInfo.h"
#include "ProgramIcons.h"
#include "Shell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 100;
// 5835 by 3495 twips; the picture fills the part left of the texts, which begin at 2340 twips.
const QSize BoxSize(389, 233);
// Width of the left band the layout leaves free; paintEvent fills all but its last 12 pixels with
// the panel and centres a picture of PictureSize in it.
constexpr int PictureWidth = 156;
constexpr int PictureSize = 96;

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    DialogLayout::KeepLineHigh(label);
    return label;
}

// A link is a label drawn underlined and blue with a pointing hand and no click handling of its
// own; the dialog is installed as its event filter, and eventFilter opens the page by comparing
// the watched object with labSupport and labOrder.
QLabel* makeLink(QWidget* parent, const QString& name, const QString& text)
{
    QLabel* link = makeLabel(parent, name, text);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(palette);
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(parent);
    return link;
}

}

FormAbout::FormAbout(QWidget* owner)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      lblTitle(makeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Tallowfield"))),
      lblEdition(makeLabel(this, QStringLiteral("lblEdition"), QStringLiteral("Tallowfield"))),
      lblVersion(makeLabel(this, QStringLiteral("lblVersion"), QStringLiteral("Version 1.0.2"))),
      labSupport(makeLink(this, QStringLiteral("labSupport"), QStringLiteral("Technical support"))),
      labOrder(makeLink(this, QStringLiteral("labOrder"), QStringLiteral("Order Customization"))),
      cmdOK(DialogLayout::Button(this, QStringLiteral("cmdOK"), QStringLiteral("OK")))
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("About Tallowfield DB System"));
    QFont small = font();
    small.setPointSizeF(8.25);
    setFont(small);
    cmdOK->setDefault(true);
    cmdOK->setFixedSize(84, 23);

    auto* texts = new QVBoxLayout();
    texts->addWidget(lblTitle);
    texts->addWidget(lblEdition);
    texts->addWidget(lblVersion);
    texts->addStretch();
    texts->addWidget(labSupport);
    texts->addWidget(labOrder);
    texts->addLayout(DialogLayout::ButtonRow({cmdOK}));
    auto* layout = new QHBoxLayout(this);
    // The spacing is reduced by the layout's left margin so the texts start PictureWidth pixels
    // from the edge: with a margin of 9 the spacing is 147.
    layout->addSpacing(PictureWidth - layout->contentsMargins().left());
    layout->addLayout(texts, 1);
    setFixedSize(BoxSize);
    DialogLayout::CentreOnScreen(this);

    // OK is both the default and the cancel button: Enter and Esc close the box as it does.
    connect(cmdOK, &QPushButton::clicked, this, &FormAbout::accept);

    setProperty("HelpContextID", HelpTopic);
    ApplyLanguage();
}

void FormAbout::ApplyLanguage()
{
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(), this);
    const LanguageTexts texts = LanguageTexts::ForWindow(QStringLiteral("about"));
    const QString form = QStringLiteral("Form");
    setWindowTitle(texts.Text(form, QStringLiteral("title"), windowTitle()));
    lblTitle->setText(texts.Text(form, QStringLiteral("app_name"), lblTitle->text()));
    lblEdition->setText(texts.Text(form, QStringLiteral("app_edition"), lblEdition->text()));
    // The version word has no built-in fallback: only when the language file supplies one is the
    // label rebuilt as the product's numbers followed by it, so 2, 5 and 1 with the word Versie
    // give "2.5.1 Versie"; otherwise the built-in text stays.
    const QString version = texts.Text(form, QStringLiteral("app_version"), QString());
    if (!version.isEmpty()) {
        lblVersion->setText(QStringLiteral("%1.%2.%3 ")
                                .arg(ProductInfo::VersionMajor)
                                .arg(ProductInfo::VersionMinor)
                                .arg(ProductInfo::VersionRevision)
                            + version);
    }
    labSupport->setText(texts.Text(form, QStringLiteral("link_support"), labSupport->text()));
    labOrder->setText(texts.Text(form, QStringLiteral("link_order"), labOrder->text()));
    cmdOK->setText(texts.Text(form, QStringLiteral("btn_ok"), cmdOK->text()));
}

bool FormAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release opens a page, and each open runs under HandleErrorsOf, so a
    // failing open is reported and the filter still returns.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == labSupport)
            ErrorManager::instance().HandleErrorsOf([] { Shell::Open(ProductInfo::SupportPage()); });
        else if (watched == labOrder)
            ErrorManager::instance().HandleErrorsOf([] { Shell::Open(ProductInfo::CustomPage()); });
    }
    return QDialog::eventFilter(watched, event);
}

void FormAbout::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(0xfd, 0xfd, 0xfb));
    background.setColorAt(1, QColor(0xdc, 0xe6, 0xf2));
    painter.fillRect(rect(), background);
    // In a right-to-left layout the panel moves to the right edge, where the mirrored layout puts
    // its spacing.
    const int left = layoutDirection() == Qt::RightToLeft ? width() - PictureWidth : 0;
    QLinearGradient panel(0, 0, 0, height());
    panel.setColorAt(0, QColor(0x72, 0x9f, 0xcf));
    panel.setColorAt(1, QColor(0x20, 0x4a, 0x87));
    painter.fillRect(QRect(left, 0, PictureWidth - 12, height()), panel);
    // The picture is centred in the panel and 24 pixels from the top: (156 - 12 - 96) / 2 gives
    // 24, so without mirroring it sits at x 24.
    const QRect picture(left + (PictureWidth - 12 - PictureSize) / 2, 24, PictureSize, PictureSize);
    painter.drawPixmap(picture, ProgramIcons::Program().pixmap(PictureSize, PictureSize));
}
