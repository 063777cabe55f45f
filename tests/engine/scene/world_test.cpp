/*
 * Checks the order and number of the calls that components get from creation to destruction, and
 * then how scenes load and how placements combine. A Witness writes each call into the fixture's
 * list and can run a test's action inside that call, which is how destruction in the middle of a
 * callback is tried. Build finishes the whole object before its components are created and
 * enabled, first frames wait for the next frame, and Relaunch ends everything.
 */
#include "support/world_test.h"

#include <stdexcept>

#include "engine/scene/system.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

/// Notes each call that it gets, and lets a test act inside one.
class Witness : public Component {
 public:
  Witness(Calls& calls, std::string label) : calls_(calls), label_(std::move(label)) {}

  std::map<std::string, std::function<void()>> inside;

 private:
  // The call is noted before the action runs, so whatever the action sets off stands after it in
  // the list.
  void Note(const std::string& call) {
    calls_.push_back(label_ + call);
    if (inside.contains(call)) inside[call]();
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnAfterFrame() override { Note("after"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationQuit() override { Note("quit"); }

  // Refers to the fixture's list, which must outlive each witness.
  Calls& calls_;
  std::string label_;
};

class Lifecycle : public WorldTest {
 protected:
  // Ends the world while the list still exists. The base class is destroyed after this class's
  // members, and witnesses destroyed that late would write into a dead list.
  ~Lifecycle() override { Relaunch(); }

  Witness& AddWitness(SceneObject& object, const std::string& label = "") {
    return object.Add<Witness>(calls, label);
  }
  // Hands over the calls so far and leaves the list empty for the next stage.
  Calls Taken() { return std::exchange(calls, {}); }

  Calls calls;
};

TEST_F(Lifecycle, AWholeBatchIsCreatedThenEnabledBeforeAnyFirstFrame) {
  Build([&](SceneObject& object) {
    AddWitness(object, "a ");
    AddWitness(object.AddChild("Child"), "b ");
    EXPECT_THAT(calls, IsEmpty());
  });
  EXPECT_THAT(Taken(), ElementsAre("a create", "b create", "a enable", "b enable"));
  RunFrames();
  EXPECT_THAT(Taken(),
              ElementsAre("a first", "b first", "a frame", "b frame", "a after", "b after"));
  // Each stage goes through all components before the next begins, so both hear of the quit before
  // either is disabled.
  Relaunch();
  EXPECT_THAT(Taken(),
              ElementsAre("a quit", "b quit", "a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(Lifecycle, AFrameRunsItsPhasesInOrder) {
  struct Phases : System {
    void OnInput() override { calls->push_back("input"); }
    void OnPhysicsStep() override { calls->push_back("physics"); }
    void OnAnimate() override { calls->push_back("animate"); }
    void OnTween() override { calls->push_back("tween"); }
    Calls* calls = nullptr;
  };
  // Captures nothing and takes all it needs as parameters, because those are kept in the
  // coroutine's frame and captures would be gone with the lambda.
  const auto waitThenNote = [](Wait wait, Calls* noted, const char* call) -> Routine {
    co_await wait;
    noted->push_back(call);
  };
  Witness& witness = AddWitness(Build([](SceneObject&) {}));
  // Gets the witness's first frame out of the way, so that the list below holds a regular frame.
  RunFrames();
  world->Use<Phases>().calls = &calls;
  // Started before the other routine but due later, so the phase and not the starting order
  // decides.
  witness.StartRoutine(waitThenNote(EndOfFrame(), &calls, "end"));
  witness.StartRoutine(waitThenNote(NextFrame(), &calls, "routine"));
  calls.clear();
  RunFrames();
  EXPECT_THAT(Taken(), ElementsAre("input", "step", "physics", "frame", "routine", "animate",
                                   "tween", "after", "end"));
  RunSeconds(6);
  // 300 steps in six seconds are 50 a second, although frames come at a different rate.
  EXPECT_EQ(std::ranges::count(calls, "step"), 300);
}

TEST_F(Lifecycle, AHiddenObjectWakesWhenShownAndHasOneFirstFrame) {
  SceneObject& object = Build([&](SceneObject& root) {
    AddWitness(root.AddChild("Child"));
    // Hidden while still being built, so not even the creation call may come before the first
    // Show.
    root.Hide();
  });
  RunFrames(2);
  EXPECT_THAT(calls, IsEmpty());
  for (int round = 0; round < 2; ++round) {
    object.Show();
    RunFrames();
    object.Hide();
  }
  // Physics steps do not match frames one to one, so their number here is of no interest.
  std::erase(calls, "step");
  EXPECT_THAT(calls, ElementsAre("create", "enable", "first", "frame", "after", "disable", "enable",
                                 "frame", "after", "disable"));
}

TEST_F(Lifecycle, AHandlerMayDestroyItsOwnObjectAndCarryOn) {
  Ref<SceneObject> doomed = Build([&](SceneObject& object) {
    AddWitness(object, "a ").inside["frame"] = [&] {
      // Disabling and destruction run inside this call, before "still" is noted, and the second
      // witness loses its frame. The object's name must stay readable until the handler returns.
      object.Destroy();
      calls.push_back("still " + object.name);
    };
    AddWitness(object, "b ");
  });
  calls.clear();
  RunFrames(2);
  EXPECT_THAT(calls, ElementsAre("a first", "b first", "a frame", "a disable", "b disable",
                                 "a destroy", "b destroy", "still Object"));
  EXPECT_FALSE(doomed);
  EXPECT_TRUE(doomed.WasDestroyed());
  // An empty reference is told apart from one whose object has gone.
  EXPECT_FALSE(Ref<SceneObject>().WasDestroyed());
  EXPECT_THROW(doomed->Show(), std::logic_error);
}

TEST_F(Lifecycle, AnObjectDestroyedWhileItIsBeingHiddenStopsFirst) {
  SceneObject& parent = Build([&](SceneObject& object) {
    SceneObject& child = object.AddChild("Child");
    // The parent is disabled first, so the child goes while its own disabling is still to come. It
    // must get that call once, and before its destruction.
    AddWitness(object, "a ").inside["disable"] = [&child] { child.Destroy(); };
    AddWitness(child, "b ");
  });
  calls.clear();
  parent.Hide();
  EXPECT_THAT(calls, ElementsAre("a disable", "b disable", "b destroy"));
}

TEST_F(Lifecycle, NothingCanBeMovedUnderADestroyedObject) {
  SceneObject& gone = Build([](SceneObject&) {});
  SceneObject& running = Build([&](SceneObject& object) { AddWitness(object); });
  RunFrames();
  gone.Destroy();
  EXPECT_THROW(running.SetParent(gone), std::logic_error);
}

TEST_F(Lifecycle, ADuplicateDestroyedInItsCreationGetsNoFurtherCall) {
  Build([&](SceneObject& object) {
    // Neither component was enabled, so no disable or destroy call follows, and the second one is
    // not even created.
    AddWitness(object, "a ").inside["create"] = [&] { object.Destroy(); };
    AddWitness(object, "b ");
  });
  RunFrames();
  EXPECT_THAT(calls, ElementsAre("a create"));
}

TEST_F(Lifecycle, AFailureEndsOneCallbackAndNamesItsComponent) {
  Build([&](SceneObject& object) {
    AddWitness(object, "a ").inside["first"] = [] { throw std::runtime_error("no ball"); };
    AddWitness(object, "b ");
  });
  RunFrames();
  expectedFailures = 1;
  // The throwing component still gets its frame, and its neighbour still gets its first frame.
  EXPECT_THAT(calls, testing::IsSupersetOf({"b first", "a frame"}));
  EXPECT_THAT(log, Contains(HasSubstr("Witness failed: no ball")));
}

TEST_F(Lifecycle, TimeStandsStillInAPause) {
  RunSeconds(1);
  world->SetPaused(true);
  RunSeconds(5);
  // Five paused seconds add nothing to the one second before them.
  EXPECT_DOUBLE_EQ(GameTime(), 1);
}

using SceneTree = WorldTest;

TEST_F(SceneTree, LoadsFinishLaterAndFindsPreferTheAskersScene) {
  for (const char* name : {"Old", "New"}) {
    world->scenes.Define(name, [](SceneObject& scene) {
      scene.AddChild("Hidden").Hide();
      scene.AddChild("Pitch").AddChild("Ball").tag = "Ball2";
    });
    world->scenes.Load(name);
  }
  // Loading only asks for the scene, which exists after the next frame.
  EXPECT_EQ(world->scenes.Find("Old"), nullptr);
  RunFrames();

  // Both scenes hold the same names and the same tag, so only the asking scene can decide which
  // ball is found.
  for (const char* name : {"Old", "New"}) {
    SceneObject* scene = world->scenes.Find(name);
    EXPECT_EQ(&world->FindTagged("Ball2", scene)->SceneRoot(), scene);
    EXPECT_EQ(&world->FindObject("Pitch/Ball", scene)->SceneRoot(), scene);
  }
  // A search by name passes over hidden objects.
  EXPECT_EQ(world->FindObject("Hidden"), nullptr);

  world->scenes.KeepAcrossScenes(*world->scenes.Find("Old")->FindChild("Pitch/Ball"));
  world->scenes.Unload("Old");
  world->scenes.Unload("New");
  // Unloading takes effect in a frame as well, and the kept ball must still be found by its full
  // path.
  RunFrames();
  EXPECT_EQ(world->scenes.Find("Old"), nullptr);
  EXPECT_NE(world->FindObject("Pitch/Ball"), nullptr);
}

TEST_F(SceneTree, PlacementsComposeAndFollowTheirParents) {
  const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; };
  SceneObject& parent = Build([](SceneObject&) {});
  SceneObject& child = parent.AddChild("Child", {0, 0, 1});
  EXPECT_TRUE(near(child.Position(), {0, 0, 1}));

  parent.SetLocal({{1, 0, 0}, FromEuler({0, 90, 0}), Vec3{2}});
  // The child's offset of 1 along z is doubled, turned onto x and added to the parent's 1, which
  // makes 3.
  EXPECT_TRUE(near(child.Position(), {3, 0, 0}));

  // About z, then x, then y.
  child.SetEuler({90, 90, 90});
  // The turn about z leaves forward alone, the one about x points it down, and the one about y
  // leaves it there. Another order would give another result.
  EXPECT_TRUE(near(child.Forward(), {0, -1, 0}));
  EXPECT_TRUE(near(child.Right(), {1, 0, 0}));

  child.SetEuler({20, -130, 45});
  // The scene's root does not move or turn anything, so the kept world placement shows up
  // unchanged as the local one, without the old parent's turn.
  child.SetParent(world->scenes.Active(), Keep::World);
  EXPECT_TRUE(near(child.LocalPosition(), {3, 0, 0}));
  EXPECT_TRUE(near(child.LocalEuler(), {20, -130, 45}));
  // Equal parts of x and down make a pitch of 45 degrees, with a positive pitch looking down.
  EXPECT_TRUE(near(ToEuler(LookRotation({1, -1, 0})), {45, 90, 0}));
}

}  // namespace
