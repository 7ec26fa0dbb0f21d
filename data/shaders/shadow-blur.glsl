// Softens the shadow map: four filtered taps that cover four by four texels.
varying vec2 vUv;

#ifdef VERTEX
#include "include/vertex.glsl"

void main()
{
    vUv = aUv;
    gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec2 _TapOffset;

void main()
{
    vec2 across = vec2(_TapOffset.x, -_TapOffset.y);
    fragColor = 0.25 * (texture(_MainTex, vUv + _TapOffset) + texture(_MainTex, vUv - _TapOffset) +
                        texture(_MainTex, vUv + across) + texture(_MainTex, vUv - across));
}
#endif
