/*
 * Records the texts a drawing function draws by running it on a painter whose device and engine
 * draw nothing. NotingDevice answers each listed metric from the real device, so fonts and layout
 * come out in the same pixels. It hands QPainter a NotingEngine that appends one Run to the
 * caller's vector for each text item. Of owns both for one call and returns the runs in drawing
 * order.
 */
#include "DrawnTexts.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace {

class NotingEngine : public QPaintEngine {
public:
    // AllFeatures tells QPainter the engine does everything itself, so text items reach
    // drawTextItem as they are and are not emulated through other calls.
    explicit NotingEngine(std::vector<DrawnTexts::Run>& runs) : QPaintEngine(AllFeatures), m_runs(runs) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // State is read from the painter at the moment a text is noted, so nothing needs keeping here.
    void updateState(const QPaintEngineState&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& run) override
    {
        // Pen brush and direction are the painter's at drawing time, so a draw that changes pen
        // between texts records each change.
        m_runs.push_back({at, run.width(), run.font(), painter()->pen().brush(), painter()->layoutDirection()});
    }
    // Everything but text is dropped.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}

private:
    std::vector<DrawnTexts::Run>& m_runs;
};

// Measures as the device drawn on does, so that fonts take the same size in pixels.
class NotingDevice : public QPaintDevice {
public:
    // Only a reference to the measured device is kept, so that device must outlive this one.
    NotingDevice(const QPaintDevice& like, std::vector<DrawnTexts::Run>& runs) : m_like(like), m_engine(runs) {}
    ~NotingDevice() override = default;

    // paintEngine is const but QPainter needs a writable engine, hence the mutable member.
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_like.width();
        case PdmHeight:
            return m_like.height();
        case PdmWidthMM:
            return m_like.widthMM();
        case PdmHeightMM:
            return m_like.heightMM();
        case PdmNumColors:
            return m_like.colorCount();
        case PdmDepth:
            return m_like.depth();
        case PdmDpiX:
            return m_like.logicalDpiX();
        case PdmDpiY:
            return m_like.logicalDpiY();
        case PdmPhysicalDpiX:
            return m_like.physicalDpiX();
        case PdmPhysicalDpiY:
            return m_like.physicalDpiY();
        case PdmDevicePixelRatio:
            // metric returns an int, so the ratio is rounded.
            return qRound(m_like.devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            // The scaled form keeps the fraction: with the scale factor applied, a ratio of 1.5 is
            // not lost in the int.
            return qRound(m_like.devicePixelRatio() * devicePixelRatioFScale());
        }
        // Metrics not listed answer 0.
        return 0;
    }

private:
    const QPaintDevice& m_like;
    mutable NotingEngine m_engine;
};

}

std::vector<DrawnTexts::Run> DrawnTexts::Of(const QPainter& like, const std::function<void(QPainter&)>& draw)
{
    std::vector<Run> runs;
    // A painter with no device gives no runs, and draw is never called.
    if (!like.device())
        return runs;
    NotingDevice device(*like.device(), runs);
    QPainter noting(&device);
    // Only font, pen and layout direction are carried over from like.
    noting.setFont(like.font());
    noting.setPen(like.pen());
    noting.setLayoutDirection(like.layoutDirection());
    // draw runs here, and every run is appended while it runs.
    draw(noting);
    return runs;
}
