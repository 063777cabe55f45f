/*
 * Converts the player record to JSON text and back. One visitor lists the stored fields of each
 * item class, and the overloads of `Stored` and `Read` deal with the value types, so a field added
 * to the visitor is both written and read. Reading starts from a default record and overwrites
 * what the text supplies. The inventory is an object keyed by item id, and the "$type" of an entry
 * decides which class is created before its fields are filled in.
 */
#include "progress/save/player_data_json.h"

#include <stdexcept>

#include "progress/json_fields.h"
#include "progress/store/items.h"

namespace Corvane {
namespace {

/// Our own files nest four deep.
constexpr int kMaxDepth = 32;

// This list and the next are indexed by enum value when writing, so their order must follow the
// enums. The texts stand in saved files, and a renamed one would no longer match them.
constexpr std::string_view kItemTypeNames[] = {"CURRENCY", "CONSUMABLE", "EQUIPABLE", "UPGRADABLE"};
constexpr std::string_view kCategoryNames[] = {"BATS", "HELMETS", "GLARES", "MERCHANDISE"};

std::string StoredClassName(VirtualItemType type) {
  return "Corvane." + std::string(VirtualItem::ClassName(type));
}

/// Calls `field(key, value)` for each field of the item's own class, in the order of the file.
/// Writing and reading share this one list.
template <class Visitor>
void VisitOwnFields(VirtualItem& item, Visitor field) {
  // The item is not const because the reader assigns through these same references; the writer
  // only looks at them.
  if (auto* currency = dynamic_cast<Currency*>(&item)) {
    field("balance", currency->balance);
    field("maxBalance", currency->maxBalance);
  } else if (auto* consumable = dynamic_cast<Consumable*>(&item)) {
    field("purchasePrice", consumable->purchasePrice);
    field("purchaseCurrency", consumable->purchaseCurrency);
    field("balance", consumable->balance);
  } else if (auto* equipable = dynamic_cast<Equipable*>(&item)) {
    field("isPurchased", equipable->isPurchased);
    field("isEquiped", equipable->isEquiped);
    field("purchasePrice", equipable->purchasePrice);
    field("purchaseCurrency", equipable->purchaseCurrency);
    field("equipmentCategory", equipable->equipmentCategory);
  } else if (auto* upgradable = dynamic_cast<Upgradable*>(&item)) {
    field("currentLevel", upgradable->currentLevel);
    field("maximumLevel", upgradable->maximumLevel);
    field("purchaseCurrency", upgradable->purchaseCurrency);
    field("UPGRADE_VALUE_LEVEL", upgradable->UPGRADE_VALUE_LEVEL);
  }
}

// Takes whatever the JSON library converts by itself. The plain overloads below win over this
// template for their types; without the first, a category would be stored as a number.
template <class T>
Json Stored(const T& value) {
  return value;
}

Json Stored(Equipable::EquipmentCategory category) {
  return kCategoryNames[static_cast<int>(category)];
}

Json Stored(const Inventory& inventory) {
  // Made an object at once, so that an empty inventory is written as {} and not as null.
  Json items = Json::object();
  for (const auto& item : inventory.Items()) {
    Json& stored = items[item->itemId];
    VisitOwnFields(*item, [&](const char* key, const auto& value) { stored[key] = Stored(value); });
    stored["itemId"] = item->itemId;
    stored["virtualItemType"] = kItemTypeNames[static_cast<int>(item->virtualItemType)];
    stored["$type"] = StoredClassName(item->virtualItemType);
  }
  return items;
}

// Returns the value so that the check can sit inside an expression. It is needed because the
// library's `size()` gives 1 for a number and its `contains()` gives false for anything but an
// object, so a wrong kind would slip through.
const Json& Expect(const Json& value, Json::value_t kind) {
  if (value.type() != kind) {
    throw std::runtime_error(std::string("a stored ") + value.type_name() + " is out of place");
  }
  return value;
}

void Read(const Json& stored, int& value) { value = AsInt(stored); }
void Read(const Json& stored, bool& value) { value = stored.get<bool>(); }

void Read(const Json& stored, std::string& value) {
  // A stored null leaves the initial text in place.
  if (!stored.is_null()) value = stored.get<std::string>();
}

void Read(const Json& stored, Equipable::EquipmentCategory& value) {
  value = AsEnum<Equipable::EquipmentCategory>(stored, kCategoryNames);
}

template <class T, std::size_t N>
void Read(const Json& stored, std::array<T, N>& values) {
  if (stored.is_null()) return;
  // Surplus elements are ignored and absent ones keep their values: [true] read into three cleared
  // flags sets the first and leaves two false.
  const std::size_t count = std::min(N, Expect(stored, Json::value_t::array).size());
  for (std::size_t i = 0; i < count; ++i) Read(stored[i], values[i]);
}

// Declared ahead of `ReadMember`, because a template finds only the overloads declared before it;
// argument-dependent lookup does not reach into an unnamed namespace.
void Read(const Json& stored, Inventory& inventory);
void Read(const Json& stored, std::vector<P2::LevelStats>& levels);

template <class T>
void ReadMember(const Json& object, const char* key, T& value) {
  // A missing key leaves `value` untouched, but an `object` that is not a JSON object throws.
  if (Expect(object, Json::value_t::object).contains(key)) Read(object[key], value);
}

std::unique_ptr<VirtualItem> NewItem(const std::string& className, const std::string& id) {
  // Builds one item of each class and keeps the one whose own kind gives the wanted name, so
  // reading and writing share `StoredClassName`. The arguments are placeholders for the stored
  // fields to replace.
  std::unique_ptr<VirtualItem> kinds[] = {
      std::make_unique<Currency>(id),
      std::make_unique<Consumable>(id, "", 0),
      std::make_unique<Equipable>(id, false, "", 0, Equipable::EquipmentCategory::BATS),
      std::make_unique<Upgradable>(id, "", 0, 0),
  };
  for (auto& item : kinds) {
    if (StoredClassName(item->virtualItemType) == className) return std::move(item);
  }
  throw std::runtime_error("\"$type\" does not name a class of item");
}

void Read(const Json& stored, Inventory& inventory) {
  if (stored.is_null()) return;
  for (const auto& entry : Expect(stored, Json::value_t::object).items()) {
    const Json& fields = entry.value();
    if (fields.is_null()) continue;
    // The id comes from the entry's key; a stored "itemId" is not consulted. A missing "$type"
    // throws in `at`.
    auto item = NewItem(fields.at("$type").get<std::string>(), entry.key());
    VisitOwnFields(*item, [&](const char* key, auto& value) { ReadMember(fields, key, value); });
    // The kind may be absent, but where it is present it must agree with the class that "$type"
    // chose.
    if (fields.contains("virtualItemType") &&
        AsEnum<VirtualItemType>(fields["virtualItemType"], kItemTypeNames) !=
            item->virtualItemType) {
      throw std::runtime_error("an item's kind and class disagree");
    }
    inventory.Add(std::move(item));
  }
}

void Read(const Json& stored, std::vector<P2::LevelStats>& levels) {
  if (stored.is_null()) return;
  // The list only grows: with 100 levels, a file of 5 leaves the other 95 without stars, and a
  // file of 120 keeps all its entries.
  levels.resize(std::max(levels.size(), Expect(stored, Json::value_t::array).size()));
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // Fresh for each entry, so a null entry or one without the member means no stars.
    P2::LevelStats::Flags flags{};
    if (!stored[i].is_null()) ReadMember(stored[i], "objectivesCompleted", flags);
    levels[i] = P2::LevelStats(flags);
  }
}

/// Runs before the parser, whose values copy themselves recursively.
void CheckNesting(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the character after a backslash, so an escaped quote does not end the string and
      // brackets inside it stay uncounted.
      if (c == '\\') ++i;
    } else if (c == '{' || c == '[') {
      // 32 open brackets pass and the 33rd throws. Surplus closing brackets can take the depth
      // below zero, but such text is malformed and the parser rejects it.
      if (++depth > kMaxDepth) throw std::runtime_error("the text is nested too deeply");
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
}

}  // namespace

std::string ToJson(const PlayerData& data) {
  Json levels = Json::array();
  for (const P2::LevelStats& level : data.levelStats) {
    // `emplace_back()` appends a null, which the `[]` then turns into an object.
    levels.emplace_back()["objectivesCompleted"] = level.ObjectivesCompleted();
  }
  Json record;
  // An absent inventory is written as null, which `Read` passes over, so it comes back empty.
  record["StoreInventory"] = data.StoreInventory ? Stored(*data.StoreInventory) : Json();
  record["levelStats"] = std::move(levels);
  record["currentBatId"] = data.currentBatId;
  return record.dump();
}

PlayerData PlayerDataFromJson(std::string_view text) {
  CheckNesting(text);
  const Json record = Json::parse(text);
  // The constructor supplies the inventory, which is what makes the dereference below valid.
  PlayerData data;
  ReadMember(record, "StoreInventory", *data.StoreInventory);
  ReadMember(record, "levelStats", data.levelStats);
  ReadMember(record, "currentBatId", data.currentBatId);
  return data;
}

}  // namespace Corvane
