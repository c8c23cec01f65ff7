#pragma once

#include "core/player/PetStorageRepository.h"
#include "platform/ui/Text.h"
#include "support/CollectionSteps.h"
#include "support/HubSteps.h"
#include "support/Journey.h"

namespace wyldra::test {

/// A guest in the hub, who owns a Dog, an Elephant, a Raccoon and a Dragon.
class CollectionFixture : public Journey {
 protected:
  CollectionFixture() {
    StartWithPets(*this, 4);
    SignInAsGuest(player);
  }

  static std::vector<PetUsers>& Owned() { return PetStorageRepository::Instance->response.data; }

  /// The components of that type on the shown children of `parent`.
  template <class Row>
  static std::vector<Ref<Row>> RowsIn(const GameObject& parent) {
    std::vector<Ref<Row>> rows;
    for (const GameObject* child : parent.Children()) {
      if (child->IsActiveInHierarchy()) rows.push_back(child->Get<Row>());
    }
    return rows;
  }

  void ExpectMessage(std::string_view text) {
    EXPECT_TRUE(player.Sees(text)) << player.Describe();
    player.Tap("ClosePopUp");
    player.Wait(0.5f);
  }
};

}  // namespace wyldra::test
