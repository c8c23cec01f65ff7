/*
 * Reports what a player could read or tap, working from a UiSnapshot of the placed widgets.
 * FindPoint probes an area for a point that no panel covers, or that a touch would bring to the
 * wanted control. AimAt scrolls lists to a candidate, has TryToReach judge it on a fresh snapshot,
 * and puts the offsets back unless it returns that candidate. Audit measures the texts and
 * controls found this way against the limits below. Several helpers return pointers into the
 * snapshot, which must outlive their results.
 */
#include "platform/ui/UiInspector.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/graphics/Camera.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/system/UiSystem.h"
#include "platform/ui/text/TextLayout.h"

namespace wyldra::UiInspector {
namespace {

// In canvas units, before any scale, so that a popup on its way in raises no alarm.
constexpr float kSmallestText = 32;
constexpr float kSmallestControl = 120;
constexpr float kTolerance = 0.5f;

// In rising order of how near the player comes to tapping it.
enum class Reach { NotFound, Hidden, OffScreen, Covered, Disabled, Reachable };
// Indexed by the value of Reach, so the two lists must keep the same order and length.
constexpr const char* kFailures[] = {"not found", "hidden", "off screen", "covered", "disabled", ""};

struct Attempt {
  Reach reach = Reach::NotFound;
  std::optional<Vec2> point;
};

// Tries a grid of points over the area, the centre first.
template <class Test>
std::optional<Vec2> FindPoint(Rect area, Test test) {
  if (area.IsEmpty()) return {};
  constexpr float kFractions[] = {0.5f, 0.3f, 0.7f, 0.08f, 0.92f};
  // Goes row by row: from (0, 0) to (100, 100) the points start (50, 50), (30, 50), (70, 50). An
  // area where none of the 25 passes counts as having no point.
  for (const float y : kFractions) {
    for (const float x : kFractions) {
      const Vec2 point = area.min + area.Size() * Vec2(x, y);
      if (test(point)) return point;
    }
  }
  return {};
}

// With `withOutline`, the outline that is drawn around the letters counts too.
Rect InkBounds(const Text& text, const PlacedWidget& placed, bool withOutline = false) {
  const Vec2 room = placed.placement.size;
  const TextLayout& layout = text.LayoutIn(room);
  const Vec2 size = layout.Size();
  const Vec2 corner = (room - size) * AlignmentFraction(text.alignment);
  // The outline shrinks with the letters: width 4 on a 40 px font laid out at 30 px comes to 3.
  const float outline = withOutline ? text.outlineWidth * layout.fontSize / text.fontSize : 0;
  return placed.placement.ToCanvas(Rect{corner - outline, corner + size + outline});
}

// Empty for a text that the camera does not see.
Rect SeenFromCamera(Rect bounds, const Canvas& canvas) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  // Opposite corners may swap sides when the canvas is turned, hence the min and max below. One
  // corner behind the camera is enough to drop the text.
  const Vec3 a = camera->WorldToScreen(canvas.Object().TransformPoint(Vec3(bounds.min, 0)));
  const Vec3 b = camera->WorldToScreen(canvas.Object().TransformPoint(Vec3(bounds.max, 0)));
  return a.z > 0 && b.z > 0 ? Rect{glm::min(a, b), glm::max(a, b)} : Rect{};
}

bool HidesText(const PlacedWidget& placed) {
  const auto* image = dynamic_cast<const Image*>(placed.widget);
  return image && (image->blocksTouches || image->opaque) && image->color.a > 0;
}

struct SeenText {
  const Text* text;
  Vec2 room;
  // Points into the snapshot, so it is good only as long as that lives.
  const PlacedWidget* placed;
};

std::vector<SeenText> SeenTexts(const UiSnapshot& snapshot) {
  std::vector<SeenText> seen;
  std::vector<const PlacedWidget*> panelsInFront;
  const auto uncovered = [&](Vec2 point) {
    return std::ranges::none_of(panelsInFront,
                                [point](const PlacedWidget* panel) { return panel->Covers(point); });
  };
  // Each list is walked from front to back, so `panelsInFront` holds the panels drawn after the
  // text in hand. The screen's list goes first because its panels also cover texts in the world.
  for (const auto* widgets : {&snapshot.onScreen, &snapshot.inWorld}) {
    for (auto placed = widgets->rbegin(); placed != widgets->rend(); ++placed) {
      if (!placed->worldCanvas && HidesText(*placed)) panelsInFront.push_back(&*placed);
      const auto* text = dynamic_cast<const Text*>(placed->widget);
      if (!text || !text->IsShown()) continue;
      Rect bounds = InkBounds(*text, *placed);
      if (placed->worldCanvas) bounds = SeenFromCamera(bounds, *placed->worldCanvas);
      if (FindPoint(bounds.Intersection(placed->clip), uncovered))
        seen.push_back({text, placed->placement.size, &*placed});
    }
  }
  std::ranges::reverse(seen);
  return seen;
}

// Null for a scroll list or a progress bar, which nobody taps.
Control* AsTappable(Widget* widget) {
  auto* control = dynamic_cast<Control*>(widget);
  return control && control->CatchesTouches() && !dynamic_cast<ScrollList*>(control) ? control : nullptr;
}

// The texts that show on a control, leaving out those of the controls inside it.
void CollectTexts(const GameObject& object, std::vector<std::string>& texts) {
  if (const Ref<Text> text = object.Get<Text>(); text && text->IsEnabled() && text->IsShown()) {
    texts.push_back(text->VisibleText());
  }
  for (const GameObject* child : object.Children()) {
    const bool isShown = child->IsActive() && !child->IsDoomed() && child->localScale.x != 0;
    // A tappable child is skipped with its whole subtree. Only children are checked, which lets
    // the walk start at a tappable control.
    if (isShown && !AsTappable(child->Get<Control>().Get())) CollectTexts(*child, texts);
  }
}

std::vector<std::string> TextsOf(const Control& control) {
  std::vector<std::string> texts;
  CollectTexts(control.Object(), texts);
  return texts;
}

std::optional<Vec2> PointOn(const PlacedWidget& placed, const UiSnapshot& snapshot) {
  // Hit answers with the front widget, or the control on its object, so a point counts only where
  // a tap would go to this very control.
  return FindPoint(placed.VisibleBounds(), [&](Vec2 point) { return snapshot.Hit(point) == placed.widget; });
}

std::vector<const PlacedWidget*> Reachable(const UiSnapshot& snapshot) {
  std::vector<const PlacedWidget*> reachable;
  for (const PlacedWidget& placed : snapshot.onScreen) {
    const Control* control = AsTappable(placed.widget);
    if (control && control->IsUsable() && PointOn(placed, snapshot)) reachable.push_back(&placed);
  }
  return reachable;
}

void CollectMatches(const GameObject& object, std::string_view what, std::vector<Control*>& matches) {
  // Inactive objects are kept, unlike doomed ones, so that AimAt can report a match as hidden.
  if (object.IsDoomed()) return;
  if (Control* control = AsTappable(object.Get<Control>().Get())) {
    // A snapshot does not arrange controls that are inactive or far out of view, so it is done
    // here before their texts are read.
    ArrangeWidgets(object);
    if (object.name == what || std::ranges::count(TextsOf(*control), what) > 0) matches.push_back(control);
  }
  for (const GameObject* child : object.Children()) CollectMatches(*child, what, matches);
}

Attempt TryToReach(const Control& control) {
  if (!control.Object().IsActiveInHierarchy()) return {Reach::Hidden};
  const UiSnapshot snapshot = UiSystem::Current().Snapshot();
  const auto placed = std::ranges::find(snapshot.onScreen, &control, &PlacedWidget::widget);
  if (placed == snapshot.onScreen.end()) {
    // Missing from the snapshot, the control is placed from its fields to tell why. A box with
    // area that shares nothing with the screen is off screen; one clipped away within the screen,
    // or without area, is hidden.
    const Rect bounds = Placement::Arranged(control.Object()).Bounds();
    return {!bounds.IsEmpty() && bounds.Intersection(kWholeScreen).IsEmpty() ? Reach::OffScreen
                                                                             : Reach::Hidden};
  }
  const std::optional<Vec2> point = PointOn(*placed, snapshot);
  // Tested before usability, so a disabled control behind a popup reports as covered.
  if (!point) return {Reach::Covered};
  return control.IsUsable() ? Attempt{Reach::Reachable, point} : Attempt{Reach::Disabled};
}

std::string PathOf(const GameObject& object) {
  return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

std::string Whole(float value) { return std::to_string(std::lround(value)); }

// Whether the text still holds a variable of a localized string, "{name}" or "{group.name}", unfilled.
bool ShowsTemplate(std::string_view text) {
  const auto isNameCharacter = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
  };
  // In "{a {b}" the first name is "a {b", which fails on its space, and the search goes on from
  // the second brace to find "b". "{0}" does not count, as a name must start with a letter.
  for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    if (close == text.npos) return false;
    const std::string_view name = text.substr(open + 1, close - open - 1);
    if (!name.empty() && std::isalpha(static_cast<unsigned char>(name.front())) &&
        std::ranges::all_of(name, isNameCharacter))
      return true;
  }
  return false;
}

