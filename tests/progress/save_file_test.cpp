/*
 * Pins the save file's exact bytes and what a launch makes of good, incomplete, damaged and
 * interrupted files. Expected files come from Wrapped, which builds them without the game's own
 * writer, while Packed uses that writer to make inputs quickly. Most tests write a file, launch
 * and read it back, which works because a launch also saves what it loaded or started with. The
 * last two tests disturb the writing itself, by a size limit and by killing a forked process.
 */
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/device/toast.h"
#include "engine/time/random.h"
#include "progress/save/save_wrapper.h"
#include "progress_test.h"

namespace Corvane {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::HasSubstr;

/// The outer layer spelt out byte by byte, for a text of 128 to 16383 bytes.
std::string Wrapped(const std::string& json, const std::string& library = "PavonixCricket") {
  // The s suffix keeps the zero bytes, where a plain literal would end at the first. The text's
  // length is stored seven bits to a byte, low part first, with the high bit set when another byte
  // follows: 300 becomes 172 (300 % 128 + 128) and 2 (300 / 128). Two bytes cover just 128 to
  // 16383, and the library name has a single length byte, so it must stay under 128.
  return "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"s +              //
         "\x0C\x02\0\0\0"s + static_cast<char>(library.size()) + library +  //
         "\x05\x01\0\0\0\x17PlayerDataSaveWrapperV1\x01\0\0\0"s +           //
         "\x10playerDataString\x01\x02\0\0\0"s +                            //
         "\x06\x03\0\0\0"s + static_cast<char>(json.size() % 128 + 128) +
         static_cast<char>(json.size() / 128) + json + "\x0B";
}

std::string Record(int coins, const std::string& firstLevel = "false,false,false",
                   const std::string& moreItems = "") {
  // A record always holds 50 levels: the given first one and 49 without stars. The members stand
  // in the order in which they are saved, because files are compared as bytes. Text in moreItems
  // follows the coin entry directly and so must begin with a comma.
  std::string levels = R"({"objectivesCompleted":[)" + firstLevel + "]}";
  for (int i = 1; i < 50; ++i) levels += R"(,{"objectivesCompleted":[false,false,false]})";
  return R"({"StoreInventory":{"COIN_CURRENCY":{"balance":)" + std::to_string(coins) +
         R"(,"maxBalance":9999999,"itemId":"COIN_CURRENCY","virtualItemType":"CURRENCY",)"
         R"("$type":"Corvane.Currency"})" +
         moreItems + R"(},"levelStats":[)" + levels + R"(],"currentBatId":0})";
}

// Unlike Wrapped, this also serves texts under 128 bytes, such as {}, whose length takes one byte.
std::string Packed(const std::string& json) { return PlayerDataSaveWrapperV1{json}.ToBytes(); }

using SaveFileTest = ProgressTest;

TEST_F(SaveFileTest, WritesBothLayersByteForByte) {
  auto& manager = Launch();
  EXPECT_EQ(ReadFile(kSave), Wrapped(Record(5000)));

  // Two stars mark the first two objectives. The file is read after Take has saved, and by then it
  // holds both this result and the new balance.
  manager.playerData->levelStats[0].UpdateObjectiveStatus(2);
  StoreManager::Take(kCoins, 500);
  EXPECT_EQ(ReadFile(kSave), Wrapped(Record(4500, "true,true,false")));
}

TEST_F(SaveFileTest, LoadsAHandWrittenFileAndKeepsEveryKindOfItem) {
  const std::string items =
      R"(,"BALL":{"purchasePrice":10,"purchaseCurrency":"COIN_CURRENCY","balance":2,)"
      R"("itemId":"BALL","virtualItemType":"CONSUMABLE","$type":"Corvane.Consumable"},)"
      R"("ARMOUR":{"isPurchased":true,"isEquiped":true,"purchasePrice":700,)"
      R"("purchaseCurrency":"GEM","equipmentCategory":"HELMETS","itemId":"ARMOUR",)"
      R"("virtualItemType":"EQUIPABLE","$type":"Corvane.Equipable"},)"
      R"("POWER":{"currentLevel":3,"maximumLevel":8,"purchaseCurrency":"COIN_CURRENCY",)"
      R"("UPGRADE_VALUE_LEVEL":[1,2,3,4,5,6,7,8],"itemId":"POWER",)"
      R"("virtualItemType":"UPGRADABLE","$type":"Corvane.Upgradable"})";
  // The file names a different library. It must still load, and the next save writes the usual
  // name again.
  WriteFile(kSave, Wrapped(Record(1234, "true,true,true", items), "Another, Version=0.0"));

  EXPECT_EQ(Launch().playerData->levelStats[0].GetStarsAchieved(), 3);
  StoreManager::Give(kCoins, 100);
  EXPECT_EQ(ReadFile(kSave), Wrapped(Record(1334, "true,true,true", items)));
}

TEST_F(SaveFileTest, FillsInWhatAReadableFileLacks) {
  // A readable file without coins gives a balance of 0, not the 5000 of a fresh start. Short, null
  // or missing level entries are filled up with false, missing coin fields get their usual values,
  // and the unknown member x is skipped although its text contains brackets.
  const std::pair<std::string, std::string> storedAndRead[] = {
      {R"({})", Record(0)},
      {R"({"StoreInventory":null,"levelStats":null})", Record(0)},
      {R"({"StoreInventory":{},"levelStats":[{"objectivesCompleted":[true]},null,{}]})",
       Record(0, "true,false,false")},
      {R"({"x":["[[{",1],"StoreInventory":{"COIN_CURRENCY":{"$type":"Corvane.Currency","balance":7}}})",
       Record(7)},
  };
  for (const auto& [stored, read] : storedAndRead) {
    WriteFile(kSave, Packed(stored));
    Launch();
    EXPECT_EQ(ReadFile(kSave), Wrapped(read)) << stored;
  }
}

TEST_F(SaveFileTest, SetsEachUnreadableFileAsideAndStartsAfresh) {
  const auto item = [](const std::string& fields) {
    return Packed(R"({"StoreInventory":{"A":{)" + fields + "}}}");
  };
  const auto changed = [](const std::string& from, const std::string& to) {
    // The text {} is two bytes long, so its length and content appear as \x02{} in the bytes,
    // which the length cases below search for. A pattern that did not occur would make replace
    // throw.
    std::string bytes = Packed("{}");
    return bytes.replace(bytes.find(from), from.size(), to);
  };
  // The first cases damage the outer layer: a different class name, a length of 2147483647 with
  // two bytes behind it, the length 2 stretched over six bytes, and data after the end. The next
  // ones hold text that is no object, is cut short, nests 50,000 deep or has numbers for booleans.
  // The items lack a type, name one that is no item, contradict their own type or hold a balance
  // that is no 32-bit integer: 4294967297 would wrap to 1.
  const std::string unreadable[] = {
      changed("WrapperV1", "WrapperV2"),
      changed("\x02{}", "\xFF\xFF\xFF\xFF\x07{}"),
      changed("\x02{}", "\x82\x80\x80\x80\x80\x00{}"s),
      Packed("{}") + "more",
      Packed("[]"),
      Packed("{\"currentBatId\":1"),
      Packed(R"({"x":)" + std::string(50'000, '[') + std::string(50'000, ']') + R"(,"y":1})"),
      Packed(R"({"levelStats":[{"objectivesCompleted":[1,0,0]}]})"),
      item(R"("balance":1)"),
      item(R"("$type":"Corvane.StoreManager")"),
      item(R"("$type":"Corvane.Currency","virtualItemType":"UPGRADABLE")"),
      item(R"("$type":"Corvane.Currency","balance":4294967297)"),
      item(R"("$type":"Corvane.Currency","balance":1.5)"),
  };
  int kept = 0;
  for (const std::string& bytes : unreadable) {
    // Kept files are numbered upwards and never overwritten, so the nth unreadable file is found
    // under kept-n.
    SCOPED_TRACE(++kept);
    WriteFile(kSave, bytes);
    Launch();
    const std::string keptName = "PlayerData.dat.kept-" + std::to_string(kept);
    EXPECT_EQ(ReadFile(keptName), bytes);
    EXPECT_THAT(log, Contains(HasSubstr(keptName)));
    EXPECT_EQ(ReadFile(kSave), Wrapped(Record(5000)));
  }
}

TEST_F(SaveFileTest, SurvivesEveryTruncationAndKeepsItsBytes) {
  const std::string whole = Wrapped(Record(1234));
  const std::string keptName = "PlayerData.dat.kept-1";
  // Length 0 is included: an empty file is also set aside and does not count as a missing one.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    WriteFile(kSave, whole.substr(0, length));
    Launch();
    ASSERT_EQ(Coins(), 5000) << length;
    ASSERT_EQ(ReadFile(keptName), whole.substr(0, length));
    // Removing the kept file frees the number 1, so each round can look under the same name.
    ASSERT_TRUE(std::filesystem::remove(PathOf(keptName)));
  }
}

TEST_F(SaveFileTest, AWriteThatRunsOutOfRoomKeepsTheOldFileAndTellsThePlayer) {
  Launch();
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // The fifty level entries alone take more than 2000 bytes, so a limit of 1000 stops the save
  // partway. Only the soft limit is lowered, since a process may raise that again up to the hard
  // one.
  const rlimit halfASave{1000, usual.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error that
  // the game can handle.
  const auto usualHandler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &halfASave);
  StoreManager::Give(kCoins, 1);
  setrlimit(RLIMIT_FSIZE, &usual);
  signal(SIGXFSZ, usualHandler);

  EXPECT_EQ(ReadFile(kSave), Wrapped(Record(5000)));
  EXPECT_FALSE(std::filesystem::exists(PathOf("PlayerData.dat.tmp")));
  EXPECT_THAT(log, Contains(HasSubstr("cannot write PlayerData.dat")));
  EXPECT_TRUE(engine::Device<engine::Toast>().TakeNext());

  StoreManager::Give(kCoins, 1);
  // The coin from the failed save was still held in memory, so this save writes 5000 + 1 + 1.
  EXPECT_EQ(ReadFile(kSave), Wrapped(Record(5002)));
}

TEST_F(SaveFileTest, BeingKilledWhileSavingLeavesTheOldOrTheNewProgress) {
  // The counter must lie in shared memory. After fork the child has its own copy of ordinary
  // variables, and the parent would never see them change.
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto& saved = *new (shared) std::atomic<int>;
  engine::RandomSource chance(7);

  Launch();
  for (int round = 0; round < 100 && !HasFailure(); ++round) {
    const int before = saved = Coins();
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // The child never leaves this loop, so it cannot go on to run the rest of the test. It notes
      // each balance only after Give has returned.
      for (;;) {
        StoreManager::Give(kCoins, 1);
        saved = Coins();
      }
    }
    while (saved == before) std::this_thread::yield();
    // The wait for the first finished save ensures that the kill meets a child that is saving, and
    // the random delay moves the moment about within a save. The fixed seed repeats the same
    // delays in each run.
    std::this_thread::sleep_for(std::chrono::microseconds(chance.Integer(0, 3000)));
    kill(saver, SIGKILL);
    // The child must be gone before the launch, or both processes could use the same files.
    waitpid(saver, nullptr, 0);

    Launch();
    // The kill can fall after the file was replaced but before the balance was noted. With 5040
    // noted, the file may hold 5040 or 5041, but nothing older.
    EXPECT_THAT(Coins(), testing::AnyOf(saved.load(), saved + 1));
  }
  munmap(shared, sizeof saved);
}

}  // namespace
}  // namespace Corvane
