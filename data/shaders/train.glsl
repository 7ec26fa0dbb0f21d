// The train's paint: lit like everything else, with the glows of upgrades and attributes and the heat of a saw.
#include "include/lighting.glsl"

varying vec4 vShade;
varying vec3 vLocal;
#ifdef SHADOWS
varying vec4 vSunTerm;
#endif

#ifdef VERTEX
#include "include/vertex.glsl"
uniform vec4 _Color = vec4(1);
uniform float _SortingLift = 0.0; // it hides, and is hidden, as if it stood that much higher

void main()
{
    vec3 position = WorldPosition(aPosition);
    vec3 normal = WorldNormal();
    vLocal = aPosition;
    vShade = vec4(aColor.rgb * _Color.rgb * AmbientLight(normal), 1.0);
#ifdef SHADOWS
    vSunTerm = SunTerm(position, normal);
#else
    vShade.rgb *= SunGain(SunTerm(position, normal));
#endif
    gl_Position = ClipPosition(position);
    vec4 lifted = ClipPosition(position + vec3(0.0, _SortingLift, 0.0));
    gl_Position.z = lifted.z / lifted.w * gl_Position.w;
}
#endif

#ifdef FRAGMENT
uniform float _Time;
uniform vec4 _GlowColor = vec4(0, 0, 0, 1);
uniform float _GlowPower = 1.0;
uniform float _GlowNoisePower = 0.0;
uniform float _GlowLineProgress = 0.0; // off the model at both ends
uniform vec4 _OverlayColor = vec4(0, 0, 0, 1);
uniform float _HeatProgress = 0.0; // spreads from a saw's teeth to its hub

void main()
{
    vec3 color = vShade.rgb;
#ifdef SHADOWS
    color *= SunGain(vSunTerm);
#endif

    float radius = length(vLocal.xz);
    float heat = _HeatProgress * smoothstep(0.0, 0.5, radius + _HeatProgress - 0.9);
    color = mix(color, mix(vec3(1.0, 0.2, 0.05), vec3(1.0, 0.85, 0.3), smoothstep(0.5, 0.9, radius)), heat);

    float shimmer = sin(vLocal.z * 11.0 + _Time * 9.0 + 2.0 * sin(vLocal.y * 8.0 + vLocal.x * 7.0 - _Time * 5.0));
    color += (_GlowColor.rgb + 0.3) * _GlowNoisePower * 0.25 * smoothstep(0.2, 1.0, shimmer);
    color += 0.8 * (1.0 - smoothstep(0.0, 0.18, abs(vLocal.z - mix(1.5, -1.5, _GlowLineProgress))));
    fragColor = vec4(color + _GlowColor.rgb * _GlowPower + _OverlayColor.rgb, 1.0);
}
#endif
