#pragma once

#include <list>
#include <memory>

#include "platform/net/HttpTransport.h"
#include "platform/scene/Routine.h"
#include "platform/scene/System.h"

namespace wyldra {

/// The system behind Http. It uses the run's HttpTransport, or the real network when none was provided.
/// Requests that have ended resume their routines in the order in which they were sent.
class HttpClient : public System {
 public:
  HttpClient();
  ~HttpClient() override;

  Task<HttpResponse> Send(HttpRequest request);

  void BeginFrame() override;

 private:
  struct Call;

  bool IsNextToResume(const Call& call) const;

  HttpTransport& transport;
  std::list<std::shared_ptr<Call>> calls;
};

}  // namespace wyldra
