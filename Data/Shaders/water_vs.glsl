// The water surface: a slow swell, and what the pixel shader needs to
// ripple and light it. The game wraps Time every WaveCycleMs; every motion
// here turns a whole number of times per cycle, so the wrap never shows.
uniform mat4 mWorld;
uniform mat4 mWorldViewProj;
uniform vec4 CamPos;
uniform float Time;      // milliseconds since the game started, wrapped
uniform float sinWave;   // wave strength, 1 is a calm lagoon

varying vec2 ReflectionUV;
varying vec2 RippleUV0;
varying vec2 RippleUV1;
varying vec3 WorldPos;
varying vec3 ToCamera;
varying vec4 ObjectPos;

const float WaveCycleMs = 600000.0;
const float TwoPi = 6.2831853;

void main()
{
    float cycle = Time / WaveCycleMs;
    vec4 p = gl_Vertex;
    vec4 world = mWorld * p;
    // About one swell every seven seconds, crossing the grid at an angle.
    float swell = sin(TwoPi * cycle * 90.0 + world.x * 0.05) * cos(TwoPi * cycle * 70.0 + world.z * 0.04);
    p.y += sinWave * 0.6 * swell;
    world = mWorld * p;
    gl_Position = mWorldViewProj * p;

    vec2 uv = gl_MultiTexCoord0.xy;
    ReflectionUV = uv;
    // Two ripple layers drifting different ways, a whole number of texture
    // repeats per cycle.
    RippleUV0 = uv * 2.0 + vec2(fract(cycle * 120.0), fract(cycle * 60.0));
    RippleUV1 = uv * 3.0 - vec2(fract(cycle * 80.0), fract(cycle * 150.0));
    WorldPos = world.xyz;
    ToCamera = CamPos.xyz - world.xyz;
    ObjectPos = p;
}
