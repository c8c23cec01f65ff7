/*
 * Keeps preferences in a map and saves them as JSON from a background thread. The constructor
 * loads the file or sets it aside. Save compares the map with the last snapshot handed over and
 * submits a copy to Writer, whose thread turns it into text and replaces the file. The threads
 * meet at the pending snapshot, which Writer's mutex guards.
 */
#include "platform/data/PreferenceStore.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/Log.h"
#include "platform/data/Json.h"
#include "platform/device/Files.h"

namespace wyldra {

namespace {

using Values = PreferenceStore::Values;

/// The file has one object for each type, in the order of the variant.
constexpr const char* kSections[] = {"integers", "reals", "texts"};

template <std::size_t kType>
bool ReadSection(const JsonValue& document, Values& values) {
  const JsonValue* section = document.Member(kSections[kType]);
  const auto* members = section ? section->As<JsonValue::Object>() : nullptr;
  if (!members) return false;
  // The section decides the variant's type, so a whole number under "reals" is still held as a
  // float.
  for (const auto& [key, member] : *members) json::ReadValue(member, values[key].template emplace<kType>());
  return true;
}

std::optional<Values> Load(const std::filesystem::path& file) {
  const auto document = JsonValue::Parse(ReadFile(file).value_or(""));
  Values values;
  // All three sections must be there, even if empty, which is why Serialise writes empty ones too.
  // A file that cannot be read counts as an empty text and so fails here.
  const bool whole = document && ReadSection<0>(*document, values) && ReadSection<1>(*document, values) &&
                     ReadSection<2>(*document, values);
  return whole ? std::optional(values) : std::nullopt;
}

std::string Serialise(const Values& values) {
  JsonValue::Object sections;
  for (const char* name : kSections) sections.emplace_back(name, JsonValue{JsonValue::Object()});
  for (const auto& entry : values) {
    // The variant's index is also the section's: a float has index 1 and goes to "reals".
    auto& section = std::get<JsonValue::Object>(sections[entry.second.index()].second.value);
    std::visit([&](const auto& value) { json::WriteMember(section, entry.first, value); }, entry.second);
  }
  return JsonValue{std::move(sections)}.Write() + "\n";
}

void SetAside(const std::filesystem::path& file) {
  std::error_code error;
  std::string aside = file.string() + ".damaged";
  // Renaming onto an earlier damaged file would replace it, so this looks for a free name:
  // .damaged, then .damaged2, .damaged3.
  for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
    aside = file.string() + ".damaged" + std::to_string(copy);
  }
  std::filesystem::rename(file, aside, error);
  Log::Error("The preferences are damaged; " + (error ? error.message() : "set aside as " + aside));
}

}  // namespace

/// Writes the latest snapshot it was given; those that a newer one overtakes are skipped.
class PreferenceStore::Writer {
 public:
  explicit Writer(std::filesystem::path file)
      : file(std::move(file)), thread([this](const std::stop_token& stop) { Run(stop); }) {}

  void Submit(Values snapshot) {
    const std::lock_guard lock(mutex);
    pending = std::move(snapshot);
    wake.notify_one();
  }

 private:
  std::optional<Values> Next(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // A stop also ends the wait, but a snapshot still pending is returned and written; the next
    // call then finds none, which ends Run.
    wake.wait(lock, stop, [this] { return pending.has_value(); });
    return std::exchange(pending, std::nullopt);
  }

  void Run(const std::stop_token& stop) {
    while (const std::optional<Values> snapshot = Next(stop)) {
      if (!WriteFile(file, Serialise(*snapshot))) Log::Error("Cannot save " + file.string());
    }
  }

  std::filesystem::path file;
  std::mutex mutex;
  std::condition_variable_any wake;
  std::optional<Values> pending;
  // Declared last, so that it starts after the members it uses exist and is stopped and joined
  // before they are destroyed.
  std::jthread thread;
};

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : writer(std::make_unique<Writer>(file)) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return;
  if (std::optional<Values> loaded = Load(file)) {
    // Both maps start equal, so Save does nothing until a value changes.
    values = saved = std::move(*loaded);
  } else {
    SetAside(file);
  }
}

PreferenceStore::~PreferenceStore() { Save(); }

void PreferenceStore::Save() {
  if (!writer || values == saved) return;
  saved = values;
  writer->Submit(values);
}

}  // namespace wyldra
