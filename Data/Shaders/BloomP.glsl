// Bloom, last step: the blurred bright parts laid back over the scene as a
// soft glow. Where nothing bright is near, the scene stays as it was drawn.
uniform sampler2D PassTexture;
uniform sampler2D SceneTexture;
varying vec2 ScreenUV;

const float Strength = 1.4;

void main()
{
    vec3 scene = texture2D(SceneTexture, ScreenUV).rgb;
    vec3 glow = texture2D(PassTexture, ScreenUV).rgb;
    gl_FragColor = vec4(scene + glow * Strength, 1.0);
}
