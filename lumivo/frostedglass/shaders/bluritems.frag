#version 440
// One blur level: the average of the four taps.

layout(location = 0) in vec2 texCoord0;
layout(location = 1) in vec2 texCoord1;
layout(location = 2) in vec2 texCoord2;
layout(location = 3) in vec2 texCoord3;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float blurMultiplier;
    vec2 levelSize;
};

layout(binding = 1) uniform sampler2D iSource;

void main()
{
    vec4 sum = texture(iSource, texCoord0) + texture(iSource, texCoord1)
        + texture(iSource, texCoord2) + texture(iSource, texCoord3);
    fragColor = sum * 0.25 * qt_Opacity;
}
