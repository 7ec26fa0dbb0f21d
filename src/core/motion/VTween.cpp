/*
 * Evaluates easing curves as pure functions of normalised time, with no state kept between calls.
 * Most clamp the time first; the exponential and elastic ones also return early at ends that their
 * formulas could miss. Most InOut curves double the time to u, so that the first half runs while u
 * is below 1 and the second half from there up to 2, each scaled to half the height. The bounce
 * curves all derive from OutBounce.
 */
#include "core/motion/VTween.h"

#include "engine/math/Math.h"

namespace sawline::VTween {
namespace {

// Unrolled at compile time into plain multiplications. The exponent must be at least 1, as the
// recursion stops only there.
template<int exponent>
float Power(float base)
{
    if constexpr (exponent == 1)
        return base;
    else
        return Power<exponent - 1>(base) * base;
}

// The oscillation that the elastic curves let die away.
struct ElasticWave {
    // An amplitude below 1 is raised to 1. The period must not be 0, since Swing divides by it;
    // callers replace a 0 beforehand.
    ElasticWave(float amplitude, float period)
        : height(std::max(amplitude, 1.0f)),
          period(period),
          shift(amplitude < 1 ? period / 4 : 2 * period / pi * std::asin(1 / amplitude))
    {
    }

    float Swing(float time) const { return std::sin(2 * pi * (time - shift) / period); }

