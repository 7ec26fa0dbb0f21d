// An image of the interface whose bright parts light up.

#include "include/interface.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _GlowPower = 0.0;

void main()
{
    vec4 color = texture(_MainTex, vUv) * vColor;
    fragColor = vec4(color.rgb + 0.3 * _GlowPower * color.r, color.a);
}
#endif
