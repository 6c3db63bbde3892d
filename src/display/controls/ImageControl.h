// SPDX-License-Identifier: MIT
#pragma once

#include "display/pictures/Picture.h"

#include <memory>

namespace display {

class Form;
class ImageControlWidget;

// An image control: shows its picture at natural size, takes no focus and
// handles no events. Its place is in pixels of the window's client area.
class ImageControl
{
public:
    ImageControl(Form &owner, int left, int top, const Picture &picture);
    ~ImageControl();
    ImageControl(const ImageControl &) = delete;
    ImageControl &operator=(const ImageControl &) = delete;

    float top() const;
    // Moves the control at once.
    void setTop(float top);

    const Picture &picture() const { return m_picture; }

private:
    Picture m_picture;
    std::unique_ptr<ImageControlWidget> m_widget;
    float m_top;
};

} // namespace display
