// SPDX-License-Identifier: MIT
#include "PictureBox.h"

#include "DisplayError.h"
#include "EventObserver.h"
#include "Form.h"
#include "KeyCodes.h"
#include "Platform.h"
#include "Units.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <charconv>
#include <cstring>
#include <string>

namespace display {

// Shows a surface's buffer and takes its keys and focus. The surface may
// go while one of the widget's own events is under way (a failed handler
// ends the game), so the widget outlives it a little: the surface lets go
// of it, and it is deleted later, hidden and passing nothing on.
class PictureBoxWidget : public QWidget
{
public:
    PictureBoxWidget(PictureBox &box, QWidget *parent)
        : QWidget(parent)
        , m_box(&box)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // What is drawn keeps its place when the surface grows; the buffer
        // holds it at the top-left corner.
        setAttribute(Qt::WA_StaticContents);
    }

    void letGo()
    {
        m_box = nullptr;
        hide();
        deleteLater();
    }

protected:
    void paintEvent(QPaintEvent *event) noexcept override
    {
        if (m_box)
            m_box->paintOn(*this, event->rect());
    }
    // Every key-down is seen here first, Tab too: Qt moves the focus on
    // Tab before keyPressEvent would see it.
    bool event(QEvent *event) noexcept override
    {
        if (event->type() == QEvent::KeyPress && m_box) {
            const auto *key = static_cast<QKeyEvent *>(event);
            m_box->noteKeyDown(keyCodeFromQt(key->key()), shiftFromQt(key->modifiers()));
        }
        return QWidget::event(event);
    }
    void focusInEvent(QFocusEvent *event) noexcept override
    {
        if (event->reason() == Qt::MouseFocusReason && m_box)
            m_box->noteFocusClicked();
        QWidget::focusInEvent(event);
    }
    void keyPressEvent(QKeyEvent *event) noexcept override
    {
        // Taken here whether or not there is a handler: the window does not
        // preview keys, so a key-down on a surface never reaches the window.
        event->accept();
        if (m_box)
            m_box->deliverKeyDown(keyCodeFromQt(event->key()), shiftFromQt(event->modifiers()));
    }
    void resizeEvent(QResizeEvent *) noexcept override
    {
        if (m_box)
            m_box->resizeBuffer();
    }

private:
    PictureBox *m_box;
};

namespace {

// A size the surface refuses, in the twips it was given in.
DisplayError negativeSize(float twips, const char *dimension)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, twips).ptr;
    return DisplayError("a picture surface cannot be " + std::string(text, end) + " twips " + dimension);
}

} // namespace

PictureBox::PictureBox(Form &owner, const PictureBoxSettings &settings)
    : m_owner(owner)
    , m_name(settings.name)
    , m_picture(settings.picture)
    , m_singleBorder(settings.singleBorder)
{
    m_widget = std::make_unique<PictureBoxWidget>(*this, owner.widget());
    m_backColor = settings.backColor.value_or(m_widget->palette().color(QPalette::Base));
    m_widget->setFocusPolicy(settings.canFocus ? Qt::StrongFocus : Qt::NoFocus);
    m_widget->setGeometry(settings.left, settings.top, settings.width, settings.height);
    resizeBuffer();
    m_widget->show();
}

PictureBox::~PictureBox()
{
    m_widget.release()->letGo();
}

// Only the damaged part is drawn, in its own place.
void PictureBox::paintOn(QWidget &screen, const QRect &damaged) noexcept
{
    m_owner.platform().door().enter(m_owner, {"Paint", m_name}, [&] {
        QPainter painter(&screen);
        const int border = borderWidth();
        painter.drawImage(damaged.topLeft(), m_buffer, damaged.translated(-border, -border));
        if (border > 0)
            paintBorder(painter, screen, border);
    });
}

// The frame is filled, not stroked: a stroked line is as wide as the
// screen's scale and would cover the inside's edge on a dense screen.
void PictureBox::paintBorder(QPainter &painter, const QWidget &screen, int border)
{
    const QColor colour = screen.palette().color(QPalette::WindowText);
    const QRect r = screen.rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), border), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - border + 1, r.width(), border), colour);
    painter.fillRect(QRect(r.left(), r.top(), border, r.height()), colour);
    painter.fillRect(QRect(r.right() - border + 1, r.top(), border, r.height()), colour);
}

// The inner size, each from its own dimension: a surface with no height
// still has its width, though it has no buffer to draw in.
float PictureBox::scaleWidth() const
{
    return static_cast<float>(innerSize().width());
}

float PictureBox::scaleHeight() const
{
    return static_cast<float>(innerSize().height());
}

QSize PictureBox::innerSize() const
{
    const int border = borderWidth();
    return m_widget->size().shrunkBy(QMargins(border, border, border, border)).expandedTo(QSize(0, 0));
}

float PictureBox::left() const
{
    return twipsFromPixels(m_widget->x());
}

float PictureBox::top() const
{
    return twipsFromPixels(m_widget->y());
}

float PictureBox::width() const
{
    return twipsFromPixels(m_widget->width());
}

float PictureBox::height() const
{
    return twipsFromPixels(m_widget->height());
}

