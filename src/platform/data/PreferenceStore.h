#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace wyldra {

/// The service behind Preferences. The file is replaced whole by a thread of its own, so saving never stalls
/// a frame and a kill leaves the old or the new store. Destruction saves, and waits for the disk.
class PreferenceStore {
 public:
  using Values = std::map<std::string, std::variant<int, float, std::string>>;

  /// A store in memory only.
  PreferenceStore();
  /// Loads the file if there is one. A damaged file is renamed, and the store starts empty.
  explicit PreferenceStore(const std::filesystem::path& file);
  ~PreferenceStore();

  void Save();

  Values values;

 private:
  class Writer;
  Values saved;
  std::unique_ptr<Writer> writer;
};

}  // namespace wyldra
