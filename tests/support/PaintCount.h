// SPDX-License-Identifier: MIT
#pragma once

#include "display/windows/EventObserver.h"
#include "display/windows/Platform.h"

// Counts the PaintPicture calls that changed a surface's buffer, as the
// platform's observer hears of them, while it lives.
class PaintCount : public display::EventObserver
{
public:
    explicit PaintCount(display::Platform &platform)
        : m_platform(platform)
    {
        m_platform.setObserver(this);
    }
    ~PaintCount() override { m_platform.setObserver(nullptr); }
    PaintCount(const PaintCount &) = delete;
    PaintCount &operator=(const PaintCount &) = delete;

    int count() const { return m_count; }

    void painted(const display::Form &, const display::PictureBox &) override { ++m_count; }

private:
    display::Platform &m_platform;
    int m_count = 0;
};