void PictureBox::setWidth(float twips)
{
    if (twips < 0)
        throw negativeSize(twips, "wide");
    m_widget->resize(pixelsFromTwips(twips), m_widget->height());
    // A hidden widget hears of its new size only when shown; the scale
    // size must follow at once.
    resizeBuffer();
}

void PictureBox::setHeight(float twips)
{
    if (twips < 0)
        throw negativeSize(twips, "high");
    m_widget->resize(m_widget->width(), pixelsFromTwips(twips));
    resizeBuffer();
}

void PictureBox::resizeBuffer()
{
    const QSize inner = innerSize();
    if (inner == m_buffer.size() && !m_buffer.isNull())
        return;
    if (inner.isEmpty()) {
        // Nothing to draw on; a surface of no size keeps no drawing.
        m_buffer = QImage();
        m_widget->update();
        return;
    }
    // A new buffer shows the background as a fresh surface would, with
    // what was drawn so far kept on top of it.
    QImage grown(inner, QImage::Format_RGB32);
    grown.fill(m_backColor);
    QPainter painter(&grown);
    if (!m_picture.isNull())
        painter.drawImage(0, 0, m_picture.image());
    if (!m_buffer.isNull())
        painter.drawImage(0, 0, m_buffer);
    painter.end();
    m_buffer = grown;
    m_widget->update();
}

namespace {

// The part of `picture` in a `source` rectangle that reaches beyond it, with
// the background colour standing in where there is no picture.
QImage sourceBeyondPicture(const Picture &picture, const QRect &source, const QColor &fill)
{
    const QRect inside = source.intersected(picture.image().rect());
    QImage part(source.size(), QImage::Format_RGB32);
    part.fill(fill);
    if (!inside.isEmpty()) {
        QPainter painter(&part);
        painter.drawImage(inside.topLeft() - source.topLeft(), picture.image(), inside);
    }
    return part;
}

} // namespace

void PictureBox::paintPicture(const Picture &picture, float x1, float y1, const PaintArea &area)
{
    if (picture.isNull())
        throw DisplayError("there is no picture to paint");
    const QRect source(roundToPixel(area.x2.value_or(0)), roundToPixel(area.y2.value_or(0)),
                       roundToPixel(area.width2.value_or(static_cast<float>(picture.width()))),
                       roundToPixel(area.height2.value_or(static_cast<float>(picture.height()))));
    if (source.width() <= 0 || source.height() <= 0)
        return;
    const QRect target(QPoint(roundToPixel(x1), roundToPixel(y1)), source.size());
    const QRect changed = target.intersected(m_buffer.rect());
    if (changed.isEmpty())
        return;

    const QPoint cut = changed.topLeft() - target.topLeft();
    if (picture.image().rect().contains(source))
        copyRows(picture.image(), source.topLeft() + cut, changed, area.rop);
    else
        copyRows(sourceBeyondPicture(picture, source, m_backColor), cut, changed, area.rop);
    ++m_paintCount;
    bufferChanged(changed);
}

// Straight into the buffer's rows: no painter, so a redraw costs little
// more than moving its pixels. Both images are RGB32, whose top byte is
// always 0xff, so the bitwise AND of two pixels is the AND of each channel.
void PictureBox::copyRows(const QImage &picture, QPoint from, const QRect &to, RasterOp rop)
{
    const auto width = static_cast<size_t>(to.width());
    for (int row = 0; row < to.height(); ++row) {
        const auto *src = reinterpret_cast<const QRgb *>(picture.constScanLine(from.y() + row)) + from.x();
        auto *dst = reinterpret_cast<QRgb *>(m_buffer.scanLine(to.y() + row)) + to.x();
        if (rop == RasterOp::SrcAnd) {
            for (size_t x = 0; x < width; ++x)
                dst[x] &= src[x];
        } else {
            std::memcpy(dst, src, width * sizeof(QRgb));
        }
    }
}

void PictureBox::bufferChanged(const QRect &rect)
{
    m_widget->update(rect.translated(borderWidth(), borderWidth()));
}

void PictureBox::setKeyDownHandler(std::function<void(int, int)> handler)
{
    m_keyDown = std::move(handler);
}

// The observer hears of every key-down, Tab too, even where Qt moves the
// focus with it and no handler sees it.
void PictureBox::noteKeyDown(int keyCode, int shift) noexcept
{
    m_owner.platform().door().enter(
        m_owner, {"KeyDown", m_name},
        [&](EventObserver &observer) { observer.keyDown(m_owner, this, keyCode, shift); }, [] {});
}

void PictureBox::noteFocusClicked() noexcept
{
    m_owner.platform().door().enter(
        m_owner, {"Click", m_name}, [&](EventObserver &observer) { observer.focusClicked(m_owner, *this); }, [] {});
}

void PictureBox::deliverKeyDown(int keyCode, int shift) noexcept
{
    m_owner.platform().door().enter(m_owner, {"KeyDown", m_name}, [&] {
        if (m_keyDown)
            m_keyDown(keyCode, shift);
    });
}

bool PictureBox::hasFocus() const
{
    return m_widget->hasFocus() || (m_widget->window()->focusWidget() == m_widget.get());
}

void PictureBox::setFocus()
{
    m_widget->setFocus(Qt::OtherFocusReason);
}

} // namespace display
