#version 440
// Frosted glass: the weighted blur levels, a hashed grain, contrast and
// brightness on un-premultiplied colour, and the opacity mask.

layout(location = 0) in vec2 texCoord;
layout(location = 1) in vec2 fragCoord;
layout(location = 2) in vec3 blurWeight1;
layout(location = 3) in vec3 blurWeight2;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float iTime;
    float blurMultiplier;
    float fastBlurAmount;
    float noiseAmount;
    float brightnessContrastBrightness;
    float brightnessContrastContrast;
    bool opacityMaskInvert;
};

layout(binding = 1) uniform sampler2D iSource;
layout(binding = 2) uniform sampler2D iSourceBlur1;
layout(binding = 3) uniform sampler2D iSourceBlur2;
layout(binding = 4) uniform sampler2D iSourceBlur3;
layout(binding = 5) uniform sampler2D iSourceBlur4;
layout(binding = 6) uniform sampler2D iSourceBlur5;
layout(binding = 7) uniform sampler2D opacityMaskSource;

// Integer hash of the pixel position, moved on 60 times a second; 0 to 1.
float grain(vec2 position)
{
    const uint multiplier = 1103515245u;
    uint shift = uint(floor(iTime * 60.0)) * 1920u;
    uvec2 x = uvec2(position) + uvec2(shift);
    uvec2 q = multiplier * ((x >> 1u) ^ x.yx);
    uint h = multiplier * (q.x ^ (q.y >> 3u));
    return float(h) * (1.0 / 4294967296.0);
}

void main()
{
    vec4 color = texture(iSource, texCoord) * blurWeight1.x
        + texture(iSourceBlur1, texCoord) * blurWeight1.y
        + texture(iSourceBlur2, texCoord) * blurWeight1.z
        + texture(iSourceBlur3, texCoord) * blurWeight2.x
        + texture(iSourceBlur4, texCoord) * blurWeight2.y
        + texture(iSourceBlur5, texCoord) * blurWeight2.z;

    color.rgb = color.rgb * (1.0 - noiseAmount) + grain(fragCoord) * color.a * noiseAmount;

    color.rgb /= max(1.0 / 256.0, color.a);
    float k = brightnessContrastContrast;
    float gain = k >= 0.0 ? 1.0 + pow(1.0 + k, 4.0) : 1.0;
    color.rgb = (color.rgb - 0.5) * (gain * k + 1.0) + 0.5;
    float b = brightnessContrastBrightness;
    color.rgb = b >= 0.0 ? mix(color.rgb, vec3(1.0), b) : mix(color.rgb, vec3(0.0), -b);
    color.rgb *= color.a;

    float mask = texture(opacityMaskSource, texCoord).a;
    if (opacityMaskInvert)
        mask = 1.0 - mask;
    fragColor = color * mask * qt_Opacity;
}
