#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/WebEngine.h"

namespace wyldra::test {

/// What the game asked of its pages, and the events that they are to report at their next poll.
struct Transcript {
  std::vector<std::string> calls;
  std::vector<WebEvent> due;
  std::vector<Vec2> taps;
  std::vector<std::pair<float, Vec2>> zooms;
  Vec2 size{0}, scrolled{0};
  int openPages = 0;
};

/// A page that does nothing but note what it is asked.
class ScriptedPage : public WebPage {
 public:
  explicit ScriptedPage(Transcript& transcript) : transcript(transcript) { ++transcript.openPages; }
  ~ScriptedPage() override { --transcript.openPages; }

  void Resize(int width, int height) override { transcript.size = {width, height}; }
  void SetTextZoom(int) override {}
  void Load(const std::string& url) override { transcript.calls.push_back(url); }
  void RunScript(const std::string& script) override { transcript.calls.push_back(script); }
  void GoBack() override { transcript.calls.push_back("back"); }
  void GoForward() override { transcript.calls.push_back("forward"); }
  void Tap(Vec2 point) override { transcript.taps.push_back(point); }
  void ScrollBy(Vec2 distance) override { transcript.scrolled += distance; }
  void ZoomBy(float factor, Vec2 around) override { transcript.zooms.emplace_back(factor, around); }
  std::vector<WebEvent> Poll() override { return std::exchange(transcript.due, {}); }
  bool NeedsPainting() const override { return false; }
  void Paint(Picture&) override {}

 private:
  Transcript& transcript;
};

/// Share it with the runtime as the WebEngine, and read its transcript.
struct ScriptedEngine : WebEngine {
  std::unique_ptr<WebPage> Open(const std::string&) override {
    return std::make_unique<ScriptedPage>(transcript);
  }

  Transcript transcript;
};

}  // namespace wyldra::test
