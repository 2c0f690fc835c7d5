// The water surface's colour: the level's water texture seen through
// moving ripples (the distortion map bends where it is read), lit by two
// drifting normal-map layers, with the sun's glint and brighter crests.
uniform mat4 mWorldViewProjP;
uniform float sinWaveP;      // wave strength, as in the vertex shader
uniform float refractionP;   // how strongly ripples bend the picture
uniform float seaLevel;      // height of the calm surface
uniform sampler2D ReflectionTexture;
uniform sampler2D NormalMap;
uniform sampler2D DUDVMap;

varying vec2 ReflectionUV;
varying vec2 RippleUV0;
varying vec2 RippleUV1;
varying vec3 WorldPos;
varying vec3 ToCamera;
varying vec4 ObjectPos;

const vec3 Deep = vec3(0.04, 0.26, 0.36);
const vec3 SunDirection = vec3(0.28, 0.80, 0.53);

void main()
{
    // Far water looks calmer: ripples fade with the distance from the eye.
    vec4 clip = mWorldViewProjP * ObjectPos;
    float nearness = clamp(1.0 - clip.w / 900.0, 0.25, 1.0);

    vec2 dudv = texture2D(DUDVMap, RippleUV0).rg * 2.0 - 1.0;
    vec2 bend = dudv * 0.05 * refractionP * nearness;
    vec3 n0 = texture2D(NormalMap, RippleUV0 + bend).rgb * 2.0 - 1.0;
    vec3 n1 = texture2D(NormalMap, RippleUV1 - bend).rgb * 2.0 - 1.0;
    // The maps' z points up, out of the surface.
    vec2 slope = (n0.xy + n1.xy) * sinWaveP * nearness;
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));

    vec3 view = normalize(ToCamera);
    float facing = max(dot(view, normal), 0.0);
    float fresnel = pow(1.0 - facing, 3.0);
    vec3 reflection = texture2D(ReflectionTexture, ReflectionUV + bend + slope * 0.02).rgb;
    vec3 colour = mix(Deep, reflection, 0.45 + 0.55 * fresnel);

    vec3 halfway = normalize(normalize(SunDirection) + view);
    float glint = pow(max(dot(normal, halfway), 0.0), 160.0) * 0.9;
    float crest = clamp((WorldPos.y - seaLevel) / 0.6, 0.0, 1.0) * 0.10;
    gl_FragColor = vec4(colour + vec3(glint + crest), 0.92);
}
