/*
 * Holds the two GLSL stages that draw both a mesh's surface and the swollen hull of its outline.
 * They carry no version line, so they compile only behind a header like the one ShaderFamily::Use
 * adds. Without TOON, a positive swell pushes a vertex out and away from the eye: at the rim,
 * where normal and view are square, by 6 widths, at a dot product of 0.5 by 2.4, and from about
 * 0.83 on by none. With TOON, uFinish.y must be above zero, as the tone ramp divides by it: at
 * 0.1, lit runs from 0 to 1 between dot products 0.02 and 0.22.
 */
#pragma once

namespace wyldra {

// Features: TEXTURED, TOON. Whatever can be is worked out for each vertex, and only the steps for each pixel.
inline constexpr const char* kMeshVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aGlowAndOutline;
uniform mat4 uToClip;
uniform vec4 uColor;
uniform vec4 uHull;  // x: how far to swell the mesh; y: 1 to leave the vertex colours out.
uniform vec4 uHullEye;  // In the mesh's space.
// Where two parts touch, a hull's rim alone would break through, in specks. So the rim stands back by this many
// outline widths, and what lies behind it by less: an outline then shows from its inner edge outwards.
const float kRimSetback = 6.0;
const float kSetbackFalloff = 1.2;
out vec4 vColor;
out vec2 vUv;
#ifdef TOON
uniform mat4 uToWorld;
uniform mat4 uNormalToWorld;
uniform vec4 uEye;
uniform vec4 uToLight;
uniform vec4 uFinish;  // Rim, softness, gloss.
out vec4 vLight;       // Ramps through 0 to 1 for the lit tone, the rim and the highlight; the rim's strength.
const float kTerminator = 0.12;
#endif
void main() {
  vec3 position = aPosition;
#ifndef TOON
  float swell = uHull.x * aGlowAndOutline.y;
  if (swell > 0.0) {
    vec3 away = normalize(aPosition - uHullEye.xyz);
    float setback = kRimSetback * clamp(1.0 - kSetbackFalloff * dot(aNormal, away), 0.0, 1.0);
    position += (aNormal + away * setback) * swell;
  }
#endif
  gl_Position = uToClip * vec4(position, 1.0);
  vColor = uColor * mix(aColor, vec4(1.0), uHull.y);
  vUv = aUv;
#ifdef TOON
  vec3 normal = normalize(mat3(uNormalToWorld) * aNormal);
  vec3 toEye = normalize(uEye.xyz - (uToWorld * vec4(position, 1.0)).xyz);
  float lit = (dot(normal, uToLight.xyz) - kTerminator) / (2.0 * uFinish.y) + 0.5;
  float rim = (0.38 - abs(dot(normal, toEye))) * 6.0;
  float highlight = (dot(normal, normalize(uToLight.xyz + toEye)) - 0.965) * 60.0;
  // Level ground is seen edge-on too, but has no rim.
  float upright = 1.0 - smoothstep(0.8, 0.97, normal.y);
  float glow = aGlowAndOutline.x;
  vLight = vec4(mix(lit, 1.0, glow), rim, highlight, uFinish.x * upright * (1.0 - glow));
#endif
})";

// Colour is premultiplied from the first step, so textures must be too, and rim, uAdd and haze are
// scaled by alpha to add nothing where the mesh is clear. The light ramps arrive unclamped and are
// cut here, since clamping at the vertices would shift the edges between tones. gl_FragCoord.w is
// one over clip w, so dividing by it gives depth: with scale 0.1 and offset -1, depth 15 gives
// 0.5.
inline constexpr const char* kMeshFragmentSource = R"(
uniform sampler2D uTexture;
uniform vec4 uKeep;      // rgb: what stays of the shaded colour; a: 0 to add light instead of covering.
uniform vec4 uAdd;       // Emission and flash.
uniform vec4 uHaze;      // Colour and strength.
uniform vec4 uHazeRamp;  // Depth to 0..1: scale, offset.
in vec4 vColor;
in vec2 vUv;
out vec4 oColor;
#ifdef TOON
uniform vec4 uFinish;
in vec4 vLight;
const vec3 kCoolShadow = vec3(0.76, 0.70, 0.86);
const vec3 kRimLight = vec3(1.0, 0.97, 0.92);
#endif
void main() {
  vec4 color = vec4(vColor.rgb * vColor.a, vColor.a);
#ifdef TEXTURED
  color *= texture(uTexture, vUv);
#endif
#ifdef TOON
  vec3 steps = clamp(vLight.xyz, 0.0, 1.0);
  color.rgb *= mix(kCoolShadow, vec3(1.0), steps.x);
  color.rgb = mix(color.rgb, kRimLight * color.a, min(steps.y * vLight.w + steps.z * uFinish.z, 1.0));
#endif
  color.rgb = color.rgb * uKeep.rgb + uAdd.rgb * color.a;
  float haze = clamp(uHazeRamp.x / gl_FragCoord.w + uHazeRamp.y, 0.0, 1.0) * uHaze.a;
  color.a *= uKeep.a;
  oColor = vec4(mix(color.rgb, uHaze.rgb * color.a, haze), color.a);
})";

}  // namespace wyldra
