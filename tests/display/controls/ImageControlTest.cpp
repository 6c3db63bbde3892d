// SPDX-License-Identifier: MIT
// An image control moved to a place with no pixel refuses the move as a
// whole: the top it reports stays where the picture is shown.
#include "display/controls/ImageControl.h"
#include "display/core/DisplayError.h"
#include "display/pictures/Picture.h"
#include "support/CountingSound.h"
#include "support/TestForm.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

TEST(ImageControl, ARefusedMoveLeavesTheReportedTopWhereThePictureIs)
{
    CountingSound sound;
    display::Platform platform{sound};
    TestForm form(platform);
    std::unique_ptr<display::ImageControl> control;
    form.create = [&] {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::black);
        control = std::make_unique<display::ImageControl>(form, 2, 10, display::Picture(image));
    };
    form.destroy = [&] { control.reset(); };
    form.show();
    control->setTop(40);
    // The control's widget is the window's only child.
    const QWidget *shown = form.widget()->findChild<QWidget *>();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->y(), 40);
    for (const float nowhere : {std::numeric_limits<float>::quiet_NaN(), 1e9f, -1e9f}) {
        EXPECT_THROW(control->setTop(nowhere), display::DisplayError) << nowhere;
        EXPECT_EQ(control->top(), 40.0f) << nowhere;
        EXPECT_EQ(shown->y(), 40) << nowhere;
    }
}

} // namespace
