/*
 * Forwards static calls to the PreferenceStore of the current Runtime, whose map holds changes in
 * memory until Save passes them on.
 */
#include "platform/data/Preferences.h"

#include "platform/data/PreferenceStore.h"
#include "platform/scene/Runtime.h"

namespace wyldra {

namespace {

PreferenceStore& Store() { return Runtime::Current().Get<PreferenceStore>(); }

template <class T>
T Get(const std::string& key, const T& fallback) {
  const auto found = Store().values.find(key);
  // Nothing is converted between types: after SetInt stores 3, GetFloat on that key gives its
  // fallback.
  const T* value = found == Store().values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

bool Preferences::HasKey(const std::string& key) { return Store().values.contains(key); }
int Preferences::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  return Get(key, fallback);
}
// Assigning replaces the old value together with its type, so a key has one type at a time.
void Preferences::SetInt(const std::string& key, int value) { Store().values[key] = value; }
void Preferences::SetFloat(const std::string& key, float value) { Store().values[key] = value; }
void Preferences::SetString(const std::string& key, const std::string& value) { Store().values[key] = value; }
void Preferences::DeleteKey(const std::string& key) { Store().values.erase(key); }
void Preferences::Save() { Store().Save(); }

}  // namespace wyldra
