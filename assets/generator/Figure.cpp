// SPDX-License-Identifier: MIT
#include "Figure.h"

#include "Palette.h"
#include "PixelShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

namespace {

// Body measures in pixels at the figure's natural size. The joints move with
// the pose and may stretch to fill a frame; the radii never do.
constexpr double TorsoLength = 11.0;
constexpr double ShoulderHeight = 9.5;
constexpr double NeckToHead = 6.0;
constexpr double HeadRadius = 6.5;
constexpr double TorsoRadius = 5.2;
constexpr double UpperLegLength = 7.5;
constexpr double LowerLegLength = 7.0;
constexpr double LegRadius = 2.8;
constexpr double UpperArmLength = 6.0;
constexpr double LowerArmLength = 5.5;
constexpr double ArmRadius = 2.2;

QPointF direction(double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return {std::sin(a), std::cos(a)};
}

// One hard-edged primitive in figure coordinates.
struct Shape
{
    enum class Kind { Capsule, Ellipse, Polygon };
    Kind kind = Kind::Capsule;
    QPointF a;
    QPointF b;
    double rx = 0;
    double ry = 0;
    std::vector<QPointF> points;
};

Shape capsule(QPointF a, QPointF b, double r)
{
    return {Shape::Kind::Capsule, a, b, r, r, {}};
}

Shape ellipse(QPointF c, double rx, double ry)
{
    return {Shape::Kind::Ellipse, c, c, rx, ry, {}};
}

Shape polygon(std::vector<QPointF> points)
{
    return {Shape::Kind::Polygon, {}, {}, 0, 0, std::move(points)};
}

enum class Detail { None, Helmet, HelmetBack };

// A part of the figure: shapes of one material, painted in list order.
struct Part
{
    std::vector<Shape> shapes;
    palette::Ramp ramp;
    bool rear = false; // further from the viewer: one step darker
    Detail detail = Detail::None;
};

struct Skeleton
{
    std::vector<Part> parts;
    QPointF headCentre;
};

// Where a limb's two joints end, from its root.
struct LimbPoints
{
    QPointF root;
    QPointF middle;
    QPointF end;
};

LimbPoints limbPoints(QPointF root, const Limb &limb, double upper, double lower)
{
    const QPointF middle = root + direction(limb.upper) * upper * limb.upperLength;
    return {root, middle, middle + direction(limb.lower) * lower * limb.lowerLength};
}

Part legPart(const LimbPoints &leg, bool rear)
{
    Part part{{}, palette::Mail, rear, Detail::None};
    part.shapes.push_back(capsule(leg.root, leg.middle, LegRadius));
    part.shapes.push_back(capsule(leg.middle, leg.end, LegRadius - 0.3));
    return part;
}

// A plate over the knee, so a bent leg shows where it bends.
Part kneePart(const LimbPoints &leg, bool rear)
{
    Part part{{}, palette::Steel, rear, Detail::None};
    part.shapes.push_back(ellipse(leg.middle, 2.2, 2.2));
    return part;
}

Part bootPart(const LimbPoints &leg, bool rear, bool fromBehind, bool pointed = false)
{
    Part part{{}, palette::Leather, rear, Detail::None};
    if (pointed && !fromBehind) {
        // In the air the foot hangs on from the shin, toe a little forward.
        const QPointF shin = leg.end - leg.middle;
        const double angle = std::atan2(shin.x(), shin.y()) * 180.0 / std::numbers::pi;
        part.shapes.push_back(capsule(leg.end, leg.end + direction(angle + 25) * 2.4, 2.2));
        return part;
    }
    const QPointF toe = fromBehind ? QPointF(0, 0.5) : QPointF(1.6, 0.4);
    part.shapes.push_back(ellipse(leg.end + toe, fromBehind ? 2.8 : 3.6, 2.4));
    return part;
}

Part armPart(const LimbPoints &arm, bool rear)
{
    Part part{{}, palette::Steel, rear, Detail::None};
    part.shapes.push_back(capsule(arm.root, arm.middle, ArmRadius));
    part.shapes.push_back(capsule(arm.middle, arm.end, ArmRadius - 0.2));
    return part;
}

Part handPart(const LimbPoints &arm, bool rear)
{
    Part part{{}, palette::Leather, rear, Detail::None};
    part.shapes.push_back(ellipse(arm.end, 2.3, 2.3));
    return part;
}

Part pauldronPart(QPointF shoulder, bool rear)
{
    Part part{{}, palette::Steel, rear, Detail::None};
    part.shapes.push_back(ellipse(shoulder + QPointF(0, 0.3), 3.4, 3.0));
    return part;
}

// The tabard over the torso, its skirt reaching `skirtDrop` below the hip,
// and the belt: the same seen from the side or from behind.
void addBody(Skeleton &s, QPointF hip, QPointF neck, QPointF up, QPointF side, double skirtDrop, double flare)
{
    Part torso{{}, palette::Tunic, false, Detail::None};
    torso.shapes.push_back(capsule(hip + up * 1.5, neck - up * 2.0, TorsoRadius));
    s.parts.push_back(torso);
    Part skirt{{}, palette::Tunic, false, Detail::None};
    skirt.shapes.push_back(polygon({hip + up * 1.0 - side * 5.0, hip + up * 1.0 + side * 5.0,
                                    hip - up * skirtDrop + side * (6.0 + flare),
                                    hip - up * skirtDrop - side * (6.0 + flare)}));
    s.parts.push_back(skirt);
    Part belt{{}, palette::Gold, false, Detail::None};
    belt.shapes.push_back(capsule(hip + up * 1.2 - side * 4.6, hip + up * 1.2 + side * 4.6, 1.1));
    s.parts.push_back(belt);
}

// The figure's parts, back to front, at its natural size with the hip at the
// origin.
Skeleton buildSkeleton(const Pose &pose)
{
    Skeleton s;
    const QPointF hip(0, 0);
    const QPointF up(std::sin(pose.lean * std::numbers::pi / 180.0), -std::cos(pose.lean * std::numbers::pi / 180.0));
    const QPointF side(-up.y(), up.x()); // forwards, square to the body
    const QPointF neck = hip + up * TorsoLength;
    const QPointF head = neck + up * NeckToHead;
    s.headCentre = head;

    if (!pose.fromBehind) {
        const QPointF shoulder = hip + up * ShoulderHeight;
        const LimbPoints rearArm = limbPoints(shoulder - side * 1.0, pose.rearArm, UpperArmLength, LowerArmLength);
        const LimbPoints leadArm = limbPoints(shoulder + side * 0.3, pose.leadArm, UpperArmLength, LowerArmLength);
        const LimbPoints rearLeg = limbPoints(hip + up * -1.5 - side * 0.8, pose.rearLeg, UpperLegLength, LowerLegLength);
        const LimbPoints leadLeg = limbPoints(hip + up * -1.5 + side * 0.8, pose.leadLeg, UpperLegLength, LowerLegLength);

        s.parts.push_back(armPart(rearArm, true));
        s.parts.push_back(handPart(rearArm, true));
        s.parts.push_back(legPart(rearLeg, true));
        s.parts.push_back(kneePart(rearLeg, true));
        s.parts.push_back(bootPart(rearLeg, true, false, pose.pointedToes));
        // Plume first so the helmet sits in front of it.
        Part plume{{}, palette::Plume, false, Detail::None};
        // From the crown the plume streams back, then curls down; the swing
        // turns both segments about the crown.
        const double swing = pose.plumeSwing * std::numbers::pi / 180.0;
        auto swung = [&](double back, double rise) {
            const double b = back * std::cos(swing) - rise * std::sin(swing);
            const double r = back * std::sin(swing) + rise * std::cos(swing);
            return -side * b + up * r;
        };
        const QPointF crown = head + up * 5.0 - side * 1.0;
        plume.shapes.push_back(capsule(crown, crown + swung(6.5, 0), 2.3));
        plume.shapes.push_back(capsule(crown + swung(6.5, 0), crown + swung(8.5, -4.0), 1.6));
        s.parts.push_back(plume);
        addBody(s, hip, neck, up, side, 4.0, pose.skirtFlare);
        s.parts.push_back(legPart(leadLeg, false));
        s.parts.push_back(kneePart(leadLeg, false));
        s.parts.push_back(bootPart(leadLeg, false, false, pose.pointedToes));
        // A raised near arm passes behind the helmet, so the face stays clear
        // and the fist shows above or ahead of it.
        const bool raised = pose.leadArm.upper > 100;
        if (raised) {
            s.parts.push_back(armPart(leadArm, false));
            s.parts.push_back(handPart(leadArm, false));
        }
        // A great helm: a round crown over a flat face and a square chin.
        Part helmet{{}, palette::Steel, false, Detail::Helmet};
        helmet.shapes.push_back(ellipse(head, HeadRadius, HeadRadius));
        helmet.shapes.push_back(polygon({head - side * 5.4 + up * 1.0, head + side * 5.6 + up * 1.0,
                                         head + side * 5.6 - up * 5.8, head - side * 4.8 - up * 5.8}));
        s.parts.push_back(helmet);
        s.parts.push_back(pauldronPart(shoulder + side * 0.3, false));
        if (!raised) {
            s.parts.push_back(armPart(leadArm, false));
            s.parts.push_back(handPart(leadArm, false));
        }
        return s;
    }

    // Seen from behind: "forwards" is the viewer's right, both sides show.
    const QPointF shoulderL = hip + up * ShoulderHeight - side * 5.0;
    const QPointF shoulderR = hip + up * ShoulderHeight + side * 5.0;
    const LimbPoints leftArm = limbPoints(shoulderL, pose.rearArm, UpperArmLength, LowerArmLength);
    const LimbPoints rightArm = limbPoints(shoulderR, pose.leadArm, UpperArmLength, LowerArmLength);
    const LimbPoints leftLeg = limbPoints(hip + up * -1.5 - side * 2.6, pose.rearLeg, UpperLegLength, LowerLegLength);
    const LimbPoints rightLeg = limbPoints(hip + up * -1.5 + side * 2.6, pose.leadLeg, UpperLegLength, LowerLegLength);

    s.parts.push_back(legPart(leftLeg, true));
    s.parts.push_back(bootPart(leftLeg, true, true));
    s.parts.push_back(legPart(rightLeg, false));
    s.parts.push_back(bootPart(rightLeg, false, true));
    addBody(s, hip, neck, up, side, 3.5, pose.skirtFlare);
    Part plume{{}, palette::Plume, false, Detail::None};
    plume.shapes.push_back(capsule(head + up * 9.0, head + up * 2.0, 2.2));
    plume.shapes.push_back(capsule(head + up * 8.0 + side * 2.5, head + up * 8.0 - side * 2.5, 1.6));
    s.parts.push_back(plume);
    Part helmet{{}, palette::Steel, false, Detail::HelmetBack};
    helmet.shapes.push_back(ellipse(head, HeadRadius, HeadRadius));
    s.parts.push_back(helmet);
    s.parts.push_back(armPart(leftArm, true));
    s.parts.push_back(handPart(leftArm, true));
    s.parts.push_back(pauldronPart(shoulderL, true));
    s.parts.push_back(armPart(rightArm, false));
    s.parts.push_back(handPart(rightArm, false));
    s.parts.push_back(pauldronPart(shoulderR, false));
    return s;
}

// How figure coordinates become pixels: joints scale by (sx, sy), radii by
// `thickness`, then everything shifts by `offset`.
struct Placement
{
    double sx = 1;
    double sy = 1;
    double thickness = 1;
    QPointF offset;

