#pragma once

/// Lists, inside a record, the fields (inherited ones too) that Json.h reads and writes under their own
/// names.
#define JSON_MEMBERS(...)                  \
  template <class Visitor>                 \
  void VisitMembers(Visitor visit) {       \
    visit(#__VA_ARGS__, __VA_ARGS__);      \
  }                                        \
  template <class Visitor>                 \
  void VisitMembers(Visitor visit) const { \
    visit(#__VA_ARGS__, __VA_ARGS__);      \
  }
