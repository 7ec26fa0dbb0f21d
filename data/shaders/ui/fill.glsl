// A picture that a colour covers by its alpha, for blinks.
#include "include/interface.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _FillColor = vec4(0);

void main()
{
    vec4 picture = texture(_MainTex, vUv) * vColor;
    fragColor = vec4(mix(picture.rgb, _FillColor.rgb, _FillColor.a), picture.a);
}
#endif
