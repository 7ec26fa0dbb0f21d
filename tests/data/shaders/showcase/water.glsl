// Open water around a box-shaped island: drifting ripples, and foam that laps at the shore.
#include "include/lighting.glsl"

varying vec2 vGround;
varying vec3 vShadowPoint;

#ifdef VERTEX
#include "include/vertex.glsl"

void main()
{
    vec3 position = WorldPosition(aPosition);
    vGround = position.xz;
    vShadowPoint = ShadowPoint(position, vec3(0, 1, 0));
    gl_Position = ClipPosition(position);
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color = vec4(0.1, 0.56, 0.9, 1);
uniform vec4 _ShallowColor = vec4(0.3, 0.86, 0.92, 1);
uniform vec4 _Shore = vec4(0, 0, 1, 1); // the island's centre and half its size, in x and z
uniform float _Time;

// A wave from -1 to 1 with period 1, much cheaper than a sine in software.
vec2 Wave(vec2 phase)
{
    vec2 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

void main()
{
    vec2 sway = Wave(vGround.yx * vec2(0.31, 0.43) + _Time * 0.12);
    vec2 ripple = Wave(vGround * vec2(0.27, 0.8) + sway * 0.22 + _Time * 0.05);
    float fromShore = length(max(abs(vGround - _Shore.xy) - _Shore.zw + 0.4, 0.0)) - 0.4 + (sway.x + sway.y) * 0.04;

    vec3 albedo = mix(_ShallowColor.rgb, _Color.rgb, smoothstep(0.0, 2.2, fromShore));
    albedo += 0.1 * smoothstep(1.62, 1.7, ripple.x + ripple.y);
    albedo = mix(vec3(1), albedo, smoothstep(0.22, 0.26, fromShore));

    vec3 up = vec3(0, 1, 0);
    fragColor = vec4(albedo * (AmbientLight(up) + SunLight(up) * SunVisibility(vShadowPoint)), 1.0);
}
#endif
