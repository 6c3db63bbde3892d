// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace display {

class Platform;
class FormWidget;

// WindowState: a window is either on the desktop as the user left it, or
// out of the way (minimised; hidden where the platform cannot restore a
// minimised window). Setting Normal brings it back as it was, maximised or
// not.
enum class WindowState { Normal, Minimized };

// How a window looks when it is first shown.
struct FormLayout
{
    std::string caption = {};
    int clientWidth = 0;  // pixels
    int clientHeight = 0; // pixels
    bool centreOnScreen = false;
    // The window's icon, one picture for each size; none: no icon of its own.
    std::vector<std::string> iconResources = {};
    // The window's name in the game (Window, Level), which a failure names;
    // empty: its first caption.
    std::string name = {};
};

// A top-level window whose handlers run at fixed points of its life, so a
// window of the game only says what happens at each point.
//
// The Form object is the window's lasting part: it and the variables of a
// subclass live as long as the program. show() loads it when needed: its
// icon is decoded, createControls() builds the controls and timers,
// onLoad() runs, the window appears and onResize() runs for the first time.
// Loading is all or nothing: if any step before the window appears throws,
// what was made is taken away again, the window stays unloaded and show()
// passes the error on to its caller; a later show() tries afresh. While
// loaded, onResize() runs at every change of the client area's size (the
// user drags the frame, maximises, or the desktop fits the window), and
// onKeyDown() gets the key-downs meant for the window itself. Closing it
// runs onUnload(), which cannot stop it, then destroyControls() takes the
// controls and their timers away; a later show() loads it again. When the
// program ends the window goes without a handler.
//
// The events enter through the platform's EventDoor: a handler that throws
// ends the game with one line naming the event, and no handler runs while
// the window unloads.
class Form
{
public:
    Form(Platform &platform, FormLayout layout);
    virtual ~Form();
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    // Show: loads the window if needed, else shows it again.
    void show();
    bool isLoaded() const { return m_widget != nullptr; }
    // The user closes the window.
    void close();
    // The program ends: the window goes at once, and no handler runs.
    void discard();

    // Ignored while not loaded.
    void setWindowState(WindowState state);
    WindowState windowState() const;

    // Caption: setting the same text again costs nothing.
    void setCaption(const std::string &caption);
    std::string caption() const;

    // ScaleWidth, ScaleHeight: the client area's size in the window's
    // scale units, twips. Controls are laid out by it: the frame around it
    // belongs to the desktop, differs from one desktop to the next and is
    // not known at all under some Wayland compositors.
    float scaleWidth() const;
    float scaleHeight() const;
    // Gives the window a client area of the given size in pixels, as the
    // user dragging its frame would; the Resize handler runs if the size
    // changed.
    void resizeClientArea(int widthPixels, int heightPixels);

    Platform &platform() const { return m_platform; }
    // The window's name in the game (FormLayout::name).
    const std::string &name() const;
    // The loaded window, for the layer's controls; nullptr when not loaded.
    QWidget *widget() const;

protected:
    virtual void createControls() = 0;
    virtual void destroyControls() = 0;
    virtual void onLoad() {}
    virtual void onResize() {}
    virtual void onUnload() {}
    virtual void onKeyDown(int keyCode, int shift);

private:
    friend class FormWidget;
    friend class EventDoor;
    void load();
    void undoLoad() noexcept;
    void unload(bool runHandler);
    bool handlersRun() const;
    void deliverResize(std::optional<QSize> clientSize) noexcept;
    void deliverKeyDown(int keyCode, int shift) noexcept;
    void deliverClose() noexcept;
    void showBeforeControls();
    void focusFirstControl();
    void putOutOfTheWay();
    void bringBack();

    Platform &m_platform;
    FormLayout m_layout;
    std::string m_caption;
    std::unique_ptr<FormWidget> m_widget;
    bool m_unloading = false;
    bool m_hidden = false; // put out of the way by WindowState::Minimized
};

} // namespace display
