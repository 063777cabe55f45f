/*
 * Converts bus payloads to JSON and back, and writes JSON as text. On the way out JsonMaker picks
 * an overload by the type that the payload holds, and visits the values of a map with itself; on
 * the way in PayloadFrom tests the kind of JSON in turn. A round trip can change the type: a lone
 * float comes back as a double, and a component as its object's name.
 */
#include "playtest/payload_json.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "core/corvane_strings.h"
#include "engine/scene/scene_object.h"
#include "progress/json_fields.h"

namespace playtest {

using engine::Vec3;

namespace {

struct JsonMaker {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(int number) const { return number; }
  Json operator()(float number) const { return ToJson(number); }
  Json operator()(double number) const { return number; }
  Json operator()(const std::string& text) const { return text; }
  Json operator()(Vec3 vector) const { return ToJson(vector); }
  Json operator()(engine::Component* component) const { return component->Object().name; }
  Json operator()(const PayloadMap& map) const {
    Json object = Json::object();
    for (const auto& [key, value] : map) object[key] = std::visit(*this, value);
    return object;
  }
};

Vec3 VectorFrom(const Json& json) {
  if (json.size() != 3) throw std::runtime_error("a vector has three numbers");
  return {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()};
}

PayloadMap MapFrom(const Json& json) {
  PayloadMap map;
  for (const auto& [key, value] : json.items()) {
    // JSON cannot tell a force of 2 from the integer 2.
    const bool isForce = key == Corvane::CorvaneStrings::FinalBall3Force;
    if (value.is_array()) {
      map[key] = VectorFrom(value);
    } else if (value.is_number_integer() && !isForce) {
      map[key] = Corvane::AsInt(value);
    } else {
      // Text, null or an object inside a map ends up here, and get throws.
      map[key] = value.get<float>();
    }
  }
  return map;
}

}  // namespace

// A plain cast to double would write 0.1f as 0.10000000149011612, while the shortest digits, read
// back, give 0.1.
Json ToJson(float number) { return std::strtod(fmt::format("{}", number).c_str(), nullptr); }

Json ToJson(Vec3 vector) {
  return Json::array({ToJson(vector.x), ToJson(vector.y), ToJson(vector.z)});
}

Json ToJson(const Payload& payload) { return std::visit(JsonMaker{}, payload.Contents()); }

Payload PayloadFrom(const Json& json) {
  if (json.is_null()) return {};
  // Has to come before is_number, which holds for integers too and would turn them into doubles.
  if (json.is_number_integer()) return Corvane::AsInt(json);
  if (json.is_number()) return json.get<double>();
  if (json.is_array()) return VectorFrom(json);
  if (json.is_object()) return MapFrom(json);
  return json.get<std::string>();
}

Json TimeToJson(double seconds) { return std::round(seconds * 1000) / 1000; }

// Bytes that are not valid UTF-8 become the replacement character, where the default handler would
// throw.
std::string ToLine(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playtest
