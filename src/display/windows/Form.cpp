// SPDX-License-Identifier: MIT
#include "display/windows/Form.h"

#include "display/core/DescribedWidget.h"
#include "display/core/KeyCodes.h"
#include "display/core/Units.h"
#include "display/pictures/Picture.h"
#include "display/windows/EventDoor.h"
#include "display/windows/EventObserver.h"
#include "display/windows/Platform.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace display {

// The Qt window behind a loaded Form. It only passes events on.
class FormWidget : public QWidget, public DescribedWidget
{
public:
    explicit FormWidget(Form &form)
        : m_form(form)
    {
        // The window's background is the desktop's window-background colour
        // (white on most desktops), not the grey of dialog faces.
        QPalette pal = palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::Base));
        setPalette(pal);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
    }

    AccessibleKind accessibleKind() const override { return AccessibleWindow{}; }

    // A window out of the way shows nothing, so it gives up its pixels (as
    // much memory as its picture on the screen) until it shows something
    // again: then all of it is painted afresh, whether the game brought it
    // back or the desktop did, or a window that moved uncovered it.
    void releasePixels()
    {
        QBackingStore *store = backingStore();
        QWindow *window = windowHandle();
        if (!store || !window || m_pixelsReleased)
            return;
        store->resize(QSize(0, 0));
        m_pixelsReleased = true;
        window->installEventFilter(this);
    }

    void paintReleasedPixels()
    {
        if (!m_pixelsReleased)
            return;
        m_pixelsReleased = false;
        windowHandle()->removeEventFilter(this);
        // Marked before Qt answers the exposure: it then repaints the
        // whole window at its size instead of showing the empty store.
        update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed())
            paintReleasedPixels();
        return QWidget::eventFilter(watched, event);
    }

    // Only the client area's size matters to the layout; a frame that
    // changes around it (a new decoration, a title bar the desktop adds
    // after the window was shown) leaves the controls where they are.
    void resizeEvent(QResizeEvent *event) noexcept override { m_form.deliverResize(event->size()); }

    void keyPressEvent(QKeyEvent *event) noexcept override
    {
        m_form.deliverKeyDown(keyCodeFromQt(event->key()), shiftFromQt(event->modifiers()));
    }
    void closeEvent(QCloseEvent *event) noexcept override
    {
        // Closing cannot be refused: the Unload handler has no say.
        event->accept();
        m_form.deliverClose();
    }

private:
    Form &m_form;
    bool m_pixelsReleased = false;
};

namespace {

// Deleting a window from inside one of its own events would pull the
// ground from under Qt; let the event loop do it.
void releaseLater(std::unique_ptr<FormWidget> &widget)
{
    if (!widget)
        return;
    FormWidget *w = widget.release();
    w->hide();
    w->deleteLater();
}

} // namespace

Form::Form(Platform &platform, FormLayout layout)
    : m_platform(platform)
    , m_layout(std::move(layout))
    , m_caption(m_layout.caption)
{
}

Form::~Form()
{
    if (m_widget)
        m_platform.loadedWindows().remove(this);
    m_widget.reset();
}

QWidget *Form::widget() const
{
    return m_widget.get();
}

const std::string &Form::name() const
{
    return m_layout.name.empty() ? m_layout.caption : m_layout.name;
}

void Form::show()
{
    if (!m_platform.door().open())
        return;
    // Showing sends events (the first Resize among them): the game ends
    // after this, not in the middle of it, if one of them fails.
    const EventDoor::NestingGuard guard(m_platform.door());
    if (!m_widget) {
        load();
        return;
    }
    setWindowState(WindowState::Normal);
}

namespace {

// Built from decoded pictures: given file names, QIcon and QPixmap would
// look for plugins to read them with first.
QIcon iconFrom(const std::vector<std::string> &resources)
{
    QIcon icon;
    for (const std::string &resource : resources)
        icon.addPixmap(QPixmap::fromImage(Picture::decodeResource(resource)));
    return icon;
}

} // namespace

void Form::load()
{
    // What can fail without the window comes first: a picture that cannot
    // be decoded leaves nothing to take away.
    const QIcon icon = iconFrom(m_layout.iconResources);
    auto widget = std::make_unique<FormWidget>(*this);
    widget->setWindowTitle(QString::fromStdString(m_layout.caption));
    if (!icon.isNull())
        widget->setWindowIcon(icon);
    widget->resize(m_layout.clientWidth, m_layout.clientHeight);
    if (m_layout.centreOnScreen) {
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(0, 0), widget->size());
            frame.moveCenter(screen->availableGeometry().center());
            widget->move(frame.topLeft());
        }
    }

    m_widget = std::move(widget);
    m_hidden = false;
    m_caption = m_layout.caption;
    m_platform.loadedWindows().add(this, [this] { discard(); });
    try {
        createControls();
        onLoad();
    } catch (...) {
        // A window that cannot be made whole does not open.
        undoLoad();
        throw;
    }
    // Showing sends the first resize event, which runs the Resize handler.
    showBeforeControls();
    focusFirstControl();
    // A window that opens takes the keyboard, as a newly shown window does
    // on any desktop (showing already puts it in front). A Resize that
    // failed while showing ends the game only once show() is done, so the
    // window is still there.
    m_widget->activateWindow();
}

