/*
 * Maps shared resources to copies through weak pointers, so an entry outlives its resource until
 * DropUnused removes it.
 */
#pragma once

#include <map>
#include <memory>
#include <ranges>

namespace wyldra {

// The renderer's copies of shared resources. It keeps no resource alive.
template <typename Resource, typename Copy>
class ResourceCache {
 public:
  Copy* Find(const std::shared_ptr<const Resource>& resource) {
    const auto found = copies.find(resource);
    return found == copies.end() ? nullptr : &found->second;
  }
  // Returns the copy already there, if any, or else a new default one.
  Copy& Add(const std::shared_ptr<const Resource>& resource) { return copies[resource]; }

  auto All() const { return std::views::values(copies); }

  void DropIf(const auto& isUnwanted) {
    std::erase_if(copies, [&](const auto& entry) { return isUnwanted(entry.second); });
  }
  void DropUnused() {
    std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
  }

 private:
  // Ordering by owner keeps an entry's place fixed after its resource expires.
  std::map<std::weak_ptr<const Resource>, Copy, std::owner_less<>> copies;
};

}  // namespace wyldra
