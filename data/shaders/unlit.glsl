// A texture times the vertex colours, untouched by light: particles, trails, sprites and lines.
varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
#include "include/vertex.glsl"

in vec4 _InstanceColor;

uniform vec4 _Color = vec4(1);

void main()
{
    vUv = aUv;
    vColor = aColor * _Color * _InstanceColor;
    gl_Position = ClipPosition(WorldPosition(aPosition));
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main()
{
    fragColor = texture(_MainTex, vUv) * vColor;
}
#endif
