#pragma once

#include <span>

#include "platform/scene/GameObject.h"

namespace wyldra {

/// Shows the marker of the selected tab and hides the others. DestroyChildren then clears the tab's rows.
inline void ShowTabMarker(std::span<const Ref<GameObject>> markers, int selected) {
  for (int tab = 0; tab < std::ssize(markers); ++tab) markers[tab]->SetActive(tab == selected);
}

}  // namespace wyldra
