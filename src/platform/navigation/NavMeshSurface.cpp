/*
 * Builds the mesh from the fields at the first call and returns that same one afterwards.
 */
#include "platform/navigation/NavMeshSurface.h"

#include "platform/navigation/WalkableMesh.h"

namespace wyldra {

const WalkableMesh& NavMeshSurface::Mesh() {
  if (!mesh) mesh = std::make_shared<WalkableMesh>(*this);
  return *mesh;
}

}  // namespace wyldra
