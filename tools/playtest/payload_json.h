#pragma once

#include <nlohmann/json.hpp>

#include "core/payload.h"

namespace playtest {

using Json = nlohmann::ordered_json;

/// With the digits that single precision has, so that 0.1 is written as 0.1.
Json ToJson(float number);
Json ToJson(engine::Vec3 vector);

/// Maps become objects, vectors arrays, enumerations numbers, and a component its object's name.
Json ToJson(const Payload& payload);

/// The reverse. Throws for JSON that no payload looks like.
Payload PayloadFrom(const Json& json);

/// Game seconds, to the millisecond.
Json TimeToJson(double seconds);

/// One line, even if a text is not valid UTF-8.
std::string ToLine(const Json& json);

}  // namespace playtest
