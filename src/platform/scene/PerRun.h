#pragma once

#include <functional>
#include <optional>

namespace wyldra {

void AtEndOfRun(std::function<void()> action);

/// A static that survives scene loads but not the run: it is made on first use and made anew when a test
/// restarts the game inside one process.
template <class T>
class PerRun {
 public:
  T& operator*() {
    if (!value) {
      value.emplace();
      AtEndOfRun([this] { value.reset(); });
    }
    return *value;
  }
  T* operator->() { return &**this; }

 private:
  std::optional<T> value;
};

}  // namespace wyldra
