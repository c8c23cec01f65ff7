#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/ui/Alignment.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widget.h"

namespace wyldra {

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  static constexpr Padding All(float width) { return {width, width, width, width}; }
  bool operator==(const Padding&) const = default;
};

enum class Axis { Horizontal, Vertical };

/// Which member of a Vec2 runs along the axis.
inline int AxisIndex(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

/// Base of the widgets that place their object's active children, taking over their anchors and positions.
/// Children are placed again only when something has changed.
class Layout : public Widget {
 public:
  Padding padding;
  Alignment alignment = Alignment::Top;
  /// Sizes the object to its children along the direction in which they run on, as a scroll list's content
  /// needs. Its anchors must not stretch in that direction.
  bool fitContent = false;

  void Arrange() final;
  /// The children that may show within `window`, in the object's units from its bottom left corner.
  std::span<const Ref<RectTransform>> ChildrenWithin(Rect window);

 protected:
  /// Everything but the children that their places depend on.
  using Settings = std::array<float, 7>;

  virtual Settings CurrentSettings() const = 0;
  virtual Axis RunAxis() const = 0;
  /// Sizes the children for `room` and returns each one's top left corner in the block they form, y down.
  virtual std::vector<Vec2> Measure(std::span<const Ref<RectTransform>> children, Vec2 room) = 0;

 private:
  struct Inputs {
    Settings settings{};
    Padding padding;
    Alignment alignment{};
    bool fitContent = false;
    Vec2 size{-1, -1};
    std::uint64_t childrenRevision = 0;

    bool operator==(const Inputs&) const = default;
  };

  Inputs CurrentInputs();
  bool ShownChildResized();
  void PlaceChildren();

  Inputs placedWith;
  std::vector<Ref<RectTransform>> children;
  // How far along the run each child starts, and the size that it had when placed.
  std::vector<float> starts;
  std::vector<Vec2> sizes;
  float longest = 0;
  std::size_t firstShown = 0;
  std::size_t endShown = 0;
};

}  // namespace wyldra
