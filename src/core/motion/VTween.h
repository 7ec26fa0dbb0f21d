#pragma once

// Easing curves. Each shapes an animation's normalised time; times outside 0..1 count as the nearer end.
namespace sawline::VTween {

float InSine(float time);
float OutSine(float time);
float InOutSine(float time);

float InQuad(float time);
float OutQuad(float time);
float InOutQuad(float time);

float InCubic(float time);
float OutCubic(float time);
float InOutCubic(float time);

float InQuart(float time);
float OutQuart(float time);
float InOutQuart(float time);

float InQuint(float time);
float OutQuint(float time);
float InOutQuint(float time);

float InExpo(float time);
float OutExpo(float time);
float InOutExpo(float time);

float InCirc(float time);
float OutCirc(float time);
float InOutCirc(float time);

// These leave 0..1 on their way, the further the larger the amplitude.
float InBack(float time, float amplitude);
float OutBack(float time, float amplitude);
float InOutBack(float time, float amplitude);

float InBounce(float time);
float OutBounce(float time);
float InOutBounce(float time);

// A period of 0 picks the curve's usual one.
float InElastic(float time, float amplitude, float period);
float OutElastic(float time, float amplitude, float period);
float InOutElastic(float time, float amplitude, float period);

// Hops: 0 at both ends and 1 in the middle.
float JumpLinear(float time);
float JumpSine(float time);
float Triangle(float time); // in straight lines, where JumpLinear is a parabola

// Swings between -0.5 and 0.5, starting at the bottom, for amplitude / 2 full periods.
float JumpSineConfigurable(float time, float amplitude);

} // namespace sawline::VTween
