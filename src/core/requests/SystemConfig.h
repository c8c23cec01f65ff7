#pragma once

#include <string>

#include "platform/data/Settings.h"

namespace wyldra {

struct SystemConfig {
  /// The request-signing key. Never logged, shown or sent.
  static const std::string& SecretKey() { return Settings::Current().signingKey; }
};

}  // namespace wyldra
