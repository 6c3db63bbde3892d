// SPDX-License-Identifier: MIT
#include "SpriteSets.h"

namespace assetgen {

namespace {

Pose sidePose(double lean, Limb leadArm, Limb rearArm, Limb leadLeg, Limb rearLeg)
{
    Pose pose;
    pose.lean = lean;
    pose.leadArm = leadArm;
    pose.rearArm = rearArm;
    pose.leadLeg = leadLeg;
    pose.rearLeg = rearLeg;
    return pose;
}

Pose backPose(Limb rightArm, Limb leftArm, Limb rightLeg, Limb leftLeg)
{
    Pose pose = sidePose(0, rightArm, leftArm, rightLeg, leftLeg);
    pose.fromBehind = true;
    return pose;
}

// Standing at rest, the near hand resting in front of the belt; only the
// glint on the helmet changes.
SpriteSet standing()
{
    SpriteSet set;
    for (int glint = 0; glint < 3; ++glint) {
        Pose pose = sidePose(2, {16, 78}, {-14, 12}, {7, 0}, {-9, -3});
        pose.glint = glint;
        set.push_back({{34, 41}, pose, Anchor::Feet});
    }
    return set;
}

// Hanging from a ledge above, seen from behind: the arms reach well above
// the helmet, a knee comes up, the legs dangle, and at the end the knight
// lands crouched low.
SpriteSet fromBehind()
{
    const Limb reachRight{170, 176, 1.55, 1.5};
    const Limb reachLeft{-170, -176, 1.55, 1.5};
    const Limb hangRight{166, 172, 1.45, 1.4};
    const Limb hangLeft{-166, -172, 1.45, 1.4};
    return {
        {{35, 60}, backPose(reachRight, {-164, -170, 1.55, 1.5}, {62, -5, 1.0, 0.9}, {-4, 0}), Anchor::Centre},
        {{32, 49}, backPose(hangRight, hangLeft, {14, 4}, {-10, -16}), Anchor::Centre},
        {{33, 58}, backPose({164, 170, 1.55, 1.5}, reachLeft, {4, 0}, {-60, 5, 1.0, 0.9}), Anchor::Centre},
        {{28, 50}, backPose({172, 178, 1.45, 1.4}, {-172, -178, 1.45, 1.4}, {6, -2}, {-6, 2}), Anchor::Centre},
        {{29, 49}, backPose(hangRight, hangLeft, {-8, -14}, {10, 18}), Anchor::Centre},
        {{32, 36}, backPose({40, 10}, {-40, -10}, {78, -8, 1.0, 0.9}, {-78, 8, 1.0, 0.9}), Anchor::Feet},
    };
}

Pose airborne(double lean, Limb nearArm, Limb farArm, Limb nearLeg, Limb farLeg)
{
    Pose pose = sidePose(lean, nearArm, farArm, nearLeg, farLeg);
    pose.pointedToes = true;
    return pose;
}

// On the way up the air presses the plume down behind the helmet.
Pose leaping(double lean, Limb nearArm, Limb farArm, Limb nearLeg, Limb farLeg)
{
    Pose pose = airborne(lean, nearArm, farArm, nearLeg, farLeg);
    pose.plumeSwing = -15;
    return pose;
}

// On the way down it blows the plume up and the skirt wide; `swing` varies
// from frame to frame so the plume flutters.
Pose dropping(double lean, Limb nearArm, Limb farArm, Limb nearLeg, Limb farLeg, double swing)
{
    Pose pose = airborne(lean, nearArm, farArm, nearLeg, farLeg);
    pose.plumeSwing = swing;
    pose.skirtFlare = 1.5;
    return pose;
}

// Rising: the knight leaps, leans further forward frame by frame and thrusts
// the near fist ahead and up past the helmet; the near knee is pulled up,
// the far leg trails.
SpriteSet rising()
{
    return {
        {{42, 47}, leaping(18, {132, 135, 1.5, 1.5}, {-70, -50}, {80, 10}, {-10, -40}), Anchor::Centre},
        {{39, 47}, leaping(22, {136, 140, 1.5, 1.5}, {-80, -60}, {75, 0}, {-20, -50}), Anchor::Centre},
        {{46, 46}, leaping(30, {122, 124, 1.5, 1.5}, {-90, -70}, {65, -10}, {-30, -60}), Anchor::Centre},
        {{45, 49}, leaping(26, {128, 132, 1.5, 1.5}, {-85, -65}, {70, -5}, {-25, -55}), Anchor::Centre},
        {{55, 44}, leaping(50, {108, 108, 1.6, 1.6}, {-100, -85}, {40, -20}, {-45, -75}), Anchor::Centre},
        {{49, 41}, leaping(46, {112, 110, 1.55, 1.55}, {-95, -80}, {50, -25}, {-40, -70}), Anchor::Centre},
        {{49, 47}, leaping(38, {118, 118, 1.55, 1.55}, {-90, -70}, {60, -15}, {-35, -65}), Anchor::Centre},
        {{54, 43}, leaping(52, {105, 104, 1.6, 1.6}, {-105, -90}, {35, -30}, {-50, -80}), Anchor::Centre},
        {{53, 41}, leaping(55, {102, 100, 1.6, 1.6}, {-110, -95}, {30, -35}, {-55, -85}), Anchor::Centre},
    };
}

// Falling: the knees drawn up, or the legs trailing bent or stretched with
// the toes pointed, never standing; the near arm swings from up ahead over
// straight forward to low and back, the far arm flung up behind.
SpriteSet falling()
{
    const Limb farUp{-118, -128, 1.3, 1.3};
    const Limb farHigh{-125, -138, 1.35, 1.3};
    return {
        {{42, 45}, dropping(10, {108, 100, 1.25, 1.25}, farUp, {85, 10}, {60, -15}, 38), Anchor::Centre},
        {{37, 56}, dropping(2, {138, 145, 1.45, 1.4}, farHigh, {15, -35}, {-8, -55}, 49), Anchor::Centre},
        {{35, 60}, dropping(0, {142, 150, 1.5, 1.45}, farHigh, {8, 15}, {-8, -20}, 56), Anchor::Centre},
        {{38, 56}, dropping(4, {130, 135, 1.45, 1.4}, farHigh, {20, -30}, {-10, -60}, 46), Anchor::Centre},
        {{40, 56}, dropping(6, {120, 115, 1.4, 1.35}, farUp, {25, -20}, {-15, -60}, 35), Anchor::Centre},
        {{34, 52}, dropping(4, {138, 145, 1.45, 1.4}, farHigh, {70, -5}, {45, -30}, 52), Anchor::Centre},
        {{32, 49}, dropping(0, {142, 150, 1.45, 1.4}, farHigh, {80, 0}, {60, -25}, 59), Anchor::Centre},
        {{32, 47}, dropping(-4, {146, 155, 1.45, 1.4}, farHigh, {90, 5}, {70, -20}, 63), Anchor::Centre},
        {{47, 56}, dropping(8, {95, 92, 1.3, 1.3}, farUp, {25, -25}, {-10, -65}, 31), Anchor::Centre},
        {{46, 56}, dropping(10, {90, 85, 1.3, 1.3}, farUp, {30, -20}, {-15, -60}, 38), Anchor::Centre},
        {{40, 56}, dropping(6, {110, 104, 1.35, 1.3}, farUp, {20, -10}, {-10, -50}, 42), Anchor::Centre},
        {{46, 56}, dropping(12, {84, 76, 1.3, 1.3}, farUp, {35, -15}, {-20, -60}, 28), Anchor::Centre},
        {{43, 55}, dropping(10, {68, 58, 1.2, 1.2}, farHigh, {45, 0}, {-15, -55}, 35), Anchor::Centre},
        {{44, 52}, dropping(12, {55, 45, 1.15, 1.15}, farHigh, {65, 0}, {30, -35}, 42), Anchor::Centre},
        {{45, 49}, dropping(14, {45, 35, 1.1, 1.1}, farHigh, {80, 5}, {55, -25}, 49), Anchor::Centre},
        {{34, 56}, dropping(2, {138, 145, 1.45, 1.4}, farHigh, {10, 18}, {-10, -25}, 56), Anchor::Centre},
    };
}

// A four-step running stride: contact on the near foot, passing with the far
// knee coming through, contact on the far foot, passing with the near knee;
// each arm swings against its own leg.
SpriteSet running()
{
    const Limb reach{38, 18};    // leg thrown forward, heel down
    const Limb push{-30, -75};   // leg behind, toe pushing off
    const Limb support{-4, -6};  // leg straight under the body
    const Limb through{72, -12}; // knee coming through high, foot tucked
    const Limb armBack{-45, -10};
    const Limb armForward{45, 100};
    const Limb armLow{-10, 30};
    const Limb armHigh{15, 60};
    // The plume streams back and bobs with the steps.
    auto step = [](double lean, Limb nearArm, Limb farArm, Limb nearLeg, Limb farLeg, double swing) {
        Pose pose = sidePose(lean, nearArm, farArm, nearLeg, farLeg);
        pose.plumeSwing = swing;
        return pose;
    };
    return {
        {{34, 41}, step(14, armBack, armForward, reach, push, 18), Anchor::Feet},
        {{34, 41}, step(12, armLow, armHigh, support, through, 8), Anchor::Feet},
        {{34, 41}, step(14, armForward, armBack, push, reach, 18), Anchor::Feet},
        {{34, 41}, step(12, armHigh, armLow, through, support, 8), Anchor::Feet},
    };
}

} // namespace

std::vector<SpriteSet> spriteSets()
{
    return {standing(), fromBehind(), rising(), falling(), running()};
}

} // namespace assetgen
