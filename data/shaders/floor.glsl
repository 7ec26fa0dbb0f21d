// The island's top: the field, and the mined floor inside the loop and under its rails.
#include "include/lighting.glsl"

varying vec2 vCell;
varying vec3 vShadowPoint;

#ifdef VERTEX
#include "include/vertex.glsl"

void main()
{
    vec3 position = WorldPosition(aPosition);
    vCell = position.xz;
    vShadowPoint = ShadowPoint(position, vec3(0, 1, 0));
    gl_Position = ClipPosition(position);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _NearnessTex;  // how near the inside of the loop each point lies
uniform sampler2D _OccupancyTex; // one texel a cell, set where a tile stands
uniform sampler2D _NoiseTex;
uniform float _GridWidth;
uniform float _GridHeight;
uniform vec4 _FieldColorA;
uniform vec4 _FieldColorB;
uniform vec4 _FloorColorA;
uniform vec4 _FloorColorB;
uniform vec4 _RimColor;


// A round patch of shade under every tile.
float Shelter()
{
    float isOccupied = texture(_OccupancyTex, (floor(vCell) + 0.5) / vec2(_GridWidth, _GridHeight)).a;
    return isOccupied * (1.0 - smoothstep(0.3, 0.56, length(fract(vCell) - 0.5)));
}

void main()
{
    vec3 noise = texture(_NoiseTex, vCell / 16.0).rgb;
    float inside = texture(_NearnessTex, vCell / vec2(_GridWidth, _GridHeight)).a + (noise.g - 0.5) * 0.1;
    float checker = mod(floor(vCell.x) + floor(vCell.y), 2.0);

    vec3 field = mix(_FieldColorA.rgb, _FieldColorB.rgb, smoothstep(0.48, 0.52, noise.r));
    vec3 mined = mix(_FloorColorA.rgb, _FloorColorB.rgb, checker) * (1.0 - 0.07 * smoothstep(0.76, 0.8, noise.b));
    vec3 albedo = mix(field, _RimColor.rgb, smoothstep(0.06, 0.075, inside));
    albedo = mix(albedo, mined, smoothstep(0.11, 0.125, inside));

    vec3 up = vec3(0, 1, 0);
    fragColor = vec4(albedo * (AmbientLight(up) + SunLight(up) * SunVisibility(vShadowPoint)) * (1.0 - 0.3 * Shelter()), 1.0);
}
#endif
