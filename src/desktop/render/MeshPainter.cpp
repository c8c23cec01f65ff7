/*
 * Draws meshes one at a time: first the surface, then, for a solid with an outline, a swollen hull
 * around it. Posing and choosing triangles happen on the CPU, so one set of posed vertices serves
 * the covered patches, both selections and GL. Geometry must be bound before triangles are drawn,
 * because the index buffer's binding belongs to the bound vertex array.
 */
#include "desktop/render/MeshPainter.h"

#include <algorithm>
#include <cstddef>

#include "desktop/render/Facing.h"
#include "desktop/render/MeshShaders.h"

namespace wyldra {
namespace {

enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kGlowAndOutline };
static_assert(offsetof(Vertex, outline) == offsetof(Vertex, glow) + sizeof(float));

constexpr float kSmallestRamp = 0.001f;
// In outline widths: a pose may stretch the normals along which a hull swells.
constexpr float kOutlineReach = 2;
// A flush sets the software rasteriser's threads to work while this one prepares more.
constexpr size_t kTrianglesPerFlush = 8000;

Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

// The light stands above the camera's left shoulder, so a pet is well lit from whichever side it is seen.
Vec3 DirectionToLight(const Viewpoint& viewpoint) {
  // Only the camera's right axis is used, so looking up or down does not move the light.
  const Vec3 right = viewpoint.rotation * kRight;
  return glm::normalize(-0.5f * right + 0.68f * kUp - 0.6f * glm::cross(right, kUp));
}

template <typename Point>
void SetShapeAttributes() {
  SetAttribute(kPosition, 3, sizeof(Point), offsetof(Point, position));
  SetAttribute(kNormal, 3, sizeof(Point), offsetof(Point, normal));
}

// What a surface and its outline have in common.
void SetPlacementAndHaze(Shader& shader, const MeshDraw& draw, const WorldView& view) {
  shader.Set("uToClip", view.viewpoint.ViewProjection() * draw.transform);
  const Sky unset;
  const Sky& sky = view.sky ? *view.sky : unset;
  // A distance times the first number of uHazeRamp plus the second runs from 0 to 1: a haze from
  // 10 to 30 gives 0.05 and -0.5, hence 0.5 at 20. The lower limit avoids a division by zero when
  // both ends are equal.
  const float perUnit = 1 / std::max(sky.hazeEnd - sky.hazeStart, kSmallestRamp);
  const float strength = view.sky && draw.material->hazy ? sky.hazeStrength : 0;
  shader.Set("uHaze", Vec4(Vec3(Channels(sky.horizon)), strength));
  shader.Set("uHazeRamp", Vec4(perUnit, -sky.hazeStart * perUnit, 0, 0));
}

}  // namespace

MeshPainter::MeshPainter(TextureStore& textures)
    : textures(textures), shaders(kMeshVertexSource, kMeshFragmentSource, {"TEXTURED", "TOON"}) {}

void MeshPainter::Draw(std::span<const MeshDraw> draws, const WorldView& view, Patches* covered) {
  for (const MeshDraw& draw : draws) {
    const Material& material = *draw.material;
    // This comes before Cover, so a mesh that is not drawn marks no patch.
    if (material.mainTexture && !textures.Bind(material.mainTexture)) continue;
    const std::vector<PosedVertex>& shape = BindGeometry(draw);
    if (covered) {
      covered->Cover(shape, view.viewpoint.ViewProjection() * draw.transform,
                     material.outlineWidth * kOutlineReach);
    }
    const std::vector<uint32_t>& indices = draw.mesh->Data().indices;
    // With the eye in model space, triangles can be chosen without transforming the vertices.
    const Vec3 eye = glm::inverse(draw.transform) * Vec4(view.viewpoint.position, 1);
    SetEnabled(GL_BLEND, draw.Blends());
    // A solid that is fading still hides its own outline hull.
    glDepthMask(!material.Blends());

    UseSurfaceShader(draw, view);
    // Triangles that face away are already left out, unless the material is double-sided and needs
    // them.
    glDisable(GL_CULL_FACE);
    DrawTriangles(material.doubleSided ? indices : TrianglesFacing(eye, shape, indices));
    if (material.outlineWidth <= 0 || material.Blends()) continue;

    // The inside of a swollen copy shows around the silhouette.
    UseOutlineShader(draw, view, eye);
    glEnable(GL_CULL_FACE);
    // A mirroring transform, such as a scale of -1 along one axis, reverses the winding on screen;
    // swapping the front face keeps the same side of the hull culled.
    const bool mirrored = glm::determinant(glm::mat3(draw.transform)) < 0;
    glFrontFace(mirrored ? GL_CW : GL_CCW);
    DrawTriangles(TrianglesNearSilhouette(eye, shape, indices));
  }
}

