// A veil of one colour that bends with the cargo under it. Its mesh is 1 high.

#ifdef VERTEX
#include "include/vertex.glsl"
uniform float _offsetX = 0.0; // of the top of a full pile
uniform float _offsetZ = 0.0;
uniform float _curveTruncation = 1.0; // the share of a full pile's height that is there

void main()
{
    float height = aPosition.y * _curveTruncation;
    gl_Position = ClipPosition(WorldPosition(aPosition + vec3(_offsetX, 0.0, _offsetZ) * height * height));
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color = vec4(0);

void main()
{
    fragColor = _Color;
}
#endif
