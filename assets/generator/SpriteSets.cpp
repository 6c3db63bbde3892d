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

// Standing at rest; only the glint on the helmet changes.
SpriteSet standing()
{
    SpriteSet set;
    for (int glint = 0; glint < 3; ++glint) {
        Pose pose = sidePose(0, {18, 8}, {-14, -4}, {9, 2}, {-9, -2});
        pose.glint = glint;
        set.push_back({{34, 41}, pose, Anchor::Feet});
    }
    return set;
}

// Hanging from a ledge above, seen from behind: reaching up with a knee
// raised, dangling, and at the end crouched low on landing.
SpriteSet fromBehind()
{
    return {
        {{35, 60}, backPose({172, 178}, {-168, -176}, {58, -5, 1.0, 0.9}, {-4, 0}), Anchor::Centre},
        {{32, 49}, backPose({160, 172}, {-160, -172}, {14, 4}, {-10, -16}), Anchor::Centre},
        {{33, 58}, backPose({170, 176}, {-172, -178}, {4, 0}, {-56, 5, 1.0, 0.9}), Anchor::Centre},
        {{28, 50}, backPose({166, 176}, {-166, -176}, {6, -2}, {-6, 2}), Anchor::Centre},
        {{29, 49}, backPose({164, 174}, {-164, -174}, {-8, -14}, {10, 18}), Anchor::Centre},
        {{32, 36}, backPose({40, 10}, {-40, -10}, {78, -8, 1.0, 0.9}, {-78, 8, 1.0, 0.9}), Anchor::Feet},
    };
}

// Rising: leaning far forward, the lead arm thrust ahead, legs trailing.
SpriteSet rising()
{
    return {
        {{42, 47}, sidePose(22, {104, 108}, {-50, -20}, {40, -10}, {-20, -55}), Anchor::Centre},
        {{39, 47}, sidePose(26, {110, 116}, {-60, -30}, {45, -5}, {-15, -60}), Anchor::Centre},
        {{46, 46}, sidePose(34, {100, 104}, {-70, -40}, {50, -15}, {-10, -70}), Anchor::Centre},
        {{45, 49}, sidePose(30, {106, 112}, {-64, -34}, {55, -10}, {-18, -64}), Anchor::Centre},
        {{55, 44}, sidePose(48, {100, 104}, {-80, -60}, {40, -40}, {-30, -80}), Anchor::Centre},
        {{49, 41}, sidePose(46, {98, 100}, {-84, -66}, {30, -48}, {-36, -86}), Anchor::Centre},
        {{49, 47}, sidePose(40, {106, 112}, {-74, -50}, {46, -30}, {-24, -74}), Anchor::Centre},
        {{54, 43}, sidePose(50, {96, 98}, {-86, -70}, {36, -44}, {-34, -84}), Anchor::Centre},
        {{53, 41}, sidePose(52, {94, 96}, {-88, -76}, {28, -52}, {-40, -90}), Anchor::Centre},
    };
}

// Falling: the legs drawn up or stretched, the lead arm swinging from up
// high to pointing forward and down again.
SpriteSet falling()
{
    return {
        {{42, 45}, sidePose(10, {110, 120}, {-40, -20}, {70, -5}, {50, -20}), Anchor::Centre},
        {{37, 56}, sidePose(4, {128, 146}, {-30, -10}, {20, 5}, {-10, -20}), Anchor::Centre},
        {{35, 60}, sidePose(0, {136, 158}, {-20, -8}, {10, 2}, {-6, -4}), Anchor::Centre},
        {{38, 56}, sidePose(2, {128, 150}, {-34, -14}, {24, 0}, {-12, -30}), Anchor::Centre},
        {{40, 56}, sidePose(6, {118, 136}, {-46, -24}, {30, 8}, {-16, -24}), Anchor::Centre},
        {{34, 52}, sidePose(4, {140, 160}, {-24, -10}, {60, -10}, {40, -24}), Anchor::Centre},
        {{32, 49}, sidePose(0, {146, 166}, {-14, -6}, {72, -4}, {50, -20}), Anchor::Centre},
        {{32, 47}, sidePose(-4, {150, 170}, {-10, 0}, {80, -2}, {60, -14}), Anchor::Centre},
        {{47, 56}, sidePose(8, {96, 104}, {-40, -20}, {20, 4}, {-20, -10}), Anchor::Centre},
        {{46, 56}, sidePose(10, {90, 96}, {-50, -26}, {26, 6}, {-24, -16}), Anchor::Centre},
        {{40, 56}, sidePose(6, {112, 124}, {-40, -16}, {16, 0}, {-14, -8}), Anchor::Centre},
        {{46, 56}, sidePose(12, {88, 92}, {-56, -30}, {30, 10}, {-20, -20}), Anchor::Centre},
        {{43, 55}, sidePose(8, {76, 86}, {-60, -34}, {36, 4}, {-12, -26}), Anchor::Centre},
        {{44, 52}, sidePose(10, {64, 78}, {-66, -40}, {60, -6}, {30, -30}), Anchor::Centre},
        {{45, 49}, sidePose(12, {56, 72}, {-70, -46}, {74, -2}, {50, -26}), Anchor::Centre},
        {{34, 56}, sidePose(2, {20, 40}, {-20, -6}, {14, 2}, {-10, -6}), Anchor::Centre},
    };
}

// A four-step running stride: contact, passing, contact on the other foot,
// passing again, arms swinging against the legs.
SpriteSet running()
{
    return {
        {{34, 41}, sidePose(12, {-40, 10}, {40, 95}, {36, 6}, {-34, -70}), Anchor::Feet},
        {{34, 41}, sidePose(10, {-10, 50}, {10, 70}, {12, -4}, {-20, -100}), Anchor::Feet},
        {{34, 41}, sidePose(12, {40, 95}, {-40, 10}, {-34, -70}, {36, 6}), Anchor::Feet},
        {{34, 41}, sidePose(10, {10, 70}, {-10, 50}, {-20, -100}, {12, -4}), Anchor::Feet},
    };
}

} // namespace

std::vector<SpriteSet> spriteSets()
{
    return {standing(), fromBehind(), rising(), falling(), running()};
}

} // namespace assetgen
