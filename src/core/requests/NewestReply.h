#pragma once

namespace wyldra {

/// Numbers the reloads of one record. Replies may land out of order, and one to an older request that lands
/// after a newer one's would bring back older figures, so it is set aside.
class NewestReply {
 public:
  /// The number of the request about to be sent.
  int Next() { return ++sent; }
  /// Whether the reply to request `number` may be shown: none to a later request has been yet.
  bool Take(int number) {
    if (number < shown) return false;
    shown = number;
    return true;
  }

 private:
  int sent = 0;
  int shown = 0;
};

}  // namespace wyldra
