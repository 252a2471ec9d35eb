/*
 * Checks how PhotoCtrl paints. A picture is scaled by the smaller of its width and height ratios
 * and centred, picture bytes are decoded or clear the box, and a null picture clears it. Every
 * picture is one solid colour, so paintedPhoto finds the shown rectangle by scanning the grabbed
 * widget for that colour.
 */
#include "PhotoCtrl.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// The tests rely on this colour appearing only where the picture is painted.
const QColor Photo(200, 30, 40);

QPixmap solidPicture(const QSize& size)
{
    QPixmap picture(size);
    picture.fill(Photo);
    return picture;
}

QByteArray pngBytes(const QSize& size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    solidPicture(size).save(&buffer, "PNG");
    return bytes;
}

// The smallest rectangle holding every pixel of the photo's colour as the box paints itself.
QRect paintedPhoto(PhotoCtrl& box)
{
    const QImage painted = box.grab().toImage();
    QRect found;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            // Uniting one-pixel rectangles grows found to the bounding box; with no match it stays
            // a null QRect.
            if (painted.pixelColor(x, y) == Photo)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

TEST(PhotoCtrlTest, APictureIsShownCentredAtTheSmallerOfItsTwoScales)
{
    const struct {
        const char* name;
        QSize picture;
        QSize box;
        QRect shown;
    } cases[] = {
        {"wide, shrunk to the box width", {200, 100}, {100, 100}, {0, 25, 100, 50}},
        {"tall, shrunk to the box height", {50, 200}, {100, 100}, {37, 0, 25, 100}},
        {"small, grown to the box height", {20, 10}, {120, 40}, {20, 0, 80, 40}},
        {"same shape as the box", {30, 60}, {50, 100}, {0, 0, 50, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhotoCtrl box;
        box.resize(c.box);
        box.setPicture(solidPicture(c.picture));
        EXPECT_EQ(paintedPhoto(box), c.shown);
    }
}

TEST(PhotoCtrlTest, BytesOfAPictureAreShownAndNothingOrBadBytesClearTheBox)
{
    const struct {
        const char* name;
        QByteArray bytes;
        QRect shown;
    } cases[] = {
        {"a picture file", pngBytes({40, 20}), {0, 20, 80, 40}},
        {"nothing", QByteArray(), QRect()},
        {"bytes of no picture", QByteArray("GIF89a but not really"), QRect()},
        {"a cut-off picture file", pngBytes({40, 20}).left(30), QRect()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhotoCtrl box;
        box.resize(80, 80);
        // A picture is already shown, so each case must replace or clear it.
        box.setPicture(solidPicture({10, 10}));
        box.setPictureData(c.bytes);
        // Picture() is null exactly when nothing is painted.
        EXPECT_EQ(box.Picture().isNull(), c.shown.isNull());
        EXPECT_EQ(paintedPhoto(box), c.shown);
    }
}

TEST(PhotoCtrlTest, ANullPictureTakesAwayTheShownOne)
{
    PhotoCtrl box;
    box.resize(60, 60);
    box.setPicture(solidPicture({60, 60}));
    ASSERT_EQ(paintedPhoto(box), QRect(0, 0, 60, 60));
    box.setPicture(QPixmap());
    EXPECT_TRUE(box.Picture().isNull());
    EXPECT_EQ(paintedPhoto(box), QRect());
}

}
