// The standard shader: vertex colours in sun and shadow, with the flashes that hits and upgrades play.
#include "include/lighting.glsl"

varying vec4 vShade;
varying vec3 vSun;
varying vec3 vShadowPoint;

#ifdef VERTEX
#include "include/vertex.glsl"

in vec4 _InstanceColor;

uniform vec4 _Color = vec4(1);
uniform float _Recolor = 0.0;                // at 1 only the brightness of the mesh's own colours is left
uniform vec4 _GlowColor = vec4(0, 0, 0, 1);  // added to the lit colour
uniform float _GlowPower = 1.0;
uniform vec4 _GlowFillColor = vec4(0);       // covers the result by its alpha

void main()
{
    vec3 position = WorldPosition(aPosition);
    vec3 normal = WorldNormal();
    float brightness = 0.6 + 0.5 * dot(aColor.rgb, vec3(0.3, 0.55, 0.15));
    vec4 albedo = vec4(mix(aColor.rgb, vec3(brightness), _Recolor), aColor.a) * _Color * _InstanceColor;

    vec3 shade = albedo.rgb * AmbientLight(normal) + _GlowColor.rgb * _GlowPower;
    vShade = vec4(mix(shade, _GlowFillColor.rgb, _GlowFillColor.a), albedo.a);
    vSun = albedo.rgb * SunLight(normal) * (1.0 - _GlowFillColor.a);
    vShadowPoint = ShadowPoint(position, normal);
    gl_Position = ClipPosition(position);
}
#endif

#ifdef FRAGMENT
void main()
{
    fragColor = vec4(vShade.rgb + vSun * SunVisibility(vShadowPoint), vShade.a);
}
#endif
