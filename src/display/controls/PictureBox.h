// SPDX-License-Identifier: MIT
#pragma once

#include "display/pictures/Picture.h"
#include "display/pictures/Surface.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPainter;
class QWidget;

namespace display {

class Form;
class PictureBoxWidget;

struct PictureBoxSettings
{
    std::string name = {}; // the control's name in the game (Picture1), which a failure names
    int left = 0;          // pixels in the window's client area
    int top = 0;
    int width = 0; // outer size, pixels
    int height = 0;
    bool singleBorder = false; // a flat one-pixel frame in the window-text colour
    bool canFocus = true;      // takes the keyboard focus in creation (tab) order
    std::optional<QColor> backColor = {}; // empty: the desktop's window-background colour
    Picture picture = {};                 // the unchanged background picture
    // What a screen reader calls it, in the player's words; empty: Qt's
    // own guess, which is nothing.
    std::string accessibleName = {};
};

// A picture surface control: a Surface (the pixels, PaintPicture and its
// raster operations) shown by a thin widget in the window, which repaints
// on screen whatever the surface says changed and takes the keys and the
// focus. Scale units are pixels; ScaleWidth and ScaleHeight are the inner
// size, the outer size less the border, and the surface's buffer is that
// size. Its key-downs and its painting on the screen enter the game
// through the platform's EventDoor; each PaintPicture that changes the
// buffer is told to the platform's observer.
class PictureBox
{
public:
    PictureBox(Form &owner, const PictureBoxSettings &settings);
    ~PictureBox();
    PictureBox(const PictureBox &) = delete;
    PictureBox &operator=(const PictureBox &) = delete;

    float scaleWidth() const;
    float scaleHeight() const;

    // Place in the window's client area and outer size, in the window's
    // units, twips. Setting a negative size raises DisplayError and leaves
    // the surface as it was.
    float left() const;
    float top() const;
    float width() const;
    float height() const;
    void setWidth(float twips);
    void setHeight(float twips);

    const Picture &picture() const { return m_surface.picture(); }
    const std::string &name() const { return m_name; }

    // PaintPicture (see Surface::paintPicture).
    void paintPicture(const Picture &picture, float x1, float y1, const PaintArea &area = {});

    // KeyDown of the surface; without a handler a key-down goes nowhere.
    void setKeyDownHandler(std::function<void(int keyCode, int shift)> handler);
    bool hasFocus() const;
    void setFocus();

    // The persistent buffer, for the sprite blitter. Call
    // bufferChanged() after drawing into it so the screen follows.
    QImage &buffer() { return m_surface.pixels(); }
    const QImage &buffer() const { return m_surface.pixels(); }
    void bufferChanged(const QRect &rect) { m_surface.changed(rect); }

private:
    friend class PictureBoxWidget;
    void resizeBuffer();
    QSize innerSize() const;
    int borderWidth() const { return m_singleBorder ? 1 : 0; }
    void deliverKeyDown(int keyCode, int shift) noexcept;
    void noteKeyDown(int keyCode, int shift) noexcept;
    void noteFocusClicked() noexcept;
    void paintOn(QWidget &screen, const QRect &damaged) noexcept;
    static void paintBorder(QPainter &painter, const QWidget &screen, int border);

    Form &m_owner;
    std::string m_name;
    std::string m_accessibleName;
    Surface m_surface;
    std::unique_ptr<PictureBoxWidget> m_widget;
    std::function<void(int, int)> m_keyDown;
    bool m_singleBorder;
};

} // namespace display
