// One warm sun, a cool fill from the sky, a bounce from the ground and a soft rim.
uniform vec3 toSun;
uniform vec3 sunLight;
uniform vec3 fillLight;
uniform vec3 bounceLight;

vec3 Diffuse(vec3 normal) {
    // The sunlight wraps a little past the horizon, which keeps round things soft.
    float sun = clamp(dot(normal, toSun) * 0.8 + 0.25, 0.0, 1.0);
    // The sunlit ground lights what stands on it, so that no side of a toy is dull.
    float upright = 1.0 - normal.y * normal.y;
    return mix(bounceLight, fillLight, normal.y * 0.5 + 0.5) + sunLight * mix(0.36 * upright, 1.0, sun);
}

// How much of the fill light the rim adds: a scalar, so that a shader can hand it on in one value.
float RimStrength(vec3 normal, vec3 toEye) {
    float grazing = 1.0 - abs(dot(normal, toEye));
    // Level faces get none, or the ground would glare towards the horizon.
    return 0.3 * grazing * grazing * grazing * (1.0 - normal.y * normal.y);
}

vec3 Rim(vec3 normal, vec3 toEye) {
    return fillLight * RimStrength(normal, toEye);
}
