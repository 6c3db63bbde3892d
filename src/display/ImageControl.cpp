/*
 * Puts a picture on a form as a label that takes no focus and lets clicks and keys pass to the
 * window. The top is kept as a float, so a fractional position set by setTop survives later reads,
 * while the label itself sits at the pixel given by roundToPixel.
 */
#include "ImageControl.h"

#include "Form.h"
#include "Units.h"

#include <QLabel>
#include <QPixmap>

namespace display {

ImageControl::ImageControl(Form &owner, int left, int top, const Picture &picture)
    : m_picture(picture)
    , m_label(std::make_unique<QLabel>(owner.widget()))
    , m_top(static_cast<float>(top))
{
    m_label->setFocusPolicy(Qt::NoFocus);
    // Clicks and keys go to the window, as for a control without events.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setPixmap(QPixmap::fromImage(picture.image()));
    m_label->setGeometry(left, top, picture.width(), picture.height());
    m_label->show();
}

ImageControl::~ImageControl() = default;

float ImageControl::top() const
{
    return m_top;
}

void ImageControl::setTop(float top)
{
    m_top = top;
    // Only the vertical place changes; x stays where the constructor put it.
    m_label->move(m_label->x(), roundToPixel(top));
}

} // namespace display
