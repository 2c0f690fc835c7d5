// Bloom, second step: the horizontally blurred bright parts, blurred down.
uniform sampler2D PassTexture;
uniform vec2 TexelSize;
varying vec2 ScreenUV;

vec3 tap(vec2 uv) { return texture2D(PassTexture, uv).rgb; }

void main()
{
    // The same five-tap gaussian as across, now downwards.
    vec2 texel = vec2(0.0, TexelSize.y);
    vec3 sum = tap(ScreenUV) * 0.2270270;
    sum += (tap(ScreenUV + 1.3846154 * texel) + tap(ScreenUV - 1.3846154 * texel)) * 0.3162162;
    sum += (tap(ScreenUV + 3.2307692 * texel) + tap(ScreenUV - 3.2307692 * texel)) * 0.0702703;
    gl_FragColor = vec4(sum, 1.0);
}
