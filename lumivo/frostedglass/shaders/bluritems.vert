#version 440
// One blur level: four taps around the output pixel, spread by the level's
// size and the blur multiplier.

layout(location = 0) in vec4 qt_Vertex;
layout(location = 1) in vec2 qt_MultiTexCoord0;

layout(location = 0) out vec2 texCoord0;
layout(location = 1) out vec2 texCoord1;
layout(location = 2) out vec2 texCoord2;
layout(location = 3) out vec2 texCoord3;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float blurMultiplier;
    vec2 levelSize;
};

void main()
{
    const float d = 0.33;
    vec2 offset = vec2(1.0 + blurMultiplier) / levelSize;
    texCoord0 = qt_MultiTexCoord0 + vec2(offset.x, offset.y * d);
    texCoord1 = qt_MultiTexCoord0 + vec2(offset.x * d, -offset.y);
    texCoord2 = qt_MultiTexCoord0 + vec2(-offset.x * d, offset.y);
    texCoord3 = qt_MultiTexCoord0 + vec2(-offset.x, -offset.y * d);
    gl_Position = qt_Matrix * qt_Vertex;
}
