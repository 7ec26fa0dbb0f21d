#pragma once

#include <optional>

namespace sawline {

// A value that follows its input like a damped spring.
class SecondOrderDynamics {
public:
    // The frequency is in hertz and not 0. Damping 1 is critical and less swings. A response above 1 overshoots at
    // first, and one below 0 first moves the other way.
    SecondOrderDynamics(float frequency, float damping, float response, float initialValue);

    // Advances by `step` seconds towards the input `x` and returns the new output. The input's rate `xd` is derived
    // from the previous input unless it is given.
    float Update(float step, float x, std::optional<float> xd = std::nullopt);

private:
    struct Coefficients {
        float k1;
        float k2;
    };

    Coefficients StableCoefficients(float step) const;

    float _w; // natural angular frequency
    float _z; // damping ratio
    float _d; // damped angular frequency

    // The system is y + k1 y' + k2 y'' = x + k3 x'.
    float k1;
    float k2;
    float k3;

    float xp; // previous input
    float y;
    float yd = 0;
};

} // namespace sawline