    QPointF map(QPointF p) const { return {p.x() * sx + offset.x(), p.y() * sy + offset.y()}; }
};

void addShape(Mask &mask, const Shape &shape, const Placement &at)
{
    switch (shape.kind) {
    case Shape::Kind::Capsule:
        mask.addCapsule(at.map(shape.a), at.map(shape.b), shape.rx * at.thickness);
        break;
    case Shape::Kind::Ellipse:
        mask.addEllipse(at.map(shape.a), shape.rx * at.thickness, shape.ry * at.thickness);
        break;
    case Shape::Kind::Polygon: {
        std::vector<QPointF> mapped;
        for (const QPointF &p : shape.points)
            mapped.push_back(at.map(p));
        mask.addPolygon(mapped);
        break;
    }
    }
}

// The extent of the figure along one axis for a joint scale `s`.
std::pair<double, double> extent(const Skeleton &skeleton, bool horizontal, double s, double thickness)
{
    double lo = 1e9;
    double hi = -1e9;
    auto take = [&](QPointF p, double r) {
        const double v = (horizontal ? p.x() : p.y()) * s;
        lo = std::min(lo, v - r);
        hi = std::max(hi, v + r);
    };
    for (const Part &part : skeleton.parts)
        for (const Shape &shape : part.shapes) {
            const double r = (horizontal ? shape.rx : shape.ry) * thickness;
            if (shape.kind == Shape::Kind::Polygon) {
                for (const QPointF &p : shape.points)
                    take(p, 0);
            } else {
                take(shape.a, r);
                take(shape.b, r);
            }
        }
    return {lo, hi};
}

// The largest joint scale within [low, high] whose extent stays within `room`.
double fitScale(const Skeleton &skeleton, bool horizontal, double room, double thickness, double low, double high)
{
    auto size = [&](double s) {
        const auto [lo, hi] = extent(skeleton, horizontal, s, thickness);
        return hi - lo;
    };
    if (size(high) <= room)
        return high;
    if (size(low) > room)
        return low;
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (size(mid) <= room ? low : high) = mid;
    }
    return low;
}

