#include "playtest/commands.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "playtest/players/innings.h"

namespace playtest {
namespace {

/// The words of a command after its name.
class Arguments {
 public:
  explicit Arguments(std::istream& words) : words_(words) {}

  template <class T>
  T Take(const std::string& what) {
    std::string word;
    if (!(words_ >> word)) throw std::runtime_error(what + " is missing");
    std::istringstream text(word);
    T value{};
    if (!(text >> value) || !text.eof()) throw std::runtime_error(word + " is not a valid " + what);
    return value;
  }

  template <class T>
  T TakeOr(const std::string& what, T fallback) {
    return AreSpent() ? fallback : Take<T>(what);
  }

  /// For what may hold blanks.
  std::string TakeRest(const std::string& what) {
    std::string rest;
    if (!std::getline(words_ >> std::ws, rest)) throw std::runtime_error(what + " is missing");
    return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
  }

  engine::Vec2 TakePosition() { return {Take<float>("X"), Take<float>("Y")}; }

  bool AreSpent() { return (words_ >> std::ws).eof(); }

 private:
  std::istream& words_;
};

double NotNegative(double seconds) {
  if (seconds < 0) throw std::runtime_error("SECONDS cannot be negative");
  return seconds;
}

void Await(Driver& driver, Arguments& arguments, Json& answer) {
  const auto name = arguments.Take<std::string>("NAME");
  const double seconds = NotNegative(arguments.TakeOr<double>("SECONDS", Driver::kPatienceSeconds));
  if (const auto event = EventNamed(name)) {
    answer["payload"] = ToJson(driver.Await(*event, seconds));
  } else {
    driver.AwaitUi(name, seconds);
  }
}

void Down(Driver& driver, Arguments& arguments, Json&) {
  const int finger = arguments.Take<int>("ID");
  driver.Down(finger, arguments.TakePosition());
}

void Move(Driver& driver, Arguments& arguments, Json&) {
  const int finger = arguments.Take<int>("ID");
  driver.Move(finger, arguments.TakePosition());
}

void Ui(Driver& driver, Arguments&, Json& answer) {
  Json& list = answer["ui"] = Json::array();
  for (const engine::UiEntry& item : driver.Ui()) {
    const glm::ivec2 corner = glm::round(item.rect.min);
    const glm::ivec2 size = glm::round(item.rect.Size());
    list.push_back({{"name", item.name},
                    {"text", item.text},
                    {"rect", {corner.x, corner.y, size.x, size.y}},
                    {"interactable", item.interactable}});
  }
}

void Where(Driver& driver, Arguments& arguments, Json& answer) {
  const engine::SceneObject& object = driver.Where(arguments.TakeRest("NAME"));
  answer["position"] = ToJson(object.Position());
  answer["visible"] = object.IsActive();
}

void Publish(Driver& driver, Arguments& arguments, Json&) {
  const auto name = arguments.Take<std::string>("EVENT");
  const auto event = EventNamed(name);
  if (!event) throw std::runtime_error("there is no event " + name);
  const Json payload = arguments.AreSpent() ? Json() : Json::parse(arguments.TakeRest("JSON"));
  driver.Publish(*event, PayloadFrom(payload));
}

void PlayOn(Driver& driver, Arguments& arguments, Json& answer) {
  const auto name = arguments.Take<std::string>("PLAYER");
  const auto player = PlayerNamed(name);
  if (!player) throw std::runtime_error("there is no player " + name);
  const InningsResult innings = Bat(driver, *player, arguments.TakeOr<int>("SAVES", 0));
  answer["won"] = innings.won;
  answer["stars"] = innings.stars;
  answer["balls"] = innings.outcomes.size();
  answer["contacts"] = innings.contacts;
  answer["saves"] = innings.saves;
  answer["outcomes"] = innings.outcomes;
}

using Command = void (*)(Driver&, Arguments&, Json& answer);

const std::map<std::string, Command> kCommands{
    {"wait",
     [](Driver& d, Arguments& a, Json&) { d.Wait(NotNegative(a.Take<double>("SECONDS"))); }},
    {"await", Await},
    {"down", Down},
    {"move", Move},
    {"up", [](Driver& d, Arguments& a, Json&) { d.Up(a.Take<int>("ID")); }},
    {"click", [](Driver& d, Arguments& a, Json&) { d.Click(a.TakeRest("NAME")); }},
    {"key", [](Driver& d, Arguments& a, Json&) { d.Key(a.TakeRest("NAME")); }},
    {"pause", [](Driver& d, Arguments&, Json&) { d.Pause(); }},
    {"resume", [](Driver& d, Arguments&, Json&) { d.Resume(); }},
    {"clock", [](Driver& d, Arguments& a, Json&) { d.MoveClock(a.Take<double>("SECONDS")); }},
    {"ui", Ui},
    {"where", Where},
    {"shot", [](Driver& d, Arguments& a, Json&) { d.Shot(a.TakeRest("FILE")); }},
    {"level", [](Driver& d, Arguments& a, Json&) { d.Level(a.Take<int>("N")); }},
    {"publish", Publish},
    {"bat", PlayOn},
};

}  // namespace

Json RunCommand(Driver& driver, const std::string& line) {
  Json answer{{"ok", true}, {"t", 0}};
  try {
    std::istringstream words(line);
    Arguments arguments(words);
    const auto name = arguments.Take<std::string>("the command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::runtime_error("there is no command " + name);
    command->second(driver, arguments, answer);
  } catch (const std::exception& error) {
    answer = {{"ok", false}, {"t", 0}, {"error", error.what()}};
  }
  answer["t"] = TimeToJson(driver.Time());
  return answer;
}

}  // namespace playtest
