// Letters from a distance field. The normal's x is the field's value at the edge: lower values swell the letter.
varying vec2 vUv;
varying vec4 vColor;
varying float vEdge;

#ifdef VERTEX
#include "include/vertex.glsl"

void main()
{
    vUv = aUv;
    vColor = aColor;
    vEdge = aNormal.x;
    gl_Position = ClipPosition(WorldPosition(aPosition));
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

// The change of the field's value from one texel to the next.
const float fieldSlope = 0.5 / 12.0;

void main()
{
    vec2 texels = vUv * vec2(textureSize(_MainTex, 0));
    float texelsPerPixel = 0.5 * (length(dFdx(texels)) + length(dFdy(texels)));
    float inside = (texture(_MainTex, vUv).a - vEdge) / (fieldSlope * texelsPerPixel);
    fragColor = vec4(vColor.rgb, vColor.a * clamp(inside + 0.5, 0.0, 1.0));
}
#endif
