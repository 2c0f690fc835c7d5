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
    // Nine taps two pixels apart: a gaussian about eight pixels wide.
    vec2 step = vec2(2.0 * TexelSize.x, 0.0);
    vec3 sum = brightPart(ScreenUV) * 0.2270;
    sum += (brightPart(ScreenUV + step) + brightPart(ScreenUV - step)) * 0.1945;
    sum += (brightPart(ScreenUV + 2.0 * step) + brightPart(ScreenUV - 2.0 * step)) * 0.1216;
    sum += (brightPart(ScreenUV + 3.0 * step) + brightPart(ScreenUV - 3.0 * step)) * 0.0541;
    sum += (brightPart(ScreenUV + 4.0 * step) + brightPart(ScreenUV - 4.0 * step)) * 0.0162;
    gl_FragColor = vec4(sum, 1.0);
}
