#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace wyldra {

enum class ShareResult { Unknown, Shared, NotShared };

/// The phone's screen for handing a picture to another application. The game runs on beneath it.
class ShareSheet {
 public:
  struct Content {
    std::filesystem::path file;
    std::string subject;
    std::string text;
    std::string link;
  };
  /// `target` identifies the application that the player picked; it is empty when none was.
  using Completion = std::function<void(ShareResult result, const std::string& target)>;

  /// An absent reference in a run without one.
  static ShareSheet& Current();

  virtual ~ShareSheet() = default;
  /// Calls `done` on the main thread when the player has finished, which may be in a later scene.
  virtual void Open(const Content& content, Completion done) = 0;
};

}  // namespace wyldra
