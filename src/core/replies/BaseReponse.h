#pragma once

#include <string>

#include "platform/data/JsonMembers.h"

namespace wyldra {

/// The envelope of every reply. A reply may be neither OK nor an error.
struct BaseReponse {
  bool IsOk() const { return code == "OK"; }
  bool IsError() const { return code == "ERROR"; }

  std::string code;
  std::string text;
  std::string msg;
  std::string desc;  ///< The server's reason for a refusal.

  JSON_MEMBERS(code, text, msg, desc)
};

/// The envelope with an endpoint's payload, which is empty when the reply has none.
template <class Data>
struct Reply : BaseReponse {
  Data data;

  JSON_MEMBERS(code, text, msg, desc, data)
};

}  // namespace wyldra