// Gives the first fault that applies, or an empty string. The order matters: cut or shrunken text
// can fit its rectangle, so the size is compared last.
std::string FaultOf(const SeenText& seen) {
  if (ShowsTemplate(seen.text->VisibleText())) return "shows a variable unfilled";
  // A field that is being edited scrolls its line; otherwise its text is set as a label's is.
  if (seen.text->editor && seen.text->editor->IsEditing())
    return seen.text->fontSize < kSmallestText ? "is under 32 px" : "";
  const TextLayout& layout = seen.text->LayoutIn(seen.room);
  if (layout.cut) return "is cut";
  if (layout.fontSize < kSmallestText) return "is only " + Whole(layout.fontSize) + " px";
  const Vec2 excess = layout.Size() - seen.room;
  return std::max(excess.x, excess.y) > kTolerance ? "spills out of its rectangle" : "";
}

// The control that a text names: the nearest one at or above its object, unless a scroll list comes first.
const Control* ControlNamedBy(const Text& text) {
  for (const GameObject* object = &text.Object(); object; object = object->Parent()) {
    if (const Ref<Control> control = object->Get<Control>()) {
      // A label in a list's row may name a control within that row, but never the list.
      if (dynamic_cast<const ScrollList*>(control.Get())) return nullptr;
      if (control->CatchesTouches()) return control.Get();
    }
  }
  return nullptr;
}

