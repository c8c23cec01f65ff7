#pragma once

#include <utility>

#include "platform/ui/InputField.h"

// A field that is read-only but between its edit button and the commit.
namespace wyldra {

inline void BeginEdit(InputField& field) {
  field.readOnly = false;
  field.Focus();
}

/// Locks the field again. False when it was locked already, so that there is nothing to send.
inline bool CommitEdit(InputField& field) { return !std::exchange(field.readOnly, true); }

}  // namespace wyldra
