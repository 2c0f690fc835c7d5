// Bloom, second step: the horizontally blurred bright parts, blurred down.
uniform sampler2D PassTexture;
uniform vec2 TexelSize;
varying vec2 ScreenUV;

vec3 tap(vec2 uv) { return texture2D(PassTexture, uv).rgb; }

void main()
{
    vec2 step = vec2(0.0, 2.0 * TexelSize.y);
    vec3 sum = tap(ScreenUV) * 0.2270;
    sum += (tap(ScreenUV + step) + tap(ScreenUV - step)) * 0.1945;
    sum += (tap(ScreenUV + 2.0 * step) + tap(ScreenUV - 2.0 * step)) * 0.1216;
    sum += (tap(ScreenUV + 3.0 * step) + tap(ScreenUV - 3.0 * step)) * 0.0541;
    sum += (tap(ScreenUV + 4.0 * step) + tap(ScreenUV - 4.0 * step)) * 0.0162;
    gl_FragColor = vec4(sum, 1.0);
}
