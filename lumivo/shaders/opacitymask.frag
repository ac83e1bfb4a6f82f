#version 440
// The source's premultiplied colour scaled by the mask's alpha (or its
// complement) and the item opacity.

layout(location = 0) in vec2 texCoord;
layout(location = 1) in vec2 fragCoord;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // 1 to invert the mask; a float, since the legacy GLSL targets have no bool
    // in uniform blocks.
    float opacityMaskInvert;
};

layout(binding = 1) uniform sampler2D iSource;
layout(binding = 2) uniform sampler2D opacityMaskSource;

void main()
{
    float mask = texture(opacityMaskSource, texCoord).a;
    if (opacityMaskInvert > 0.5)
        mask = 1.0 - mask;
    fragColor = texture(iSource, texCoord) * mask * qt_Opacity;
}
