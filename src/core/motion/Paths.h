#pragma once

#include "engine/math/Vector.h"

// Points along the paths on which things fly, hop and chase.
namespace sawline::Helpers {

// One frame of an ever slower approach with the time constant `time`. Reports the speed whenever it moves by it.
Vec3 GetPositionWithDamping(Vec3 start, Vec3 target, float time, float& speed);

// A hop that peaks at `height` above the straight line. Past its ends it keeps falling on the spot.
Vec3 GetPositionOnParabola(Vec3 start, Vec3 end, float height, float t);

// A level circle, run `ringsAmount` times as progress goes from 0 to 1. The angle is in radians.
Vec3 GetSpiralPoint(float progress, float ringsAmount, float radius, float startAngle);

// Quadratic and cubic Bezier curves; the time is clamped to 0..1.
Vec3 GetBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float time);
Vec3 GetBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float time);

} // namespace sawline::Helpers
