#pragma once

#include <vector>

#include "platform/scene/System.h"
#include "platform/ui/InputField.h"
#include "platform/ui/system/TouchRouter.h"
#include "platform/ui/system/UiSnapshot.h"
#include "platform/ui/text/GlyphAtlas.h"

namespace wyldra {

struct DrawList;

/// Routes touches, the wheel and keys to the widgets, and draws them. A frame with no input and no drawing
/// never looks at them.
class UiSystem : public System {
 public:
  UiSystem();
  static UiSystem& Current();

  void Register(Canvas& canvas);
  /// Those in no other canvas, and every world canvas; oldest first, hidden ones too.
  std::vector<Canvas*> OutermostCanvases() const;
  UiSnapshot Snapshot(UiSnapshot::Purpose purpose = UiSnapshot::Purpose::Touching) const;

  bool IsTouchOnUi() const { return touchOnUi; }
  const Ref<InputField>& Focused() const { return focused; }
  /// Ends the edit of the field that had the focus.
  void SetFocus(Ref<InputField> field);

  void BeginFrame() override;

 private:
  void RouteTouch();
  void RouteWheel();
  void RouteKeys();
  void Draw(DrawList& list);

  std::vector<Ref<Canvas>> canvases;
  GlyphAtlas atlas;
  TouchRouter router;
  bool touchOnUi = false;
  Ref<InputField> focused;
  bool focusedWasInSight = false;
};

}  // namespace wyldra
