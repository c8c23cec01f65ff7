#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace wyldra {

// A value that is made on first use and then kept. Main thread only.
template <typename T>
class Lazy {
 public:
  explicit Lazy(std::function<T()> make) : make(std::move(make)) {}

  const T& Get() const {
    if (!value) value = std::exchange(make, nullptr)();
    return *value;
  }

 private:
  mutable std::function<T()> make;
  mutable std::optional<T> value;
};

}  // namespace wyldra
