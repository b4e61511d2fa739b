// Cartoon lighting with no scene lights: a warm key, violet shade, a rim and a haze. Colours stay
// in sRGB throughout. src/engine/figures/rasteriser.cpp lights portraits in the same way.

VARYING vec3 paint;
VARYING vec2 finish;
VARYING vec3 worldNormal;
VARYING vec3 toCamera;
VARYING float haze;

const vec3 keyDirection = vec3(-0.48, 0.70, 0.53);
const vec3 rimDirection = vec3(0.85, 0.35, -0.39);
const vec3 keyTint = vec3(1.04, 0.99, 0.90);
const vec3 shadeTint = vec3(0.66, 0.54, 0.70);

void MAIN()
{
    float gloss = finish.x;
    float glow = finish.y;
    vec3 normal = normalize(worldNormal);
    vec3 toEye = normalize(toCamera);

    float facing = dot(normal, keyDirection);
    float light = 0.62 * smoothstep(0.0, 0.22, facing) + 0.38 * smoothstep(-0.7, 0.95, facing);
    vec3 color = paint * mix(shadeTint, keyTint, light);

    float edge = smoothstep(0.5, 0.72, 1.0 - dot(normal, toEye));
    color += rimLight * edge * smoothstep(0.25, 0.7, dot(normal, rimDirection));

    float glint = dot(normal, normalize(keyDirection + toEye));
    color += gloss * 0.45 * smoothstep(0.955, 0.975, glint);
    color += 0.05 * smoothstep(0.7, 1.0, glint);

    FRAGCOLOR = vec4(mix(mix(color, paint, glow), hazeTint, haze), 1.0);
}
