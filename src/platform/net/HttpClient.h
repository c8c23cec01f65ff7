#pragma once

#include <list>
#include <memory>

#include "platform/net/HttpTransport.h"
#include "platform/scene/Routine.h"
#include "platform/scene/System.h"

namespace wyldra {

/// The system behind Http. It uses the run's HttpTransport, or the real network when none was provided, and
/// the run's HttpLimits, or the usual ones. Requests that have ended resume their routines in the order in
/// which they were sent. Whatever the transport, a request that hears nothing of its reply for the connect
/// and stall limits together fails as a transport error.
class HttpClient : public System {
 public:
  HttpClient();
  ~HttpClient() override;

  Task<HttpResponse> Send(HttpRequest request);

  void BeginFrame() override;

 private:
  struct Call;

  void EndSilentCalls();
  bool IsNextToResume(const Call& call) const;

  const HttpLimits limits;
  HttpTransport& transport;
  std::list<std::shared_ptr<Call>> calls;
};

}  // namespace wyldra
