// Feeds arbitrary bytes to both layers of the save file's reader. It may refuse them; it must not
// crash or hang, and whatever it accepts must be fit to play with and survive being saved again.
//
//     CXX=clang++ cmake -B build/fuzz -G Ninja -DPAVONIX_FUZZ=ON
//     cmake --build build/fuzz --target fuzz_save
//     build/fuzz/bin/fuzz_save -max_total_time=300 -timeout=5 $(mktemp -d) tools/fuzz_save/seeds

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "progress/global_variables.h"
#include "progress/save/player_data_json.h"
#include "progress/save/save_wrapper.h"
#include "progress/store_manager.h"

namespace {

using namespace Corvane;

/// Bytes that are no wrapper are tried as the inner text, or the fuzzer would seldom reach it.
std::string InnerText(std::string_view bytes) {
  try {
    return PlayerDataSaveWrapperV1::FromBytes(bytes).playerDataString;
  } catch (const std::exception&) {
    return std::string(bytes);
  }
}

std::optional<PlayerData> Read(std::string_view text) {
  try {
    return PlayerDataFromJson(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

// The items refer to the store, which would bring in the whole engine. Reading never pays a price.
int StoreManager::GetBalance(std::string_view /*itemId*/) { std::abort(); }
void StoreManager::Take(std::string_view /*itemId*/, int /*quantity*/) { std::abort(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const auto data = Read(InnerText({reinterpret_cast<const char*>(bytes), size}));
  if (!data) return 0;

  Require(std::ssize(data->levelStats) >= GlobalVariables::TotalLevelsInGame);
  const std::string saved = ToJson(*data);
  Require(ToJson(PlayerDataFromJson(InnerText(PlayerDataSaveWrapperV1{saved}.ToBytes()))) == saved);

  for (const auto& item : data->StoreInventory->Items()) {
    item->Give(item->GetPurchaseValue());
    item->Give(item->GetBalance());
    item->Take(item->GetBalance());
  }
  return 0;
}
