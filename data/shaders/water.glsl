// The sea: paler towards the shore, with drifting glints and rings of foam that run in to the cliff.
varying vec2 vCell;

#ifdef VERTEX
#include "include/vertex.glsl"

void main()
{
    vec3 position = WorldPosition(aPosition);
    vCell = position.xz;
    gl_Position = ClipPosition(position);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _ShoreTex; // the distance to the coast, as a share of _ShoreReach
uniform sampler2D _NoiseTex;
uniform vec4 _ShoreArea;     // its corner and its size
uniform float _ShoreReach;
uniform float _Time;
uniform vec4 _ShallowColor;
uniform vec4 _DeepColor;
uniform vec4 _FoamColor;

const float cliffFoot = 0.3; // how far the cliff stands out at the waterline

void main()
{
    vec3 swell = texture(_NoiseTex, vCell / 22.0 + _Time * vec2(0.008, 0.005)).rgb;
    vec3 ripple = texture(_NoiseTex, vCell / vec2(30.0, 12.0) - _Time * vec2(0.006, 0.011)).rgb;
    float shore = texture(_ShoreTex, (vCell - _ShoreArea.xy) / _ShoreArea.zw).a * _ShoreReach - cliffFoot;
    float wobbled = shore + (swell.g - 0.5) * 0.3;

    vec3 color = mix(_ShallowColor.rgb, _DeepColor.rgb, smoothstep(0.2, _ShoreReach, wobbled + swell.r * 0.6 - 0.3));
    float glint = smoothstep(0.7, 0.73, (swell.g + ripple.g) * 0.5) * 0.3;
    float edge = 1.0 - smoothstep(0.0, 0.04, wobbled - 0.26 - 0.06 * sin(_Time * 1.4));
    float wave = smoothstep(0.82, 0.88, sin(wobbled * 7.0 + _Time * 1.4)) * clamp(1.5 - shore, 0.0, 0.7);
    fragColor = vec4(mix(color, _FoamColor.rgb, max(max(edge, wave), glint)), 1.0);
}
#endif
