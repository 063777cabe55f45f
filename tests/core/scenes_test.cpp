/*
 * Follows scenes and objects as they are loaded: the chain from the first scene to the managers
 * and one content scene, the loaders that place prefabs, and the asset references that arrive over
 * several frames. Object names are the main evidence, as a copy made from a template carries
 * "(Clone)" after its name. Templates are mostly empty, since only the presence and place of the
 * copies matter.
 */
#include "core/assets/asset_ref_object_data.h"
#include "core/corvane_strings.h"
#include "core/scenes/corvane_prefab_loader.h"
#include "core/scenes/persistent_scene_loader.h"
#include "core/scenes/persistent_scene_manager.h"
#include "core/scenes/scene_object_loader.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using namespace Corvane;
using namespace CorvaneStrings;
using testing::Contains;
using testing::ElementsAre;

void Nothing(SceneObject&) {}

std::vector<std::string> NamesUnder(const SceneObject& parent) {
  std::vector<std::string> names;
  for (const auto& child : parent.Children()) names.push_back(child->name);
  return names;
}

using SceneChain = WorldTest;

TEST_F(SceneChain, KeepsOneContentSceneBesideTheManagers) {
  Scenes& scenes = world->scenes;
  scenes.Define(InitScene, [](SceneObject& s) { s.AddChild("L").Add<PersistentSceneLoader>(); });
  scenes.Define(PersistentManagersScene,
                [](SceneObject& s) { s.AddChild("M").Add<PersistentSceneManager>(); });
  for (const char* name : {MainMenuScene, PavonixScene, OnboardingScene}) {
    scenes.Define(name, Nothing);
  }
  const auto expectSettledOn = [&](const char* name) {
    // Loading and unloading are spread over frames, so the scenes get five to settle before they
    // are counted.
    RunFrames(5);
    EXPECT_EQ(scenes.Active().name, name);
    // A count of three means that the previous content scene has been unloaded and the managers
    // have not been loaded twice.
    ASSERT_EQ(scenes.Roots().size(), 3u) << name;
    EXPECT_EQ(scenes.Roots()[1]->name, PersistentManagersScene);
  };

  scenes.Open(InitScene);
  expectSettledOn(MainMenuScene);
  for (const char* name : {OnboardingScene, PavonixScene, MainMenuScene, PavonixScene,
                           MainMenuScene, OnboardingScene, MainMenuScene}) {
    PersistentSceneManager::Instance()->LoadSceneAdditive(name);
    expectSettledOn(name);
  }
  // An unknown name must leave the current content scene in place.
  PersistentSceneManager::Instance()->LoadSceneAdditive("Nowhere");
  expectSettledOn(MainMenuScene);
}

using Loaders = WorldTest;

TEST_F(Loaders, MakeOnlyTheManagersThatAreMissing) {
  Build(Nothing, "Store");
  Build(Nothing, "Ads").Hide();
  Spawn<CorvanePrefabLoader>([](CorvanePrefabLoader& loader) {
    // The empty entry must be passed over. Of the two Ads entries one makes a copy, since the Ads
    // already there is hidden, and the other is answered with "already exists".
    loader.managerPrefabs = {{"Store", Nothing}, {}, {"Ads", Nothing}, {"Ads", Nothing}};
  });
  RunFrames();
  EXPECT_THAT(NamesUnder(world->scenes.Active()),
              ElementsAre("Store", "Ads", "Object", "Ads(Clone)"));
  EXPECT_THAT(log, testing::IsSupersetOf({"Store already exists", "Ads already exists"}));
}

TEST_F(Loaders, PlaceAFurtherCopyAtEachEnable) {
  auto& loader = Spawn<SceneObjectLoader>([](SceneObjectLoader& it) {
    it._objectDictionary[OnboardingObjects::Batsman] = {{"Batsman", Nothing}, {1, 0, 2}};
  });
  loader.SetEnabled(false);
  // The first copy came when the loader was spawned enabled; enabling it again adds a second
  // rather than reusing it.
  loader.SetEnabled(true);
  EXPECT_THAT(NamesUnder(world->scenes.Active()),
              ElementsAre("Object", "Batsman(Clone)", "Batsman(Clone)"));
  EXPECT_EQ(world->FindObject("Batsman(Clone)")->Position(), Vec3(1, 0, 2));
}

class AssetReferences : public WorldTest {
 protected:
  AssetReferences() {
    for (const char* name : {"A", "B"}) world->Use<AssetLibrary>().Register(name, {name, Nothing});
  }
};

TEST_F(AssetReferences, TheFirstObjectMovesUnderTheCanvasAfterTwoSeconds) {
  SceneObject& canvas = Build(Nothing, "Canvas");
  // B is listed before A, against the order of registration, so the test shows that the list
  // decides which object is first. The second, empty list must do no harm.
  for (const std::vector<AssetReference>& references :
       {std::vector<AssetReference>{{"B"}, {"A"}}, std::vector<AssetReference>{}}) {
    Spawn<AssetRefObjectData>([&](AssetRefObjectData& data) {
      data.canvas = canvas;
      data._references = references;
    });
  }
  // The move is bracketed: nothing at 1.9 seconds, done by 2.1.
  RunSeconds(1.9f);
  EXPECT_TRUE(canvas.Children().empty());
  RunSeconds(0.2f);
  EXPECT_THAT(NamesUnder(canvas), ElementsAre("B(Clone)"));
  EXPECT_THAT(NamesUnder(world->scenes.Active()), Contains("A(Clone)"));
}

TEST_F(AssetReferences, AFailureEndsTheListAndKeepsWhatCame) {
  using State = AssetReferenceLoader::Task::State;
  const auto list = std::make_shared<std::vector<Ref<SceneObject>>>();
  // The unknown "?" stands in the middle, so A shows that earlier objects are kept and the absent
  // B that later ones are not tried.
  const auto task = AssetReferenceLoader::CreateAssetsAddToList({{"A"}, {"?"}, {"B"}}, list);
  EXPECT_EQ(task->state, State::Pending);
  RunSeconds(1);
  EXPECT_EQ(task->state, State::Failed);
  EXPECT_THAT(NamesUnder(world->scenes.Active()), ElementsAre("A(Clone)"));

  const auto single = AssetReferenceLoader::CreateAssetAddToList({"B"}, list);
  RunSeconds(1);
  EXPECT_EQ(single->state, State::Completed);
  // The same list is filled further: A from the failed task, then B.
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ(list->back()->name, "B(Clone)");
}

}  // namespace
