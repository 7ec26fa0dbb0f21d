// Sun, sky and shadow, for both stages. A surface shows
//     albedo * (AmbientLight(normal) + SunLight(normal) * SunVisibility(ShadowPoint(position, normal)))
// Every varying adds about a tenth to a triangle's cost in software, so shaders for detailed meshes pass on just two:
// the albedo times AmbientLight, and SunTerm. The fragment stage multiplies the first by SunGain of the second.
uniform vec3 _SunDirection; // towards the sun
uniform vec3 _SunColor;
uniform vec3 _SkyColor;
uniform vec3 _BounceColor;
uniform vec3 _SunOverSky;
uniform float _ShadowStrength;
uniform mat4 _ShadowMatrix;
uniform mediump sampler2D _ShadowMap;
uniform float _ShadowCeiling;

vec3 AmbientLight(vec3 normal)
{
    return mix(_BounceColor, _SkyColor, normal.y * 0.5 + 0.5);
}

// The light wraps a little around shapes, so that facets turned away from the sun still differ.
float SunShare(vec3 normal)
{
    return max(dot(normal, _SunDirection) * 0.85 + 0.15, 0.0);
}

vec3 SunLight(vec3 normal)
{
    return _SunColor * SunShare(normal);
}

// Where the sun's ray through a point meets the shadow map (xy), and the height that a caster has to top (z). The point is lifted off its
// surface, which keeps the surface from shading itself.
vec3 ShadowPoint(vec3 position, vec3 normal)
{
    vec3 lifted = position + vec3(normal.x, 0.0, normal.z) * 0.1;
    return vec3((_ShadowMatrix * vec4(lifted, 1.0)).xy * 0.5 + 0.5, (lifted.y * 1.05 + 0.02) / _ShadowCeiling);
}

// The map is blurred. Green is the share of it that casters cover, red that share times the mean root of their
// heights: the root spends the eight bits near the ground.
float SunVisibility(vec3 shadowPoint)
{
#ifdef SHADOWS
    vec2 casters = texture(_ShadowMap, shadowPoint.xy).rg;
    float gap = casters.r - sqrt(max(shadowPoint.z, 0.0)) * casters.g;
    return 1.0 - _ShadowStrength * clamp(gap * 14.0, 0.0, casters.g);
#else
    return 1.0;
#endif
}

vec4 SunTerm(vec3 position, vec3 normal)
{
    return vec4(ShadowPoint(position, normal), SunShare(normal) * _SkyColor.g / max(AmbientLight(normal).g, 0.01));
}

vec3 SunGain(vec4 sunTerm)
{
    return 1.0 + _SunOverSky * (sunTerm.w * SunVisibility(sunTerm.xyz));
}
