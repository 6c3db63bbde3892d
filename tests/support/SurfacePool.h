// SPDX-License-Identifier: MIT
#pragma once

#include "blit/DeviceContexts.h"
#include "display/controls/PictureBox.h"
#include "support/CountingSound.h"
#include "support/TestForm.h"

#include <QImage>
#include <QSize>
#include <memory>
#include <vector>

// Surfaces of any size for the sprite blitter's tests and benchmark: picture
// surfaces in a loaded test window, each attached to the pool's registry
// `contexts` as it is made. They live as long as the pool.
class SurfacePool
{
public:
    SurfacePool()
        : m_form(m_platform)
    {
        m_platform.timerSwitch().setTimersRunBySelf(false);
        m_form.show();
    }

    // A new black surface of `size`; its handle.
    int add(QSize size) { return add(size, display::Picture()); }

    // A new surface showing `pixels`; its handle.
    int add(const QImage &pixels) { return add(pixels.size(), display::Picture(pixels)); }

private:
    int add(QSize size, const display::Picture &picture)
    {
        display::PictureBoxSettings settings;
        settings.width = size.width();
        settings.height = size.height();
        settings.canFocus = false;
        settings.backColor = QColor(Qt::black);
        settings.picture = picture;
        m_surfaces.push_back(std::make_unique<display::PictureBox>(m_form, settings));
        return contexts.attach(*m_surfaces.back());
    }

    CountingSound m_sound;

    display::Platform m_platform{m_sound};
    TestForm m_form;
    std::vector<std::unique_ptr<display::PictureBox>> m_surfaces;

public:
    // Declared last, so it goes before the surfaces it names.
    blit::DeviceContexts contexts;
};
