uniform vec3 ambient;
uniform vec3 sun;
uniform vec3 towardSun;

// The light on a surface, of which `sunlit` (0 to 1) is out of shadow. The sky favours what faces
// up, and the sun wraps a little round the form and then levels off: bright, soft and rounded.
vec3 Daylight(vec3 normal, float sunlit) {
  float facing = smoothstep(-0.12, 0.8, dot(normal, towardSun));
  // The sunlit stands throw light back, so players seen against the sun keep their colour.
  float thrownBack = max(-dot(normal.xz, towardSun.xz), 0.0);
  return ambient * (0.76 + 0.08 * normal.y + 0.5 * thrownBack) +
         sun * (0.48 * facing * sunlit);
}
