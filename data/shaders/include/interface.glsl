// What the shaders of interface images share. They add only a fragment stage.

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
#include "include/vertex.glsl"

void main()
{
    vUv = aUv;
    vColor = aColor;
    gl_Position = ClipPosition(WorldPosition(aPosition));
}
#endif
