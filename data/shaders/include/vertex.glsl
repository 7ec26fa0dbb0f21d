// What every vertex shader is given. All draws are instanced, so the object's matrix arrives as three rows.
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
in vec3 aNormal;
in vec4 aRowX;
in vec4 aRowY;
in vec4 aRowZ;

uniform mat4 _ViewProjection;

vec3 WorldPosition(vec3 local)
{
    vec4 point = vec4(local, 1.0);
    return vec3(dot(aRowX, point), dot(aRowY, point), dot(aRowZ, point));
}

// Stays upright on squashed objects: the cofactors are the inverse transpose but for a factor.
vec3 WorldNormal()
{
    vec3 x = cross(aRowY.xyz, aRowZ.xyz);
    vec3 y = cross(aRowZ.xyz, aRowX.xyz);
    vec3 z = cross(aRowX.xyz, aRowY.xyz);
    return normalize(vec3(dot(x, aNormal), dot(y, aNormal), dot(z, aNormal))) * sign(dot(aRowX.xyz, x));
}

vec4 ClipPosition(vec3 world)
{
    return _ViewProjection * vec4(world, 1.0);
}
