/*
 * Builds a centred picture and text beside a list's rows, shown while no row is active.
 */
#include "scenes/kit/EmptyNote.h"

#include "scenes/kit/Pieces.h"
#include "scenes/kit/ShowWhile.h"

namespace wyldra::kit {

GameObject& EmptyNote(GameObject& rows, const std::string& icon, const std::string& key) {
  // A sibling of `rows`, not a child, or the note would itself count as a row. Having no rows at
  // all also shows it.
  GameObject& holder = Group(*rows.Parent(), "EmptyNote");
  GameObject& note = Column(holder, At(Alignment::Center, {760, 380}, {0, 100}));
  Icon(note, icon, High(220));
  Caption(note, key, High(140), kBody.Sized(46));
  ShowWhile(note,
            [&rows] { return std::ranges::none_of(rows.Children(), &GameObject::IsActiveInHierarchy); });
  return holder;
}

}  // namespace wyldra::kit
