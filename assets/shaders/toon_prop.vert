VARYING vec3 paint;
VARYING vec2 finish;
VARYING vec3 worldNormal;
VARYING vec3 toCamera;
VARYING float haze;

void MAIN()
{
    vec4 world = MODEL_MATRIX * vec4(VERTEX, 1.0);
    paint = COLOR.rgb;
    finish = UV0;
    worldNormal = NORMAL_MATRIX * NORMAL;
    toCamera = CAMERA_POSITION - world.xyz;
    haze = hazeAmount * smoothstep(hazeFrom, hazeTo, -world.z);
    POSITION = VIEWPROJECTION_MATRIX * world;
}