palette::Ramp rearRamp(const palette::Ramp &r)
{
    return {r.dark, r.dark, r.shadow, r.base};
}

// Paints one part: lit from the upper left, shadowed on the lower right, and
// a dark line where it overlaps what was painted before.
void paintPart(Canvas &canvas, const Mask &mask, const Part &part)
{
    const palette::Ramp ramp = part.rear ? rearRamp(part.ramp) : part.ramp;
    std::vector<std::pair<QPoint, QRgb>> pixels;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            if (!mask.at(x, y))
                continue;
            const auto behind = [&](int nx, int ny) { return !mask.at(nx, ny) && canvas.filled(nx, ny); };
            QRgb colour = ramp.base;
            if (behind(x - 1, y) || behind(x + 1, y) || behind(x, y - 1) || behind(x, y + 1))
                colour = palette::InnerLine;
            else if (!mask.at(x, y - 1) || !mask.at(x - 1, y))
                colour = ramp.light;
            else if (!mask.at(x + 1, y) || !mask.at(x, y + 1))
                colour = ramp.dark;
            else if (!mask.at(x + 2, y) || !mask.at(x, y + 2) || !mask.at(x + 1, y + 1))
                colour = ramp.shadow;
            pixels.emplace_back(QPoint(x, y), colour);
        }
    for (const auto &[p, colour] : pixels)
        canvas.set(p.x(), p.y(), colour);
}