// A label is no wider or taller than the control that it names, and stays on it. A text whose box lies wholly
// off the control only follows it about, as a hint pointing at it does, and names nothing.
std::string OverhangOf(const PlacedWidget& placedText, const UiSnapshot& snapshot) {
  const auto& text = static_cast<const Text&>(*placedText.widget);
  if (placedText.worldCanvas || (text.editor && text.editor->IsFocused())) return "";
  const Control* control = ControlNamedBy(text);
  if (!control) return "";
  const auto placed = std::ranges::find(snapshot.onScreen, control, &PlacedWidget::widget);
  if (placed == snapshot.onScreen.end() || placed->placement.IsCollapsed()) return "";
  const Vec2 room = placed->placement.size;
  const Rect ownBox = placed->placement.ToLocal(placedText.placement.Bounds());
  if (ownBox.Intersection(Rect{{0, 0}, room}).IsEmpty()) return "";
  // Measured in the control's units, so its scale cancels out: on a button 200 wide drawn at half
  // scale, ink 90 wide on the canvas counts as 180 and fits.
  const Rect ink = placed->placement.ToLocal(InkBounds(text, placedText, true));
  const Vec2 size = ink.Size();
  const std::string name = control->Object().name;
  if (size.x > room.x + kTolerance)
    return "is " + Whole(size.x) + " px wide, wider than " + name + " (" + Whole(room.x) + " px)";
  if (size.y > room.y + kTolerance)
    return "is " + Whole(size.y) + " px high, taller than " + name + " (" + Whole(room.y) + " px)";
  // Reached only by text small enough to fit. In a room 200 wide, ink from 150 to 230 is 80 wide
  // but ends past 200.5, so it sticks out.
  const bool isOutside = ink.min.x < -kTolerance || ink.min.y < -kTolerance ||
                         ink.max.x > room.x + kTolerance || ink.max.y > room.y + kTolerance;
  return isOutside ? "sticks out of " + name : "";
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const SeenText& seen : SeenTexts(UiSystem::Current().Snapshot()))
    texts.push_back(seen.text->VisibleText());
  return texts;
}

