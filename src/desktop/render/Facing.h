#pragma once

#include <span>
#include <vector>

#include "platform/graphics/Mesh.h"

namespace wyldra {

// The indices of the triangles that can show from `eye`, in model space. Without a GPU every triangle handed
// to GL is paid for on the main thread, even one that it then discards.
std::vector<uint32_t> TrianglesFacing(Vec3 eye, std::span<const PosedVertex> vertices,
                                      std::span<const uint32_t> indices);

// Likewise for an outline hull, of which only a band around the silhouette shows. GL drops its near side.
std::vector<uint32_t> TrianglesNearSilhouette(Vec3 eye, std::span<const PosedVertex> vertices,
                                              std::span<const uint32_t> indices);

}  // namespace wyldra
