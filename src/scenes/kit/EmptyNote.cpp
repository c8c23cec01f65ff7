#include "scenes/kit/EmptyNote.h"

#include "scenes/kit/Pieces.h"

namespace wyldra::kit {
namespace {

class ShowWhileEmpty : public Widget {
 public:
  Ref<GameObject> rows, note;

  void Arrange() override {
    note->SetActive(std::ranges::none_of(rows->Children(), &GameObject::IsActiveInHierarchy));
  }
};

}  // namespace

GameObject& EmptyNote(GameObject& rows, const std::string& icon, const std::string& key) {
  ShowWhileEmpty& keeper = Group(*rows.Parent(), "EmptyNote").Add<ShowWhileEmpty>();
  keeper.rows = rows;
  keeper.note = Column(keeper.Object(), At(Alignment::Center, {760, 380}, {0, 100}));
  Icon(keeper.note, icon, High(220));
  Caption(keeper.note, key, High(140), kBody.Sized(46));
  return keeper.Object();
}

}  // namespace wyldra::kit
