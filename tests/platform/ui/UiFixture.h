/*
 * Sets up a small scene for UI tests: some helpers build boxes, labels, buttons and a list under
 * one canvas, others play a finger on them. Touches go into the input system and a frame is run
 * after each, so that the UI has had its turn by the time a helper returns. Buttons made here
 * report to `clicks` in the order they were clicked, and the end of each test expects no runtime
 * faults.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/graphics/Graphics.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListLayout.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiInspector.h"

namespace wyldra {

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.min.x << "," << rect.min.y << " to " << rect.max.x << "," << rect.max.y;
}

/// An empty screen canvas and a finger.
class UiFixture : public testing::Test {
 protected:
  UiFixture() { canvas.Add<Canvas>(); }
  void TearDown() override { EXPECT_EQ(runtime.faults, 0); }

  /// `corner` is the bottom left one, from the parent's.
  static GameObject& Box(GameObject& parent, std::string name, Vec2 corner, Vec2 size) {
    GameObject& box = parent.AddChild(std::move(name));
    box.Add<RectTransform>().Place({0, 0}, corner, size);
    return box;
  }

  static Text& Label(GameObject& parent, std::string text) {
    auto& label = parent.AddChild("Label").Add<Text>();
    label.text = std::move(text);
    return label;
  }

  static Rect RectOf(GameObject& object) { return RectTransform::Of(object).ScreenRect(); }

  /// A click adds the button's name to `clicks`.
  Button& AddButton(GameObject& parent, const std::string& name, Vec2 corner, Vec2 size = {200, 200}) {
    auto& button = Box(parent, name, corner, size).Add<Button>();
    button.onClick.Add([this, name] { clicks.push_back(name); });
    return button;
  }

  /// Shows five 200-unit rows at a time, between y 500 and 1500. Row N is named "Row" and reads "Pet N".
  ScrollList& AddList(int rowCount) {
    auto& list = Box(canvas, "List", {0, 500}, {1000, 1000}).Add<ScrollList>();
    GameObject& content = list.Object().AddChild("Content");
    auto& layout = content.Add<ListLayout>();
    layout.fitContent = layout.stretchAcross = true;
    list.content = RectTransform::Of(content);
    for (int i = 0; i < rowCount; ++i) {
      GameObject& row = AddButton(content, "Pet " + std::to_string(i), {0, 0}).Object();
      // The exchange hands "Pet 3" to the label and leaves "Row" as the object's name. The click
      // handler holds its own copy of the first name, so a click on that row still records "Pet
      // 3".
      Label(row, std::exchange(row.name, "Row"));
    }
    return list;
  }

  void Frames(int count = 1) {
    while (count-- > 0) runtime.Frame(1 / 60.f);
  }
  void Down(Vec2 point) {
    input.TouchDown(point);
    Frames();
  }
  void Up(Vec2 point) {
    input.TouchUp(point);
    Frames();
  }
  void Tap(Vec2 point) {
    Down(point);
    Up(point);
  }
  void Tap(std::string_view nameOrText, int index = 0) {
    const UiInspector::Aim aim = UiInspector::AimAt(nameOrText, index);
    // A failed assertion returns from this helper alone, so the calling test goes on without the
    // tap.
    ASSERT_TRUE(aim.point) << nameOrText << " is " << aim.failure;
    Tap(*aim.point);
  }
  /// Takes ten frames, and rests for `restFrames` before lifting.
  void Drag(Vec2 from, Vec2 to, int restFrames) {
    Down(from);
    for (int step = 1; step <= 10; ++step) {
      // Ten equal steps: from y 500 to 1500, the third is at 800 and the tenth lands on `to`.
      input.TouchMove(glm::mix(from, to, step / 10.f));
      Frames();
    }
    Frames(restFrames);
    Up(to);
  }

  DrawList Drawn() { return runtime.Get<Graphics>().Collect(); }

  // Has to stay above `input`, which is initialised from it: members are built in the order they
  // are declared.
  Runtime runtime;
  InputSystem& input = runtime.Get<InputSystem>();
  GameObject& canvas = GameObject::Create("Canvas");
  std::vector<std::string> clicks;
};

}  // namespace wyldra
