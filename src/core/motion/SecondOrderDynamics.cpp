/*
 * Integrates a second-order system one step at a time. The constructor turns frequency, damping
 * and response into k1, k2 and k3, and Update moves the output y and its rate yd with them. Before
 * each move it asks StableCoefficients for a k1 and k2 that suit the step's length, so that a long
 * frame does not make the motion blow up.
 */
#include "core/motion/SecondOrderDynamics.h"

#include "engine/math/Math.h"

namespace sawline {

SecondOrderDynamics::SecondOrderDynamics(float frequency, float damping, float response, float initialValue)
    : _w(2 * pi * frequency),
      _z(damping),
      _d(_w * std::sqrt(std::abs(damping * damping - 1))),
      k1(damping / (pi * frequency)),
      k2(1 / (_w * _w)),
      k3(response * damping / _w),
      xp(initialValue),
      y(initialValue)
{
}

float SecondOrderDynamics::Update(float step, float x, std::optional<float> xd)
{
    if (!xd) {
        // The step must be above 0, since the rate is the input's change divided by it.
        xd = (x - xp) / step;
        xp = x;
    }
    const Coefficients stable = StableCoefficients(step);
    // The output moves by the old rate first, and the new rate is then worked out from the moved
    // output. The limits in StableCoefficients belong to this order.
    y += step * yd;
    yd += step * (x + k3 * *xd - y - stable.k1 * yd) / stable.k2;
    return y;
}

// A short step only needs a floor under k2. A long one gets the coefficients whose poles match the real system's.
SecondOrderDynamics::Coefficients SecondOrderDynamics::StableCoefficients(float step) const
{
    if (_w * step < _z)
        return {k1, std::max({k2, step * step / 2 + step * k1 / 2, step * k1})};

    const double phase = step * _d;
    const auto decay = static_cast<float>(std::exp(static_cast<double>(-_z * _w * step)));
    // Up to critical damping the poles give a cosine; above it they are real and give the
    // hyperbolic one.
    const float alpha = 2 * decay * static_cast<float>(_z <= 1 ? std::cos(phase) : std::cosh(phase));
    const float beta = decay * decay;
    const float scale = step / (1 + beta - alpha);
    return {(1 - beta) * scale, step * scale};
}

} // namespace sawline
