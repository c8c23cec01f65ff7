/*
 * Sets up the advert service and carries its callbacks over to the main thread, for the
 * controllers that derive from this one.
 */
#include "shop/ads/AdController.h"

#include "platform/Log.h"
#include "platform/data/Settings.h"
#include "platform/device/Device.h"

namespace wyldra {

namespace {

void OnAppStateChanged(AdService::AppState state) {
  const bool inFront = state == AdService::AppState::Foreground;
  Log::Info(inFront ? "App State is Foreground" : "App State is Background");
}

}  // namespace

void AdController::StartService(std::function<void()> whenReady) {
  AdService& service = AdService::Current();
  service.SetPauseOnBackground(true);
  service.Configure({.childDirected = {}, .testDeviceIds = {"SIMULATOR", Device::UniqueIdentifier()}});
  // Wrapped before Initialize is called, so the completion handler holds a function that is fit
  // for any thread and never the bare callback.
  const auto HandleInitCompleteAction = [handOver = OnMainThread(std::move(whenReady))] {
    Log::Info("Initialization complete.");
    handOver();
  };
  service.Initialize(HandleInitCompleteAction);
  appStateSubscription = service.WatchAppState(OnAppStateChanged);
}

std::function<void()> AdController::OnMainThread(std::function<void()> action) const {
  // The life token is tested inside the queued function, on the main thread, just before the
  // action runs. Tested earlier, the component could still go between the test and the action.
  return [&service = AdService::Current(), life = Life(), action = std::move(action)] {
    service.RunOnMainThread([life, action] {
      if (life) action();
    });
  };
}

AdRequest AdController::CreateAdRequest() { return {Settings::Current().adKeyword}; }

void AdController::LogPaidEvent(std::string_view adKind, const std::string& currency, std::int64_t value) {
  Log::Info(std::string(adKind) + " ad received a paid event. (currency: " + currency +
            ", value: " + std::to_string(value));
}

}  // namespace wyldra
