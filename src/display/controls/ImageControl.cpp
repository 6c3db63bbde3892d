// SPDX-License-Identifier: MIT
#include "display/controls/ImageControl.h"

#include "display/core/Units.h"
#include "display/pictures/BandedPaint.h"
#include "display/windows/Form.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace display {

// Shows the picture at its natural size in logical pixels. On a dense
// screen every picture pixel becomes a block of screen pixels: sampled
// nearest-neighbour, never smoothed, so the picture stays crisp and shows
// no colour it does not have.
class ImageControlWidget : public QWidget
{
public:
    ImageControlWidget(const Picture &picture, QWidget *parent)
        : QWidget(parent)
        , m_picture(picture)
    {
    }

protected:
    // Only the exposed part.
    void paintEvent(QPaintEvent *event) noexcept override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QRect exposed = event->rect().intersected(m_picture.image().rect());
        drawInBands(painter, exposed.topLeft(), m_picture.image(), exposed);
    }

private:
    Picture m_picture;
};

ImageControl::ImageControl(Form &owner, int left, int top, const Picture &picture)
    : m_picture(picture)
    , m_widget(std::make_unique<ImageControlWidget>(picture, owner.widget()))
    , m_top(static_cast<float>(top))
{
    m_widget->setFocusPolicy(Qt::NoFocus);
    // Clicks and keys go to the window, as for a control without events.
    m_widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_widget->setGeometry(left, top, picture.width(), picture.height());
    m_widget->show();
}

ImageControl::~ImageControl() = default;

float ImageControl::top() const
{
    return m_top;
}

// A place with no pixel is refused before anything changes, so the top
// the control reports is always where it is shown.
void ImageControl::setTop(float top)
{
    const int pixels = roundToPixel(top);
    m_top = top;
    m_widget->move(m_widget->x(), pixels);
}

} // namespace display
