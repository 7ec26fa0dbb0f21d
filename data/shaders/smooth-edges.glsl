// Smooths the stair steps along the edges of a drawn picture, in one pass over it. The four diagonal neighbours of a
// pixel give the direction of an edge through it, and two filtered reads along that edge then average the pixel
// with its neighbours on either side, the more so the straighter the edge runs. Where the neighbours agree there is
// no edge, and the pixel stays as it is.
// Unfiltered reads cost a software renderer a third of filtered ones, so only the reads along the edge are filtered.
uniform vec2 _TexelSize;

varying vec2 vUv;

#ifdef VERTEX
#include "include/vertex.glsl"

void main()
{
    vUv = aUv;
    gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

const float spanLimit = 8.0;          // in pixels, the longest reach along an edge
const float reductionShare = 1.0 / 8.0; // bright edges reach a little less far
const float leastReduction = 1.0 / 128.0;
const float leastContrast = 1.0 / 24.0; // a pixel whose neighbours differ by less is left alone

// Less where the picture is clear, so that its edges against a clear background are found too. Colours are
// premultiplied, and averaging them keeps them so.
float Brightness(vec4 color)
{
    return dot(color.rgb, vec3(0.299, 0.587, 0.114)) + color.a - 1.0;
}

void main()
{
    // Not from gl_FragCoord: the picture may be drawn into a part of a larger window.
    ivec2 pixel = ivec2(vUv * vec2(textureSize(_MainTex, 0)));
    ivec2 last = textureSize(_MainTex, 0) - 1;
    float northWest = Brightness(texelFetch(_MainTex, clamp(pixel + ivec2(-1, 1), ivec2(0), last), 0));
    float northEast = Brightness(texelFetch(_MainTex, min(pixel + ivec2(1, 1), last), 0));
    float southWest = Brightness(texelFetch(_MainTex, max(pixel - ivec2(1, 1), ivec2(0)), 0));
    float southEast = Brightness(texelFetch(_MainTex, clamp(pixel + ivec2(1, -1), ivec2(0), last), 0));
    vec4 middle = texelFetch(_MainTex, pixel, 0);
    float middleBrightness = Brightness(middle);

    float least = min(middleBrightness, min(min(northWest, northEast), min(southWest, southEast)));
    float most = max(middleBrightness, max(max(northWest, northEast), max(southWest, southEast)));
    if (most - least < leastContrast) {
        fragColor = middle;
        return;
    }

    vec2 along = vec2(northWest + northEast - southWest - southEast, northWest + southWest - northEast - southEast);
    float reduction = max((northWest + northEast + southWest + southEast) * 0.25 * reductionShare, leastReduction);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + reduction);
    along = clamp(along * scale, -spanLimit, spanLimit) * _TexelSize;

    fragColor = 0.5 * (texture(_MainTex, vUv - along / 6.0) + texture(_MainTex, vUv + along / 6.0));
}
#endif
