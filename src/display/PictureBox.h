// SPDX-License-Identifier: MIT
#pragma once

#include "Picture.h"
#include "RasterOp.h"

#include <QColor>
#include <QImage>
#include <QRect>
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
};

// The optional arguments of PaintPicture, named at the call:
//   paintPicture(frame, x, y, {.rop = RasterOp::SrcAnd})
// Left out, (x2, y2) is (0, 0) and width2 x height2 the whole picture.
struct PaintArea
{
    std::optional<float> x2 = {}, y2 = {}; // the part of the picture drawn
    std::optional<float> width2 = {}, height2 = {};
    RasterOp rop = RasterOp::SrcCopy;
};

// A picture surface with a persistent drawing buffer: everything painted on
// it stays until painted over, and the surface repaints it on screen by
// itself. The buffer starts as the background colour with the background
// Picture at its top-left corner; the Picture itself never changes.
// Scale units are pixels; ScaleWidth and ScaleHeight are the inner size,
// the outer size less the border. Its key-downs and its painting on the
// screen enter the game through the platform's EventDoor.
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

    const Picture &picture() const { return m_picture; }
    const std::string &name() const { return m_name; }

    // PaintPicture: draws the rectangle (x2, y2, width2, height2) of the
    // picture at (x1, y1), at its own size, combined with the surface by
    // `rop` (see PaintArea). Values are pixels, rounded to whole ones;
    // nothing is drawn outside the surface. Where the source rectangle
    // reaches beyond the picture, the surface's background colour stands in
    // for it.
    void paintPicture(const Picture &picture, float x1, float y1, const PaintArea &area = {});

    // How many PaintPicture calls changed the buffer.
    int paintCount() const { return m_paintCount; }

    // KeyDown of the surface; without a handler a key-down goes nowhere.
    void setKeyDownHandler(std::function<void(int keyCode, int shift)> handler);
    bool hasFocus() const;
    void setFocus();

    // The persistent buffer, for the sprite blitter. Call
    // bufferChanged() after drawing into it so the screen follows.
    QImage &buffer() { return m_buffer; }
    const QImage &buffer() const { return m_buffer; }
    void bufferChanged(const QRect &rect);

private:
    friend class PictureBoxWidget;
    void resizeBuffer();
    QSize innerSize() const;
    void copyRows(const QImage &picture, QPoint from, const QRect &to, RasterOp rop);
    int borderWidth() const { return m_singleBorder ? 1 : 0; }
    void deliverKeyDown(int keyCode, int shift) noexcept;
    void noteKeyDown(int keyCode, int shift) noexcept;
    void noteFocusClicked() noexcept;
    void paintOn(QWidget &screen, const QRect &damaged) noexcept;
    static void paintBorder(QPainter &painter, const QWidget &screen, int border);

    Form &m_owner;
    std::string m_name;
    std::unique_ptr<PictureBoxWidget> m_widget;
    Picture m_picture;
    QColor m_backColor;
    QImage m_buffer;
    std::function<void(int, int)> m_keyDown;
    int m_paintCount = 0;
    bool m_singleBorder;
};

} // namespace display
