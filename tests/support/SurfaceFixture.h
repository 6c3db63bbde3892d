// SPDX-License-Identifier: MIT
#pragma once

#include "display/controls/PictureBox.h"
#include "support/CountingSound.h"
#include "support/PixelGrid.h"
#include "support/TestForm.h"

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
        platform.timerSwitch().setTimersRunBySelf(false);
        form.show();
    }

    pixelgrid::Grid shown() const { return pixelgrid::gridFromImage(surface->buffer()); }

    CountingSound sound;

    display::Platform platform{sound};
    TestForm form;
    std::unique_ptr<display::PictureBox> surface;
};
