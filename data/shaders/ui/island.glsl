// An island of the map. One that is not reached yet is grey, until a wave of colour washes over it.

#include "include/interface.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _Grayscale = 0.0;
uniform float _WaveRotation = 0.0; // radians, from rolling straight up
uniform float _WaveOffset = 1.0;   // 1 before the island, 0 past it
uniform vec4 _OverlayColor = vec4(0);

void main()
{
    vec4 color = texture(_MainTex, vUv) * vColor;

    vec2 heading = vec2(-sin(_WaveRotation), cos(_WaveRotation));
    float way = dot(vUv - 0.5, heading) / 1.3 + 0.55;
    float painted = smoothstep(0.0, 0.06, 1.0 - _WaveOffset - way);
    float crest = 4.0 * painted * (1.0 - painted);

    vec3 grey = vec3(0.14, 0.16, 0.22) + 0.68 * dot(color.rgb, vec3(0.3, 0.59, 0.11));
    vec3 shown = mix(color.rgb, mix(grey, color.rgb, painted) + 0.5 * crest, _Grayscale);
    fragColor = vec4(mix(shown, _OverlayColor.rgb, _OverlayColor.a), color.a);
}
#endif
