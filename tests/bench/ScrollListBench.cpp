#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/graphics/Graphics.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListLayout.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"

namespace wyldra {
namespace {

// A frame and its draw list, for a scrolling list with twelve rows in view. The time should not grow with
// the number of rows.
void ScrollListFrame(benchmark::State& state) {
  Runtime runtime;
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.Add<Canvas>();
  GameObject& content = canvas.AddChild("Content");
  auto& layout = content.Add<ListLayout>();
  layout.fitContent = layout.stretchAcross = true;
  auto& list = canvas.Add<ScrollList>();
  list.content = RectTransform::Of(content);
  for (int i = 0; i < state.range(0); ++i) {
    GameObject& row = content.AddChild("Row");
    row.Add<RectTransform>().size.y = 160;
    row.Add<Image>();
    row.Add<Button>();
    row.AddChild("Name").Add<Text>().text = "Wild Boar " + std::to_string(1000 + i);
  }
  list.Arrange();

  for (auto _ : state) {
    list.offset = std::fmod(list.offset + 37, list.MaxOffset());
    runtime.Frame(1 / 60.f);
    benchmark::DoNotOptimize(runtime.Get<Graphics>().Collect());
  }
}
BENCHMARK(ScrollListFrame)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wyldra