void paintHelmetDetail(Canvas &canvas, const Mask &helmet, QPointF centre, double radius, const Pose &pose,
                       bool fromBehind)
{
    const int cx = static_cast<int>(std::floor(centre.x()));
    const int cy = static_cast<int>(std::floor(centre.y()));
    if (!fromBehind) {
        // The visor slit runs from the middle of the helmet to its front.
        const int reach = static_cast<int>(std::ceil(radius + 4));
        for (int x = cx + 1; x <= cx + reach; ++x)
            for (int y = cy; y <= cy + 1; ++y)
                if (helmet.at(x, y) && helmet.at(x + 1, y))
                    canvas.set(x, y, palette::Visor);
        if (helmet.at(cx + 3, cy))
            canvas.set(cx + 3, cy, palette::EyeGlow);
        // Breathing holes under the slit.
        for (int x = cx + 2; x <= cx + 4; x += 2)
            if (helmet.at(x, cy + 3) && helmet.at(x + 1, cy + 3))
                canvas.set(x, cy + 3, palette::Steel.dark);
    } else {
        // A seam down the back of the helmet and a dark neck opening.
        for (int y = cy - 1; y <= cy + 4; ++y)
            if (helmet.at(cx, y) && helmet.at(cx, y + 1))
                canvas.set(cx, y, palette::Steel.shadow);
    }
    // The idle glint: a shine spot that flares into a small star.
    const int gx = cx - 2;
    const int gy = cy - 3;
    auto shine = [&](int x, int y) {
        if (helmet.at(x, y) && canvas.filled(x, y))
            canvas.set(x, y, palette::SteelShine);
    };
    shine(gx, gy);
    if (pose.glint >= 1) {
        shine(gx - 1, gy);
        shine(gx + 1, gy);
        shine(gx, gy - 1);
        shine(gx, gy + 1);
    }
    if (pose.glint >= 2) {
        shine(gx - 2, gy);
        shine(gx + 2, gy);
        shine(gx, gy - 2);
        shine(gx, gy + 2);
    }
}