std::vector<ControlInfo> ReachableControls() {
  const UiSnapshot snapshot = UiSystem::Current().Snapshot();
  std::vector<ControlInfo> controls;
  for (const PlacedWidget* placed : Reachable(snapshot)) {
    const std::vector<std::string> texts = TextsOf(static_cast<Control&>(*placed->widget));
    controls.push_back({placed->widget->Object().name, texts.empty() ? "" : texts.front()});
  }
  return controls;
}

Aim AimAt(std::string_view nameOrText, int index) {
  std::vector<Control*> matches;
  for (const Canvas* canvas : UiSystem::Current().OutermostCanvases()) {
    // Canvases in the world are left out: TryToReach looks only through the on-screen list.
    if (canvas->space == Canvas::Space::Screen) CollectMatches(canvas->Object(), nameOrText, matches);
  }

  Reach nearestMiss = Reach::NotFound;
  for (Control* control : matches) {
    // Offsets are noted before scrolling, so a candidate that is not returned gets its lists put
    // back.
    std::vector<std::pair<Ref<ScrollList>, float>> scrolledFrom;
    for (const Ref<ScrollList>& list : ScrollListsAround(control->Object())) {
      scrolledFrom.emplace_back(list, list->offset);
      list->ScrollTo(control->Object());
    }
    const Attempt attempt = TryToReach(*control);
    // Only a reachable or disabled control uses up the index. With index 1 and matches hidden,
    // reachable, disabled, the hidden one is passed over, the reachable one lowers the index to 0,
    // and the disabled one is returned without a point.
    if (attempt.reach < Reach::Disabled) {
      nearestMiss = std::max(nearestMiss, attempt.reach);
    } else if (index-- == 0) {
      return {attempt.point, kFailures[static_cast<int>(attempt.reach)]};
    }
    for (const auto& [list, offset] : scrolledFrom) list->offset = offset;
  }
  // An index past the last countable match also ends here, as "not found" if there was no miss,
  // else with the nearest miss.
  return {std::nullopt, kFailures[static_cast<int>(nearestMiss)]};
}

std::vector<std::string> Audit() {
  const UiSnapshot snapshot = UiSystem::Current().Snapshot();
  std::vector<std::string> findings;
  for (const SeenText& seen : SeenTexts(snapshot)) {
    const std::string prefix = PathOf(seen.text->Object()) + ": \"" + seen.text->VisibleText() + "\" ";
    if (const std::string fault = FaultOf(seen); !fault.empty()) findings.push_back(prefix + fault);
    if (const std::string fault = OverhangOf(*seen.placed, snapshot); !fault.empty())
      findings.push_back(prefix + fault);
  }
  for (const PlacedWidget* placed : Reachable(snapshot)) {
    const Vec2 size = placed->placement.size;
    // The shorter side decides: 300x110 is reported, while a side of 119.5 still passes.
    if (std::min(size.x, size.y) < kSmallestControl - kTolerance) {
      findings.push_back(PathOf(placed->widget->Object()) + " is only " + Whole(size.x) + "x" +
                         Whole(size.y) + " px");
    }
  }
  return findings;
}

}  // namespace wyldra::UiInspector
