// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>

// The game's character, a small armoured knight, drawn from a pose.
//
// A pose is a skeleton: the lean of the body and the angles of the two
// segments of each arm and leg. The figure is built from it as hard-edged
// pixel parts, back to front, each part shaded from its own silhouette and
// set off from what lies behind it by a dark line; one black outline goes
// round the whole. Limb lengths may stretch a little so the figure fills the
// frame it is drawn for, while the helmet, the armour and the thickness of
// every part stay the same in all frames, which keeps the knight recognisable.
namespace assetgen {

// The two segments of an arm or a leg. Angles are in degrees and absolute:
// 0 points straight down, 90 straight ahead (the way the figure faces),
// 180 straight up, negative values point backwards. The length factors
// shorten a segment that points towards or away from the viewer.
struct Limb
{
    double upper = 0;
    double lower = 0;
    double upperLength = 1.0;
    double lowerLength = 1.0;
};

struct Pose
{
    double lean = 0; // of the body from upright, positive forwards
    // Seen from the side, "lead" limbs are the ones nearer the viewer; seen
    // from behind, they are those on the viewer's right.
    Limb leadArm;
    Limb rearArm;
    Limb leadLeg;
    Limb rearLeg;
    bool fromBehind = false;
    bool pointedToes = false; // airborne: the boots point along the shins
    // How the air moves the soft parts: the plume swings up by this many
    // degrees from streaming straight back (negative droops it), and the
    // tabard's skirt flares wider by this many pixels on each side.
    double plumeSwing = 0;
    double skirtFlare = 0;
    int glint = 0;         // idle sparkle on the helmet, 0 for none, up to 2
    bool mirrored = false; // faces left instead of right
};

// How the figure sits in its frame when it does not fill it.
enum class Anchor { Feet, Centre };

// The figure in a frame of exactly `frame` pixels: a pure white surround and
// nothing near white inside the outline. `scale` draws the whole figure,
// parts and thickness alike, larger than its natural size.
QImage drawFigure(const Pose &pose, QSize frame, Anchor anchor, double maxStretch = 1.3, double scale = 1.0);

} // namespace assetgen