    float height;
    float period;
    float shift;
};

} // namespace

float InSine(float time)
{
    return 1 - std::cos(Clamp01(time) * pi / 2);
}

float OutSine(float time)
{
    return std::sin(Clamp01(time) * pi / 2);
}

float InOutSine(float time)
{
    return -(std::cos(pi * Clamp01(time)) - 1) / 2;
}

float InQuad(float time)
{
    return Power<2>(Clamp01(time));
}

float OutQuad(float time)
{
    const float c = Clamp01(time);
    // The same as 1 - (1 - c) squared: a time of 0.25 gives 0.4375.
    return c * (2 - c);
}

float InOutQuad(float time)
{
    const float u = 2 * Clamp01(time);
    // Both halves meet at 0.5 when u is 1. Further on, a u of 1.5 gives 0.875.
    return u < 1 ? Power<2>(u) / 2 : -((u - 1) * (u - 3) - 1) / 2;
}

float InCubic(float time)
{
    return Power<3>(Clamp01(time));
}

float OutCubic(float time)
{
    // The shifted time runs from -1 to 0, and an odd power keeps its sign, so adding 1 makes the
    // curve rise from 0 to 1.
    return Power<3>(Clamp01(time) - 1) + 1;
}

float InOutCubic(float time)
{
    const float u = 2 * Clamp01(time);
    return u < 1 ? Power<3>(u) / 2 : (Power<3>(u - 2) + 2) / 2;
}

float InQuart(float time)
{
    return Power<4>(Clamp01(time));
}

float OutQuart(float time)
{
    // An even power loses the sign of the shifted time, so it is subtracted from 1 here where
    // OutCubic adds.
    return 1 - Power<4>(Clamp01(time) - 1);
}

float InOutQuart(float time)
{
    const float u = 2 * Clamp01(time);
    return u < 1 ? Power<4>(u) / 2 : -(Power<4>(u - 2) - 2) / 2;
}

float InQuint(float time)
{
    return Power<5>(Clamp01(time));
}

float OutQuint(float time)
{
    return Power<5>(Clamp01(time) - 1) + 1;
}

float InOutQuint(float time)
{
    const float u = 2 * Clamp01(time);
    return u < 1 ? Power<5>(u) / 2 : (Power<5>(u - 2) + 2) / 2;
}

float InExpo(float time)
{
    // At 0 the formula would give 2 to the power of -10, about 0.001, so the start is set to 0 by
    // hand. At 1 it gives exactly 1.
    return time <= 0 ? 0 : std::exp2(10 * (Clamp01(time) - 1));
}

float OutExpo(float time)
{
    // The mirror case of InExpo: here the formula would stop near 0.999 at the end.
    return time >= 1 ? 1 : 1 - std::exp2(-10 * Clamp01(time));
}

float InOutExpo(float time)
{
    if (time <= 0 || time >= 1)
        return Clamp01(time);
    // Needs no clamp, since the check above has already dealt with times outside the range.
    const float u = 2 * time;
    return u < 1 ? std::exp2(10 * (u - 1)) / 2 : (2 - std::exp2(-10 * (u - 1))) / 2;
}

float InCirc(float time)
{
    return 1 - std::sqrt(1 - Power<2>(Clamp01(time)));
}

float OutCirc(float time)
{
    return std::sqrt(1 - Power<2>(Clamp01(time) - 1));
}

float InOutCirc(float time)
{
    const float u = 2 * Clamp01(time);
    return u < 1 ? -(std::sqrt(1 - Power<2>(u)) - 1) / 2 : (std::sqrt(1 - Power<2>(u - 2)) + 1) / 2;
}

float InBack(float time, float amplitude)
{
    const float c = Clamp01(time);
    // Negative while c is below amplitude / (amplitude + 1). With an amplitude of 1, a time of
    // 0.25 gives about -0.031, 0.5 gives 0, and 1 gives 1.
    return c * c * ((amplitude + 1) * c - amplitude);
}

float OutBack(float time, float amplitude)
{
    const float v = Clamp01(time) - 1;
    return v * v * ((amplitude + 1) * v + amplitude) + 1;
}

float InOutBack(float time, float amplitude)
{
    const float a = amplitude * 1.525f;
    const float u = 2 * Clamp01(time);
    return u < 1 ? u * u * ((a + 1) * u - a) / 2 : (Power<2>(u - 2) * ((a + 1) * (u - 2) + a) + 2) / 2;
}

float InBounce(float time)
{
    // OutBounce played backwards and upside down, so the small bounces come first.
    return 1 - OutBounce(1 - Clamp01(time));
}

float OutBounce(float time)
{
    // The square of 2.75, which makes the first parabola reach 1 at 1 / 2.75. Each later piece is
    // the same parabola moved to a new centre and raised so that it starts at 1 again: the second
    // has its low point at 0.75, and its edges add 7.5625 * (0.5 / 2.75) squared, which is 0.25.
    // Changing one number alone would tear the curve.
    constexpr float steepness = 7.5625f;
    const float c = Clamp01(time);
    if (c < 1 / 2.75f)
        return steepness * c * c;
    if (c < 2 / 2.75f)
        return steepness * Power<2>(c - 1.5f / 2.75f) + 0.75f;
    if (c < 2.5f / 2.75f)
        return steepness * Power<2>(c - 2.25f / 2.75f) + 0.9375f;
    return steepness * Power<2>(c - 2.625f / 2.75f) + 0.984375f;
}

float InOutBounce(float time)
{
    const float u = 2 * Clamp01(time);
    return u < 1 ? (1 - OutBounce(1 - u)) / 2 : OutBounce(u - 1) / 2 + 0.5f;
}

float InElastic(float time, float amplitude, float period)
{
    // Returning the ends directly makes them exactly 0 and 1 for any amplitude and period.
    if (time <= 0 || time >= 1)
        return Clamp01(time);
    const ElasticWave wave(amplitude, period == 0 ? 0.3f : period);
    const float v = time - 1;
    return wave.height * std::exp2(10 * v) * std::sin(-pi * (v - wave.shift) / wave.period);
}

float OutElastic(float time, float amplitude, float period)
{
    if (time <= 0 || time >= 1)
        return Clamp01(time);
    const ElasticWave wave(amplitude, period == 0 ? 0.3f : period);
    return wave.height * std::exp2(-10 * time) * wave.Swing(time) + 1;
}

float InOutElastic(float time, float amplitude, float period)
{
    if (time <= 0 || time >= 1)
        return Clamp01(time);
    const ElasticWave wave(amplitude, period == 0 ? 0.45f : period);
    // Runs from -1 to 1, so its sign tells the halves apart. The oscillation grows towards the
    // middle and fades after it.
    const float v = 2 * time - 1;
    if (v < 0)
        return -(wave.height * std::exp2(10 * v) * wave.Swing(v)) / 2;
    return wave.height * std::exp2(-10 * v) * wave.Swing(v) / 2 + 1;
}

float JumpLinear(float time)
{
    // The inner term runs from -1 to 1, so its square is 0 halfway. A time of 0.25 gives 0.75,
    // where Triangle gives 0.5.
    return 1 - Power<2>(2 * Clamp01(time) - 1);
}

float JumpSine(float time)
{
    return (std::cos(2 * pi * Clamp01(time) + pi) + 1) / 2;
}

float Triangle(float time)
{
    return 1 - std::abs(2 * Clamp01(time) - 1);
}

float JumpSineConfigurable(float time, float amplitude)
{
    // The amplitude scales the angle and not the height: with 1 the curve ends at 0.5, with 2 it
    // is back at -0.5.
    return std::cos(amplitude * pi * Clamp01(time) + pi) / 2;
}

} // namespace sawline::VTween
