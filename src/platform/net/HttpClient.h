#pragma once

#include <chrono>
#include <list>
#include <memory>

#include "platform/net/HttpTransport.h"
#include "platform/scene/Routine.h"
#include "platform/scene/System.h"

namespace wyldra {

/// The system behind Http. Requests leave at the start of the next frame, and those that have ended resume
/// their routines in the order in which they were sent.
class HttpClient : public System {
 public:
  /// On the real network.
  HttpClient();
  explicit HttpClient(std::shared_ptr<HttpTransport> transport);
  ~HttpClient() override;

  Task<HttpResponse> Send(HttpRequest request);

  /// For the test player, between frames: blocks until each new request has ended or has had `limit`. They
  /// leave one after another, so the server sees the same order in every run.
  void WaitForRequests(std::chrono::milliseconds limit);

  void BeginFrame() override;

 private:
  struct Call;

  void Start(Call& call);
  void FailOffline(Call& call);
  bool IsNextToResume(const Call& call) const;

  std::shared_ptr<HttpTransport> transport;
  std::list<std::shared_ptr<Call>> calls;
};

}  // namespace wyldra
