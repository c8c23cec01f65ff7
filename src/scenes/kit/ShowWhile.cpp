/*
 * Adds a watcher to the object's parent, which sets the object active or inactive from the
 * condition each time it is arranged.
 */
#include "scenes/kit/ShowWhile.h"

#include "platform/ui/Widget.h"

namespace wyldra::kit {

namespace {

class Watcher : public Widget {
 public:
  Watcher(GameObject& shown, std::function<bool()> condition)
      : shown(shown), condition(std::move(condition)) {}

  void Arrange() override { shown->SetActive(condition()); }

 private:
  Ref<GameObject> shown;
  std::function<bool()> condition;
};

}  // namespace

GameObject& ShowWhile(GameObject& object, std::function<bool()> condition) {
  // The object must already have a parent when this is called.
  object.Parent()->Add<Watcher>(object, std::move(condition));
  return object;
}

}  // namespace wyldra::kit
