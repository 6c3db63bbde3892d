// SPDX-License-Identifier: MIT
#include "display/controls/PictureBox.h"

#include "display/core/DescribedWidget.h"
#include "display/core/DisplayError.h"
#include "display/core/KeyCodes.h"
#include "display/core/Units.h"
#include "display/windows/EventObserver.h"
#include "display/windows/Form.h"
#include "display/windows/Platform.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <charconv>
#include <string>

namespace display {

// Shows a surface's buffer and takes its keys and focus. The surface may
// go while one of the widget's own events is under way (a failed handler
// ends the game), so the widget outlives it a little: the surface lets go
// of it, and it is deleted later, hidden and passing nothing on.
class PictureBoxWidget : public QWidget, public DescribedWidget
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

    // Named as the game names it for a screen reader.
    AccessibleKind accessibleKind() const override
    {
        if (!m_box)
            return std::monostate{};
        return AccessiblePicture{m_box->m_accessibleName};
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

namespace {

// The desktop's window-background colour, where the settings give none:
// the window's, which its controls take on.
QColor windowBackground(const Form &owner)
{
    return (owner.widget() ? owner.widget()->palette() : QPalette()).color(QPalette::Base);
}

} // namespace

PictureBox::PictureBox(Form &owner, const PictureBoxSettings &settings)
    : m_owner(owner)
    , m_name(settings.name)
    , m_accessibleName(settings.accessibleName)
    , m_surface(settings.picture, settings.backColor ? *settings.backColor : windowBackground(owner))
    , m_singleBorder(settings.singleBorder)
{
    m_widget = std::make_unique<PictureBoxWidget>(*this, owner.widget());
    m_widget->setFocusPolicy(settings.canFocus ? Qt::StrongFocus : Qt::NoFocus);
    m_widget->setGeometry(settings.left, settings.top, settings.width, settings.height);
    // The screen follows each part of the buffer that changes, in its own
    // place inside the border.
    m_surface.setDamageHandler([this](const QRect &rect) {
        m_widget->update(rect.translated(borderWidth(), borderWidth()));
    });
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
        m_surface.show(painter, damaged.topLeft(), damaged.translated(-border, -border));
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
    if (inner == m_surface.size())
        return;
    m_surface.resize(inner);
    m_widget->update();
}

void PictureBox::paintPicture(const Picture &picture, float x1, float y1, const PaintArea &area)
{
    if (!m_surface.paintPicture(picture, x1, y1, area))
        return;
    if (EventObserver *observer = m_owner.platform().observer())
        observer->painted(m_owner, *this);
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
