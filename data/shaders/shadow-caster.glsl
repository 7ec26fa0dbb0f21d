// Marks where a mesh hides the ground from the sun, and how high above the ground it is there.
varying float vHeight;

#ifdef VERTEX
#include "include/vertex.glsl"

uniform float _ShadowCeiling;

void main()
{
    vec3 position = WorldPosition(aPosition);
    vHeight = position.y / _ShadowCeiling;
    gl_Position = ClipPosition(position);
}
#endif

#ifdef FRAGMENT
void main()
{
    // Floors and whatever is sunk into them cover nothing.
    fragColor = vec4(sqrt(max(vHeight, 0.0)), step(0.004, vHeight), 0.0, 1.0);
}
#endif
