#pragma once

#include <string>

namespace wyldra {

/// The persistent key-value store. A key that is absent or holds another type reads as the fallback.
class Preferences {
 public:
  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  /// The key reads as absent again.
  static void DeleteKey(const std::string& key);
  /// Hands the store to the disk without waiting for it.
  static void Save();
};

}  // namespace wyldra
