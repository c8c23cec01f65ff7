#pragma once

#include <string>

namespace wyldra {

/// The system browser, behind Device::OpenUrl.
class Browser {
 public:
  virtual ~Browser() = default;

  /// Gets http and https addresses only.
  virtual void Open(const std::string& url) = 0;
};

}  // namespace wyldra
