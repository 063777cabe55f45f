/*
 * Turns one line of text into calls on the Driver and a JSON answer. RunCommand reads the name,
 * finds the handler in kCommands and passes it the rest of the line as Arguments. The handler
 * takes its words, acts on the Driver and may add fields to the answer. Mistakes are thrown from
 * wherever they are found, and RunCommand turns them into a failed answer.
 */
#include "playtest/commands.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/sdl/key_name.h"
#include "playtest/players/innings.h"

namespace playtest {
namespace {

/// The words of a command after its name. A command takes them all before it does anything.
class Arguments {
 public:
  // Keeps only a reference, so the stream must outlive this object. Each Take goes on where the
  // one before stopped.
  explicit Arguments(std::istream& words) : words_(words) {}

  template <class T>
  T Take(const std::string& what) {
    std::string word;
    if (!(words_ >> word)) throw std::runtime_error(what + " is missing");
    std::istringstream text(word);
    T value{};
    // The whole word has to be used up: "12x" is refused, and so is "1.5" where an int is wanted.
    if (!(text >> value) || !text.eof()) throw std::runtime_error(word + " is not a valid " + what);
    return value;
  }

  template <class T>
  T TakeLast(const std::string& what) {
    T value = Take<T>(what);
    ExpectNoMore();
    return value;
  }

  template <class T>
  T TakeLastOr(const std::string& what, T fallback) {
    return AreSpent() ? fallback : TakeLast<T>(what);
  }

  /// For what may hold blanks.
  std::string TakeRest(const std::string& what) {
    std::string rest;
    if (!std::getline(words_ >> std::ws, rest)) throw std::runtime_error(what + " is missing");
    // Cuts blanks off the end, along with the carriage return that a Windows line ending leaves
    // behind.
    return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
  }

  // Braces evaluate from left to right, so X is read before Y.
  engine::Vec2 TakePosition() { return {Take<float>("X"), TakeLast<float>("Y")}; }

  // Skips blanks before looking, so trailing spaces do not count as another word.
  bool AreSpent() { return (words_ >> std::ws).eof(); }

  void ExpectNoMore() {
    if (std::string word; words_ >> word) throw std::runtime_error(word + " is one word too many");
  }

 private:
  std::istream& words_;
};

/// Three centuries either way, well short of where a count of microseconds would overflow.
double Span(double seconds) {
  if (std::abs(seconds) > 1e10) throw std::runtime_error("SECONDS is too large");
  return seconds;
}

double Duration(double seconds) {
  // Waiting backwards makes no sense, whereas the clock command uses Span alone and may go back.
  if (seconds < 0) throw std::runtime_error("SECONDS cannot be negative");
  return Span(seconds);
}

void Await(Driver& driver, Arguments& arguments, Json& answer) {
  const auto name = arguments.Take<std::string>("NAME");
  const double seconds =
      Duration(arguments.TakeLastOr<double>("SECONDS", Driver::kPatienceSeconds));
  // Events come first: a name that belongs to both an event and something on screen waits for the
  // event. Only an event adds a payload to the answer.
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

void Key(Driver& driver, Arguments& arguments, Json&) {
  // Takes the rest of the line, since the name of a key may hold blanks.
  const std::string spelling = arguments.TakeRest("NAME");
  const auto name = platform::KeyName(spelling);
  if (!name) throw std::runtime_error("there is no key " + spelling);
  driver.Key(*name);
}

void Pause(Driver& driver, Arguments& arguments, Json&) {
  arguments.ExpectNoMore();
  driver.Pause();
}

void Resume(Driver& driver, Arguments& arguments, Json&) {
  arguments.ExpectNoMore();
  driver.Resume();
}

void Ui(Driver& driver, Arguments& arguments, Json& answer) {
  arguments.ExpectNoMore();
  // Set to an empty array first, so that a screen with nothing on it answers with [] and not with
  // null.
  Json& list = answer["ui"] = Json::array();
  for (const engine::UiEntry& item : driver.Ui()) {
    const glm::ivec2 corner = glm::round(item.rect.min);
    // Corner and size are rounded separately, so the right and bottom edges can be a unit off the
    // rounded true ones.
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
  // Without a third word the payload is a JSON null. Malformed text makes parse throw, before
  // anything is published.
  const Json payload = arguments.AreSpent() ? Json() : Json::parse(arguments.TakeRest("JSON"));
  driver.Publish(*event, PayloadFrom(payload));
}

void PlayOn(Driver& driver, Arguments& arguments, Json& answer) {
  const auto name = arguments.Take<std::string>("PLAYER");
  const auto player = PlayerNamed(name);
  if (!player) throw std::runtime_error("there is no player " + name);
  const int saves = arguments.TakeLastOr<int>("SAVES", 0);
  // The last check before the innings starts, so a refused command has not played a ball.
  if (saves < 0) throw std::runtime_error("SAVES cannot be negative");
  const InningsResult innings = Bat(driver, *player, saves);
  answer["won"] = innings.won;
  answer["stars"] = innings.stars;
  answer["balls"] = innings.outcomes.size();
  answer["contacts"] = innings.contacts;
  answer["saves"] = innings.saves;
  answer["outcomes"] = innings.outcomes;
}

using Command = void (*)(Driver&, Arguments&, Json& answer);

// Handlers are plain function pointers, so a lambda here must not capture anything. A new command
// needs a row here and a handler that takes its arguments before it touches the driver.
const std::map<std::string, Command> kCommands{
    {"wait",
     [](Driver& d, Arguments& a, Json&) { d.Wait(Duration(a.TakeLast<double>("SECONDS"))); }},
    {"await", Await},
    {"down", Down},
    {"move", Move},
    {"up", [](Driver& d, Arguments& a, Json&) { d.Up(a.TakeLast<int>("ID")); }},
    {"click", [](Driver& d, Arguments& a, Json&) { d.Click(a.TakeRest("NAME")); }},
    {"key", Key},
    {"pause", Pause},
    {"resume", Resume},
    {"clock",
     [](Driver& d, Arguments& a, Json&) { d.MoveClock(Span(a.TakeLast<double>("SECONDS"))); }},
    {"ui", Ui},
    {"where", Where},
    {"shot", [](Driver& d, Arguments& a, Json&) { d.Shot(a.TakeRest("FILE")); }},
    {"level", [](Driver& d, Arguments& a, Json&) { d.Level(a.TakeLast<int>("N")); }},
    {"publish", Publish},
    {"bat", PlayOn},
};

}  // namespace

Json RunCommand(Driver& driver, const std::string& line) {
  Json answer{{"ok", true}, {"t", 0}};
  try {
    std::istringstream words(line);
    Arguments arguments(words);
    // Inside the try, so that a blank line gets an answer as well: "the command is missing".
    const auto name = arguments.Take<std::string>("the command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::runtime_error("there is no command " + name);
    command->second(driver, arguments, answer);
  } catch (const std::exception& error) {
    // Replaces the whole answer, so fields that were filled in before the failure are dropped.
    // Anything thrown that is not a std::exception passes on to the caller.
    answer = {{"ok", false}, {"t", 0}, {"error", error.what()}};
  }
  // Read once the command is over, so the time includes the frames it ran, even if it failed.
  answer["t"] = TimeToJson(driver.Time());
  return answer;
}

}  // namespace playtest