// The vertex array remembers the inputs set at a mesh's first draw, while position and normal are
// pointed anew each time, at the mesh's own buffer or the shared posed one. Posed vertices
// returned from here last only until the next draw with bones.
const std::vector<PosedVertex>& MeshPainter::BindGeometry(const MeshDraw& draw) {
  const MeshData& data = draw.mesh->Data();
  Copy* copy = meshes.Find(draw.mesh);
  if (!copy) {
    copy = &meshes.Add(draw.mesh);
    copy->rest = data.Posed({});
    glBindVertexArray(copy->layout);
    FillBuffer(GL_ARRAY_BUFFER, copy->vertices, data.vertices, GL_STATIC_DRAW);
    SetAttribute(kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(kColor, 4, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(kGlowAndOutline, 2, sizeof(Vertex), offsetof(Vertex, glow));
  }
  glBindVertexArray(copy->layout);
  if (draw.bones.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, copy->vertices);
    SetShapeAttributes<Vertex>();
    return copy->rest;
  }
  // Skinning here serves the surface and the outline at once, and needs no shader of its own.
  posed = data.Posed(draw.bones);
  FillBuffer(GL_ARRAY_BUFFER, posedBuffer, posed, GL_STREAM_DRAW);
  SetShapeAttributes<PosedVertex>();
  return posed;
}

void MeshPainter::DrawTriangles(const std::vector<uint32_t>& indices) {
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr);
  // The count runs on across draws: with three of 3000 triangles, the third flushes and the count
  // restarts at 0.
  unflushedTriangles += indices.size() / 3;
  if (unflushedTriangles < kTrianglesPerFlush) return;
  unflushedTriangles = 0;
  glFlush();
}

void MeshPainter::UseSurfaceShader(const MeshDraw& draw, const WorldView& view) {
  const Material& material = *draw.material;
  const bool toon = material.shading == Shading::Toon;
  Shader& shader = shaders.Use({material.mainTexture != nullptr, toon});
  SetPlacementAndHaze(shader, draw, view);
  shader.Set("uColor", Channels(material.color * draw.tint));
  // An outline may use this same program, whose uniforms persist, so the hull's width is put back
  // to 0.
  shader.Set("uHull", Vec4(0));
  const Vec3 light = toon && view.sky ? Vec3(Channels(view.sky->light)) : Vec3(1);
  // A flash with an alpha of 0.25 keeps 0.75 of the light and adds a quarter of the flash's colour
  // to three quarters of the emission.
  shader.Set("uKeep", Vec4(light * (1 - draw.flash.a), material.shading == Shading::Additive ? 0 : 1));
  shader.Set("uAdd", glm::mix(Channels(material.emission), Channels(draw.flash), draw.flash.a));
  if (toon) {
    shader.Set("uToWorld", draw.transform);
    // The inverse transpose keeps normals perpendicular to a surface that is scaled unevenly.
    shader.Set("uNormalToWorld", Mat4(glm::transpose(glm::inverse(glm::mat3(draw.transform)))));
    shader.Set("uEye", Vec4(view.viewpoint.position, 1));
    shader.Set("uToLight", Vec4(DirectionToLight(view.viewpoint), 0));
    shader.Set("uFinish", Vec4(material.rim, std::max(material.softness, kSmallestRamp), material.gloss, 0));
  }
}

void MeshPainter::UseOutlineShader(const MeshDraw& draw, const WorldView& view, Vec3 eye) {
  const Material& material = *draw.material;
  const bool tinted = material.outlineTinted;
  Shader& shader = shaders.Use({tinted && material.mainTexture, false});
  SetPlacementAndHaze(shader, draw, view);
  shader.Set("uColor", Channels(material.outlineColor * (tinted ? material.color : Color{}) * draw.tint));
  shader.Set("uHull", Vec4(material.outlineWidth, tinted ? 0 : 1, 0, 0));
  shader.Set("uHullEye", Vec4(eye, 1));
  // The flash is left out here, so an outline keeps its colour while the surface flashes.
  shader.Set("uKeep", Vec4(1));
  shader.Set("uAdd", Vec4(0));
}

}  // namespace wyldra
