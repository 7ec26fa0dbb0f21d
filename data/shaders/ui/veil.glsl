// A tutorial's veil, with a round, bright-rimmed hole.
varying vec2 vPixel;
varying vec4 vColor;

#ifdef VERTEX
#include "include/vertex.glsl"

void main()
{
    vec3 position = WorldPosition(aPosition);
    vPixel = position.xy;
    vColor = aColor;
    gl_Position = ClipPosition(position);
}
#endif

#ifdef FRAGMENT
uniform vec4 _ScreenPos = vec4(0);
uniform vec4 _ScreenSize = vec4(1080, 1920, 0, 0);
uniform float _Size = 0.0; // the hole's radius in reference pixels
uniform float _AlphaMax = 0.0;

void main()
{
    float scale = min(_ScreenSize.x / 1080.0, _ScreenSize.y / 1920.0);
    float beyond = distance(vPixel, _ScreenPos.xy) / scale - _Size;
    float hasHole = step(1.0, _Size);
    float hole = hasHole * (1.0 - smoothstep(-2.0, 0.0, beyond));
    float rim = hasHole * (1.0 - smoothstep(6.0, 8.0, beyond));
    fragColor = vec4(mix(vColor.rgb, vec3(1.0, 0.97, 0.8), rim), vColor.a * _AlphaMax * (1.0 - hole));
}
#endif
