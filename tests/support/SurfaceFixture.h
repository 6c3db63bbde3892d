// SPDX-License-Identifier: MIT
#pragma once

#include "PixelGrid.h"
#include "TestForm.h"
#include "display/PictureBox.h"

#include <gtest/gtest.h>
#include <memory>

// A loaded test window holding one picture surface whose background picture
// is `background`, with the surface's inside just its size: without a
// border, or with a single border around it when `singleBorder` is set.
class SurfaceFixture
{
public:
    explicit SurfaceFixture(const pixelgrid::Grid &background, bool singleBorder = false)
        : form(platform)
    {
        const display::Picture picture = pixelgrid::pictureFromGrid(background);
        form.create = [&, picture, singleBorder] {
            display::PictureBoxSettings settings;
            const int border = singleBorder ? 2 : 0;
            settings.width = picture.width() + border;
            settings.height = picture.height() + border;
            settings.singleBorder = singleBorder;
            settings.backColor = QColor(0, 255, 255); // cyan: shows where no picture is
            settings.picture = picture;
            surface = std::make_unique<display::PictureBox>(form, settings);
        };
        form.destroy = [&] { surface.reset(); };
        platform.clock().setTimersRunBySelf(false);
        form.show();
    }

    pixelgrid::Grid shown() const { return pixelgrid::gridFromImage(surface->buffer()); }

    display::Platform platform;
    TestForm form;
    std::unique_ptr<display::PictureBox> surface;
};
