/*
 * Renders a widget onto a paint device that draws nothing and keeps only text. The widget's render
 * call paints the widget and its children through the device's engine. The engine's drawTextItem
 * adds each run of text to a list, and the device hands that list back once the render is done.
 * The device reports the widget's size and fixed screen metrics.
 */
#include "PaintedTexts.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QWidget>
#include <climits>

namespace {

// Draws nothing (every shape is dropped, so none falls back on another); keeps the text of every run of text painted on it.
class TextRecordingEngine : public QPaintEngine {
public:
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // begin always succeeds, so the render goes on with this device whatever it is asked to paint.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRect&) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    // Appends runs in the order QPainter hands them over, which is the order the widget tree
    // paints them.
    void drawTextItem(const QPointF&, const QTextItem& textItem) override { texts << textItem.text(); }
    // User marks the engine as none of Qt's own engine types.
    Type type() const override { return QPaintEngine::User; }

    // Filled only by drawTextItem and read back through TextRecorder::Texts.
    QStringList texts;
};

// A surface of the widget's size that records the texts painted on it.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(const QSize& size) : m_size(size) {}
    ~TextRecorder() override = default;

    // paintEngine is const yet must return a writable engine, which is why m_engine is mutable.
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QStringList Texts() const { return m_engine.texts; }

protected:
    // The millimetre sizes follow from the 96 dots per inch given below at 25.4 mm an inch, so a
    // widget 960 pixels wide reports 960*254/960 = 254 mm.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        // Any other metric gets QPaintDevice's own answer.
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    QSize m_size;
    // Each recorder has an engine of its own, so every render starts from an empty list.
    mutable TextRecordingEngine m_engine;
};

}

QStringList PaintedTexts(QWidget* widget)
{
    // The recorder is as big as the widget, so render covers the whole widget.
    TextRecorder recorder(widget->size());
    widget->render(&recorder);
    // Texts copies the list out before the recorder goes out of scope.
    return recorder.Texts();
}