// The figure painted onto a canvas of `size`, with `at` placing it.
Canvas render(const Skeleton &skeleton, const Pose &pose, QSize size, const Placement &at)
{
    Canvas canvas(size.width(), size.height());
    for (const Part &part : skeleton.parts) {
        Mask mask(size.width(), size.height());
        for (const Shape &shape : part.shapes)
            addShape(mask, shape, at);
        paintPart(canvas, mask, part);
        if (part.detail != Detail::None) {
            const double r = part.shapes.front().rx * at.thickness;
            paintHelmetDetail(canvas, mask, at.map(skeleton.headCentre), r, pose, part.detail == Detail::HelmetBack);
        }
    }
    canvas.outline(palette::Outline);
    return canvas;
}

double whiteShare(const Canvas &canvas, QSize frame)
{
    int filled = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.filled(x, y))
                ++filled;
    return 1.0 - static_cast<double>(filled) / (frame.width() * frame.height());
}

} // namespace

QImage drawFigure(const Pose &pose, QSize frame, Anchor anchor, double maxStretch, double scale)
{
    const Skeleton skeleton = buildSkeleton(pose);
    const int pad = 24;
    const QSize work(frame.width() + 2 * pad, frame.height() + 2 * pad);
    double thickness = scale;
    double shrink = 0.0;
    for (int attempt = 0; attempt < 60; ++attempt) {
        // Room for the outline on both sides.
        const double low = scale / maxStretch;
        const double high = scale * maxStretch;
        const double sx = fitScale(skeleton, true, frame.width() - 2.2 - shrink, thickness, low, high);
        const double sy = fitScale(skeleton, false, frame.height() - 2.2 - shrink, thickness, low, high);
        Placement at{sx, sy, thickness, {}};
        const auto [x0, x1] = extent(skeleton, true, sx, thickness);
        const auto [y0, y1] = extent(skeleton, false, sy, thickness);
        at.offset = QPointF(pad + (frame.width() - (x1 - x0)) / 2 - x0, pad + (frame.height() - (y1 - y0)) / 2 - y0);
        const Canvas canvas = render(skeleton, pose, work, at);
        const QRect box = canvas.bounds();
        if (box.width() > frame.width() || box.height() > frame.height()) {
            shrink += 0.5;
            continue;
        }
        // Centre across, and either stand on the bottom row or sit centred.
        const int left = (frame.width() - box.width()) / 2;
        const int top = anchor == Anchor::Feet ? frame.height() - box.height() : (frame.height() - box.height()) / 2;
        Canvas placed(frame.width(), frame.height());
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                placed.set(left + x, top + y, canvas.at(box.x() + x, box.y() + y));
        const double white = whiteShare(placed, frame);
        if (white > 0.64 && thickness < 1.5 * scale) {
            thickness *= 1.05;
            continue;
        }
        if (white < 0.45 && thickness > 0.7 * scale) {
            thickness /= 1.05;
            continue;
        }
        QImage image(frame, QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                image.setPixel(x, y, placed.filled(x, y) ? placed.at(x, y) : palette::White);
        return pose.mirrored ? image.mirrored(true, false) : image;
    }
    throw std::runtime_error("cannot fit the figure into a " + std::to_string(frame.width()) + " x "
                             + std::to_string(frame.height()) + " frame");
}

} // namespace assetgen
