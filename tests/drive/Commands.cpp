/*
 * Turns a line of text into a call on the test player, and the outcome into one line of JSON. The
 * line is split into words, the first of which picks an entry from a table of commands. The
 * entry's usage text serves both as help and as the count of arguments allowed, which is checked
 * before its function runs. Whatever is thrown on the way, for a bad number or by the player
 * itself, is caught in the outermost function and becomes an answer with an error.
 */
#include "drive/Commands.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace wyldra::test {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

/// Ten years of seconds; more than any command has a use for, and little enough for every conversion.
constexpr int kLargestNumber = 320'000'000;
constexpr int kLongestWaitSeconds = 1'000'000;

/// In the order of TrackingLoss.
constexpr std::string_view kTrackingReasons[] = {
    "none",
    "initializing",
    "relocalizing",
    "insufficient-light",
    "insufficient-features",
    "excessive-motion",
    "unsupported",
    "camera-unavailable",
};

// Words are parted by blanks, and a quoted one may contain them: tap "Play now" 2 gives three
// words. An empty line gives none.
Words Split(const std::string& line) {
  Words words;
  std::istringstream in(line);
  // Blanks are skipped before the test for the end, so those at the end of a line do not count as
  // one more, empty word.
  while (!(in >> std::ws).eof()) {
    if (!(in >> std::quoted(words.emplace_back()))) throw PlayerError("a quotation mark is not closed");
  }
  return words;
}

// Accepts a word only if all of it is a number within the range, so "12x" is refused, as are a
// leading plus sign and an empty word.
template <class T = float>
T Number(const std::string& word, int min = -kLargestNumber, int max = kLargestNumber) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The range is tested in this negated form because from_chars also reads "nan", for which both
  // comparisons are false.
  if (error != std::errc() || end != word.data() + word.size() || !(value >= min && value <= max)) {
    throw PlayerError('"' + word + "\" is not a suitable number");
  }
  return value;
}

float Duration(const std::string& word) { return Number(word, 0, kLongestWaitSeconds); }

Vec2 Point(const Words& words, int first) { return {Number(words[first]), Number(words[first + 1])}; }

bool OnOrOff(const std::string& word) {
  if (word != "on" && word != "off") throw PlayerError("say on or off");
  return word == "on";
}

// Keeps letters and digits alone, in lower case, so "InsufficientLight" and "insufficient-light"
// both become "insufficientlight".
std::string Simplified(std::string_view name) {
  std::string letters;
  // Unsigned, because isalnum and tolower are undefined for the negative values that a plain char
  // can have.
  for (const unsigned char c : name) {
    if (std::isalnum(c)) letters += static_cast<char>(std::tolower(c));
  }
  return letters;
}

/// By its number, or by its name however that is capitalised and joined.
TrackingLoss TrackingReason(const std::string& word) {
  std::string choices;
  for (int i = 0; i < std::ssize(kTrackingReasons); ++i) {
    // The number is compared as text, so "3" means insufficient-light but "03" matches nothing.
    if (word == std::to_string(i) || Simplified(word) == Simplified(kTrackingReasons[i])) {
      return static_cast<TrackingLoss>(i);
    }
    choices += " " + std::string(kTrackingReasons[i]);
  }
  throw PlayerError("the reason must be one of:" + choices);
}

void Look(TestPlayer& player, const Words&, Json& answer) {
  answer["scene"] = player.Scene();
  answer["texts"] = player.Texts();
  // This key must be the last one added: ordered_json keeps its members in a vector, and another
  // key could move them and leave the reference dangling.
  Json& buttons = answer["buttons"] = Json::array();
  for (const auto& button : player.Buttons())
    buttons.push_back({{"name", button.name}, {"text", button.text}});
}

void Where(TestPlayer& player, const Words& words, Json& answer) {
  Json& objects = answer["objects"] = Json::array();
  for (const auto& [name, point] : player.Where(words[0])) {
    // Rounded to whole pixels, in the same x and y that the touch command takes.
    objects.push_back({{"name", name}, {"x", std::lround(point.x)}, {"y", std::lround(point.y)}});
  }
}

