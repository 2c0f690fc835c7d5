// Bloom, first step: the bright parts of the scene, blurred across.
// Only light above the threshold takes part, so the rest of the picture
// comes through the bloom unchanged.
uniform sampler2D PassTexture;
uniform vec2 TexelSize;
varying vec2 ScreenUV;

const float Threshold = 0.75;

vec3 brightPart(vec2 uv)
{
    vec3 c = texture2D(PassTexture, uv).rgb;
    float luma = dot(c, vec3(0.299, 0.587, 0.114));
    return c * (max(luma - Threshold, 0.0) / max(luma, 0.0001));
}

void main()
{
    // A nine-tap gaussian read in five taps: each side tap falls between
    // two texels and the filtering weighs them. The target is a quarter of
    // the screen's size: the glow reaches about twenty screen pixels.
    vec2 texel = vec2(TexelSize.x, 0.0);
    vec3 sum = brightPart(ScreenUV) * 0.2270270;
    sum += (brightPart(ScreenUV + 1.3846154 * texel) + brightPart(ScreenUV - 1.3846154 * texel)) * 0.3162162;
    sum += (brightPart(ScreenUV + 3.2307692 * texel) + brightPart(ScreenUV - 3.2307692 * texel)) * 0.0702703;
    gl_FragColor = vec4(sum, 1.0);
}
