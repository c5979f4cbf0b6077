uniform vec3 zenith;
uniform vec3 horizon;
uniform vec3 ground;

in vec3 ray;
out vec4 result;

void main() {
    float height = ray.y * inversesqrt(dot(ray, ray));
    float rest = 1.0 - clamp(height < 0.0 ? -height * 12.0 : height * 1.5, 0.0, 1.0);
    result = vec4(mix(height < 0.0 ? ground : zenith, horizon, rest * rest), 1.0);
}
