/*
 * Tests the event table together with the components that rely on it: listeners that follow a
 * component's life, singletons and the timer for pauses. Plain listeners write their letter into
 * one shared string, so the string shows who was called and in what order. A listener can also
 * carry one action to run while it is being called, which is how changes during a publication are
 * tested.
 */
#include <stdexcept>

#include "core/minimise_timer.h"
#include "core/singleton.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using namespace Corvane;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr EventID kEvent = EventID::EVENT_END_OF_OVER;
constexpr EventID kOther = EventID::EVENT_END_OF_INNINGS;

struct Listener {
  void Hear() {
    *heard += letter;
    // The action is taken out before it runs, so a nested publication that reaches this listener
    // cannot run it again.
    if (const auto action = std::exchange(once, {})) action();
  }
  void Add(EventID event = kEvent) {
    OvroEventHandler::AddListener(event, {this, &Listener::Hear});
  }
  void Remove() { OvroEventHandler::RemoveListener(kEvent, {this, &Listener::Hear}); }

  std::string* heard;
  char letter;
  std::function<void()> once;
};

class EventBus : public WorldTest {
 protected:
  std::string Published() {
    heard.clear();
    Publish(kEvent);
    return heard;
  }

  std::string heard;
  Listener a{&heard, 'a'};
  Listener b{&heard, 'b'};
  Listener c{&heard, 'c'};
};

TEST_F(EventBus, CallsInOrderAndRemovesTheLastEqualHandler) {
  for (Listener* listener : {&a, &b, &a}) listener->Add();
  EXPECT_EQ(Published(), "aba");
  // With a, b, a registered, the later a goes and the order becomes a, b. Removing c, which was
  // never added, does nothing.
  a.Remove();
  c.Remove();
  EXPECT_EQ(Published(), "ab");
  OvroEventHandler::CleanUpTable();
  EXPECT_EQ(Published(), "");
}

TEST_F(EventBus, ChangesApplyToLaterPublicationsAndNestedOnesFinishFirst) {
  a.Add();
  b.Add();
  c.Add(kOther);
  a.once = [this] {
    b.Remove();
    a.Add();
    Publish(kOther);
  };
  // A publication works through the handlers it began with: b is still called although a has just
  // removed it, and the new a waits. The nested event calls c before b's turn, hence "acb", then
  // "aa".
  EXPECT_EQ(Published(), "acb");
  EXPECT_EQ(Published(), "aa");
}

TEST_F(EventBus, AFailingHandlerEndsOnePublication) {
  a.Add();
  b.Add();
  a.once = [] { throw std::runtime_error("dropped"); };
  EXPECT_THROW(Published(), std::runtime_error);
  EXPECT_EQ(heard, "a");
  // The failure must leave the table usable, so the next publication reaches both listeners.
  EXPECT_EQ(Published(), "ab");
}

class Scorer : public Singleton<Scorer> {
 public:
  Scorer() { Listen(kEvent, &Scorer::Hear); }

  std::function<void()> heard = [] {};

 private:
  // This subscription lasts while the component is disabled, unlike the one made in the
  // constructor.
  void OnCreate() override { ListenUntilDestroyed(kOther, &Scorer::Hear); }
  void Hear() const { heard(); }
};

TEST_F(EventBus, NoHandlerOutlivesItsComponent) {
  auto& scorer = Spawn<Scorer>([this](Scorer& it) { it.heard = [this] { heard += 's'; }; });
  const auto both = [this] {
    Published();
    Publish(kOther);
    return heard;
  };
  EXPECT_EQ(both(), "ss");
  scorer.SetEnabled(false);
  EXPECT_EQ(both(), "s");
  // Enabled again first, so that both subscriptions are in force when the object is destroyed.
  scorer.SetEnabled(true);
  scorer.Object().Destroy();
  EXPECT_EQ(both(), "");
}

using SingleInstance = WorldTest;

TEST_F(SingleInstance, IsLookedUpAgainOnceDestroyed) {
  EXPECT_FALSE(Scorer::Instance());
  Scorer& first = Spawn<Scorer>();
  EXPECT_EQ(Scorer::Instance().Get(), &first);
  Scorer& second = Spawn<Scorer>();
  Spawn<Scorer>();
  EXPECT_EQ(Scorer::Instance().Get(), &first);
  first.Object().Destroy();
  EXPECT_EQ(Scorer::Instance().Get(), &second);
  // The three lines come from asking with no instance, with one, and with two left after the first
  // is destroyed. The repeated question while the first still lives logs nothing, so the answer is
  // remembered.
  EXPECT_THAT(log, ElementsAre("[Singleton] Does not exist in the scene.",
                               "[Singleton] Using instance already created: Object",
                               HasSubstr("Something went really wrong")));
}

TEST_F(SingleInstance, EndsWithQuittingAndComesBackAtTheNextLaunch) {
  struct LateAsker : Component {
    void OnDestroy() override { EXPECT_FALSE(Scorer::Instance()); }
  };
  Spawn<Scorer>();
  Spawn<LateAsker>();
  Relaunch();
  EXPECT_THAT(log, Contains(HasSubstr("Scorer' already destroyed on application quit")));
  Spawn<Scorer>();
  EXPECT_TRUE(Scorer::Instance());
}

using Minimising = WorldTest;

TEST_F(Minimising, PublishesTheTotalOfThePausesAndIgnoresFocusAlone) {
  Spawn<P2::MinimiseTimer>();
  world->SetFocused(false);
  world->SetFocused(true);
  // The totals add up: 10 seconds after the first pause, 10 + 5 = 15 after the second.
  for (const int seconds : {10, 5}) {
    world->SetPaused(true);
    calendar->Advance(std::chrono::seconds(seconds));
    world->SetPaused(false);
    world->SetFocused(true);
  }
  EXPECT_EQ(CountOf(EventID::GAME_MINIMISED), 2);
  std::vector<double> totals;
  for (const Payload& total : PayloadsOf(EventID::GAME_MAXIMISED)) {
    totals.push_back(total.As<double>());
  }
  EXPECT_THAT(totals, ElementsAre(10, 15));
}

}  // namespace
