// The key and shade of toon.frag without its rim and gloss, for scenery that fills the screen.

VARYING vec3 paint;
VARYING vec2 finish;
VARYING vec3 worldNormal;
VARYING float haze;

const vec3 keyDirection = vec3(-0.48, 0.70, 0.53);
const vec3 keyTint = vec3(1.04, 0.99, 0.90);
const vec3 shadeTint = vec3(0.66, 0.54, 0.70);

void MAIN()
{
    float facing = dot(normalize(worldNormal), keyDirection);
    float light = 0.62 * clamp(facing * 4.5, 0.0, 1.0) + 0.38 * clamp(facing * 0.7 + 0.4, 0.0, 1.0);
    vec3 color = paint * mix(mix(shadeTint, keyTint, light), vec3(1.0), finish.y);
    FRAGCOLOR = vec4(mix(color, hazeTint, haze), 1.0);
}