void Stats(TestPlayer& player, const Words&, Json& answer) {
  const TestPlayer::FrameStats stats = player.TakeStats();
  answer["frames"] = stats.frames;
  answer["frame_ms_median"] = stats.medianMs;
  answer["frame_ms_p99"] = stats.p99Ms;
  answer["faults"] = player.Faults();
}

void Audit(TestPlayer& player, const Words&, Json& answer) {
  answer["problems"] = player.Audit();
  answer["missing_strings"] = player.MissingKeys();
}

struct Command {
  /// Its arguments; those in brackets may be left out.
  std::string usage;
  // A plain function pointer, so the lambdas in the table can capture nothing and work on their
  // arguments alone. The answer already holds "ok" and is added to.
  void (*run)(TestPlayer& player, const Words& arguments, Json& answer);
};

// The functions index their arguments without checking, since Run has counted them against the
// usage text. A usage that names too few words would refuse good input, and one that names too
// many would let a function read past the end.
const std::map<std::string, Command> kCommands = {
    {"look", {"", Look}},
    {"where", {"WHAT", Where}},
    {"stats", {"", Stats}},
    {"audit", {"", Audit}},
    {"shot", {"FILE", [](auto& p, auto& a, auto&) { p.Shot(a[0]); }}},
    {"tap",
     {"WHAT [N]", [](auto& p, auto& a, auto&) { p.Tap(a[0], a.size() > 1 ? Number<int>(a[1], 0) : 0); }}},
    {"touch", {"X Y", [](auto& p, auto& a, auto&) { p.Touch(Point(a, 0)); }}},
    {"swipe",
     {"X1 Y1 X2 Y2 SECONDS",
      [](auto& p, auto& a, auto&) { p.Swipe(Point(a, 0), Point(a, 2), Duration(a[4])); }}},
    {"pinch", {"X Y SCALE", [](auto& p, auto& a, auto&) { p.Pinch(Point(a, 0), Number(a[2], 0)); }}},
    {"type", {"TEXT", [](auto& p, auto& a, auto&) { p.Type(a[0]); }}},
    {"key", {"NAME", [](auto& p, auto& a, auto&) { p.Key(a[0]); }}},
    {"walk", {"STEPS", [](auto& p, auto& a, auto&) { p.Walk(Number<int>(a[0], 0)); }}},
    {"turn", {"YAW PITCH", [](auto& p, auto& a, auto&) { p.Turn(Number(a[0]), Number(a[1])); }}},
    {"wait", {"SECONDS", [](auto& p, auto& a, auto&) { p.Wait(Duration(a[0])); }}},
    {"skip", {"SECONDS", [](auto& p, auto& a, auto&) { p.Skip(Number<double>(a[0])); }}},
    {"offline", {"on|off", [](auto& p, auto& a, auto&) { p.SetOffline(OnOrOff(a[0])); }}},
    {"tracking", {"REASON", [](auto& p, auto& a, auto&) { p.SetTracking(TrackingReason(a[0])); }}},
    {"pause", {"", [](auto& p, auto&, auto&) { p.Pause(); }}},
    {"resume", {"", [](auto& p, auto&, auto&) { p.Resume(); }}},
};

void Run(TestPlayer& player, Words words, Json& answer) {
  // A line without words looks up the empty name, which is not in the table, and so gets the list
  // of commands.
  const auto found = kCommands.find(words.empty() ? "" : words.front());
  if (found == kCommands.end()) {
    std::string names;
    for (const auto& [name, command] : kCommands) names += " " + name;
    throw PlayerError("unknown command; there are:" + names);
  }
  const auto& [name, command] = *found;
  words.erase(words.begin());
  // "WHAT [N]" has two words and one bracket, so tap takes one or two arguments; swipe, with five
  // words and no bracket, takes exactly five.
  const auto most = std::ssize(Split(command.usage));
  if (std::ssize(words) > most || std::ssize(words) < most - std::ranges::count(command.usage, '[')) {
    throw PlayerError("usage: " + name + " " + command.usage);
  }
  command.run(player, words, answer);
}

}  // namespace

std::string RunCommand(TestPlayer& player, const std::string& line) {
  Json answer{{"ok", true}};
  try {
    Run(player, Split(line), answer);
  } catch (const std::exception& error) {
    // Replaces the whole answer, so nothing that a failed command had already put in remains.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced, since dump would
  // otherwise throw here, outside the try block.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace wyldra::test
