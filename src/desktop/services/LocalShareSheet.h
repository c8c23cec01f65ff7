#pragma once

#include "platform/scene/GameObject.h"
#include "platform/services/ShareSheet.h"

namespace wyldra::desktop {

/// Stands in for the share sheet: a preview and a list of applications. Nothing is sent anywhere.
class LocalShareSheet : public ShareSheet {
 public:
  void Open(const Content& content, Completion done) override;

 private:
  Ref<GameObject> overlay;
};

}  // namespace wyldra::desktop
