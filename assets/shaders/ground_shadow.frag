// The result multiplies the ground, which has been drawn in full sun.

in vec3 vInShadowMap;
flat in vec3 vShade;

uniform highp sampler2DShadow shadowMap;

out vec4 result;

void main() { result = vec4(mix(vShade, vec3(1.0), texture(shadowMap, vInShadowMap)), 1.0); }
