// Softens the shadow map: four filtered taps around a texel's corner, which cover four by four texels.
uniform vec2 _TexelSize;

varying vec2 vUv;

#ifdef VERTEX
#include "include/vertex.glsl"

void main()
{
    vUv = aUv + 0.5 * _TexelSize;
    gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main()
{
    vec2 along = _TexelSize * 0.9;
    vec2 across = vec2(along.x, -along.y);
    fragColor = 0.25 * (texture(_MainTex, vUv + along) + texture(_MainTex, vUv - along) +
                        texture(_MainTex, vUv + across) + texture(_MainTex, vUv - across));
}
#endif
