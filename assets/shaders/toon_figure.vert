VARYING vec3 paint;
VARYING vec2 finish;
VARYING vec3 worldNormal;
VARYING vec3 toCamera;
VARYING float haze;

const float outlineSetback = 4.0;

// A bone's matrix, in the figure's space, is a row of the bones' texture.
mat4 boneMatrix(int bone)
{
    return mat4(texelFetch(bones, ivec2(0, bone), 0), texelFetch(bones, ivec2(1, bone), 0),
                texelFetch(bones, ivec2(2, bone), 0), texelFetch(bones, ivec2(3, bone), 0));
}

void MAIN()
{
    // The outline's vertices carry their share of its thickness as a negative gloss.
    float ink = max(-UV0.x, 0.0);
    vec3 swollen = VERTEX + NORMAL * ink * outlineSwell;

    mat4 skin = MODEL_MATRIX * (boneMatrix(JOINTS.x) * WEIGHTS.x + boneMatrix(JOINTS.y) * WEIGHTS.y);
    vec4 world = skin * vec4(swollen, 1.0);
    // A coloured outline steps back, so that it rings the figure and not every ear and cuff.
    vec3 away = normalize(world.xyz - CAMERA_POSITION) * length(skin[0].xyz);
    world.xyz += away * outlineSetback * outlineTint.a * step(0.9, ink);

    paint = mix(COLOR.rgb, outlineTint.rgb, 0.7 * outlineTint.a * step(0.9, ink));
    finish = UV0;
    worldNormal = mat3(skin) * NORMAL;
    toCamera = CAMERA_POSITION - world.xyz;
    haze = 0.0;
    POSITION = VIEWPROJECTION_MATRIX * world;
}
