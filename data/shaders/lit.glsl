// The standard shader: vertex colours in sun and shadow, with the flashes that hits and upgrades play.
#include "include/lighting.glsl"

varying vec4 vShade;
#ifdef SHADOWS
varying vec4 vSunTerm;
#endif

#ifdef VERTEX
#include "include/vertex.glsl"

in vec4 _InstanceColor;

uniform vec4 _Color = vec4(1);
uniform float _Recolor = 0.0; // at 1 only the brightness of the mesh's own colours is left
#ifdef PLACED_IN_INTERFACE
// y lowers the picture, and w is the share of the view that fills it.
uniform vec4 _UISettings = vec4(0, 0, 0, 1);
#endif

void main()
{
    vec3 position = WorldPosition(aPosition);
    vec3 normal = WorldNormal();
    float brightness = 0.6 + 0.5 * dot(aColor.rgb, vec3(0.3, 0.55, 0.15));
    vec4 albedo = vec4(mix(aColor.rgb, vec3(brightness), _Recolor), aColor.a) * _Color * _InstanceColor;

    vShade = vec4(albedo.rgb * AmbientLight(normal), albedo.a);
#ifdef SHADOWS
    vSunTerm = SunTerm(position, normal);
#else
    vShade.rgb *= SunGain(SunTerm(position, normal));
#endif
    gl_Position = ClipPosition(position);
#ifdef PLACED_IN_INTERFACE
    gl_Position.xy = gl_Position.xy / _UISettings.w - _UISettings.xy * gl_Position.w;
#endif
}
#endif

#ifdef FRAGMENT
uniform vec4 _GlowColor = vec4(0, 0, 0, 1); // added to the lit colour
uniform float _GlowPower = 1.0;
uniform vec4 _GlowFillColor = vec4(0); // covers the result by its alpha

void main()
{
    vec3 color = vShade.rgb;
#ifdef SHADOWS
    color *= SunGain(vSunTerm);
#endif
    fragColor = vec4(mix(color + _GlowColor.rgb * _GlowPower, _GlowFillColor.rgb, _GlowFillColor.a), vShade.a);
}
#endif