void Form::undoLoad() noexcept
{
    destroyControls();
    m_platform.loadedWindows().remove(this);
    // Never shown and no event of its own on the stack: it can go at once.
    m_widget.reset();
    m_caption = m_layout.caption;
}

// The window goes on screen first and its controls right after, before
// anything is painted. Qt tells the accessibility bus of every control it
// shows, and its first word with the desktop's bus waits for an answer
// (milliseconds; without a bus, for a failed attempt to start one): shown
// with the window, the controls would hold the window back that long.
void Form::showBeforeControls()
{
    QList<QWidget *> controls = m_widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](const QWidget *control) { return control->isHidden(); });
    for (QWidget *control : controls)
        control->hide();
    m_widget->show();
    for (QWidget *control : controls)
        control->show();
}

void Form::focusFirstControl()
{
    const QList<QWidget *> controls = m_widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        if (control->focusPolicy() & Qt::TabFocus) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    m_widget->setFocus(Qt::OtherFocusReason);
}

void Form::close()
{
    if (m_widget)
        m_widget->close();
}

void Form::discard()
{
    unload(false);
}

void Form::unload(bool runHandler)
{
    if (!m_widget || m_unloading)
        return;
    if (runHandler) {
        // No other handler of the window runs from here on, the Unload
        // handler's own events included.
        m_platform.door().enter(
            *this, {"Unload"}, [this](EventObserver &observer) { observer.closed(*this); },
            [this] {
                m_unloading = true;
                onUnload();
            });
    }
    m_unloading = true;
    destroyControls();
    m_platform.loadedWindows().remove(this);
    releaseLater(m_widget);
    m_unloading = false;
}

bool Form::handlersRun() const
{
    return m_widget && !m_unloading;
}

// A hidden window's new size comes without a client size of Qt's: the
// handler runs, but there is nothing new on the screen to tell.
void Form::deliverResize(std::optional<QSize> clientSize) noexcept
{
    m_platform.door().enter(
        *this, {"Resize"},
        [this, clientSize](EventObserver &observer) {
            if (clientSize)
                observer.resized(*this, *clientSize);
        },
        [this] { onResize(); });
}

void Form::deliverKeyDown(int keyCode, int shift) noexcept
{
    m_platform.door().enter(
        *this, {"KeyDown"}, [&](EventObserver &observer) { observer.keyDown(*this, nullptr, keyCode, shift); },
        [&] { onKeyDown(keyCode, shift); });
}

void Form::deliverClose() noexcept
{
    if (m_platform.programEnd().ended())
        return;
    unload(true);
}

void Form::onKeyDown(int, int)
{
}

void Form::setWindowState(WindowState state)
{
    if (!m_widget)
        return;
    const EventDoor::NestingGuard guard(m_platform.door());
    if (state == WindowState::Minimized)
        putOutOfTheWay();
    else
        bringBack();
}

// Where the platform cannot undo a minimise (Wayland), the window is hidden
// instead: it stays loaded with its controls, and showing it again gives
// it back to the desktop as it was.
void Form::putOutOfTheWay()
{
    if (m_platform.outOfTheWay() == OutOfTheWay::Hide) {
        m_hidden = true;
        m_widget->hide();
    } else {
        m_widget->setWindowState(m_widget->windowState() | Qt::WindowMinimized);
    }
    m_widget->releasePixels();
}

void Form::bringBack()
{
    m_hidden = false;
    m_widget->setWindowState(m_widget->windowState() & ~Qt::WindowMinimized);
    m_widget->show();
    m_widget->raise();
    m_widget->activateWindow();
    m_widget->paintReleasedPixels();
}

WindowState Form::windowState() const
{
    if (m_widget && (m_hidden || (m_widget->windowState() & Qt::WindowMinimized)))
        return WindowState::Minimized;
    return WindowState::Normal;
}

void Form::setCaption(const std::string &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    if (m_widget)
        m_widget->setWindowTitle(QString::fromStdString(caption));
}

std::string Form::caption() const
{
    return m_caption;
}

float Form::scaleWidth() const
{
    return m_widget ? twipsFromPixels(m_widget->width()) : 0.0f;
}

float Form::scaleHeight() const
{
    return m_widget ? twipsFromPixels(m_widget->height()) : 0.0f;
}

void Form::resizeClientArea(int widthPixels, int heightPixels)
{
    if (!m_widget)
        return;
    const EventDoor::NestingGuard guard(m_platform.door());
    m_widget->resize(std::max(0, widthPixels), std::max(0, heightPixels));
    // A hidden widget's resize is only noted; deliver the handler now so
    // the outcome is the same shown or not.
    if (!m_widget->isVisible())
        deliverResize(std::nullopt);
}

} // namespace display
