#version 440
// Passes the texture coordinate and the item position through and computes
// the weights of the source and the five blur levels once per vertex.

layout(location = 0) in vec4 qt_Vertex;
layout(location = 1) in vec2 qt_MultiTexCoord0;

layout(location = 0) out vec2 texCoord;
layout(location = 1) out vec2 fragCoord;
layout(location = 2) out vec3 blurWeight1;
layout(location = 3) out vec3 blurWeight2;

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

float blurWeight(float lod, float centre)
{
    return clamp(1.0 - 2.0 * abs(lod - centre), 0.0, 1.0);
}

void main()
{
    texCoord = qt_MultiTexCoord0;
    fragCoord = qt_Vertex.xy;
    float blurLod = sqrt(fastBlurAmount) * 1.2 - 0.2;
    vec3 weights1 = vec3(blurWeight(blurLod, 0.1), blurWeight(blurLod, 0.3), blurWeight(blurLod, 0.5));
    vec3 weights2 = vec3(blurWeight(blurLod, 0.7), blurWeight(blurLod, 0.9), blurWeight(blurLod, 1.1));
    // Outside the amounts the weights are built for all of them can be zero.
    float sum = max(dot(weights1, vec3(1.0)) + dot(weights2, vec3(1.0)), 1e-6);
    blurWeight1 = weights1 / sum;
    blurWeight2 = weights2 / sum;
    gl_Position = qt_Matrix * qt_Vertex;
}
