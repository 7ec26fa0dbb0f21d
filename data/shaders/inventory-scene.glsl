// The standard shader for the stickman's scene, which is moved and enlarged to fit its place on the inventory screen.
#define PLACED_IN_INTERFACE
#include "lit.glsl"
