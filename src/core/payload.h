#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/math/vector.h"

namespace engine {
class Component;
}

/// Named values, under the keys of CorvaneStrings.
using PayloadMap = std::map<std::string, std::variant<int, float, engine::Vec3>>;

/// The one value that goes with a bus event. An enumeration travels as its number. Reading it as
/// something that it is not throws.
class Payload {
 public:
  using Value = std::variant<std::monostate, int, double, std::string, engine::Vec3, PayloadMap,
                             engine::Component*>;

  Payload() = default;
  template <class T>
  requires std::is_constructible_v<Value, T> Payload(T value) : value_(std::move(value)) {}
  template <class Enum>
  requires std::is_enum_v<Enum> Payload(Enum value) : value_(static_cast<int>(value)) {}

  bool IsNone() const { return Holds<std::monostate>(); }

  template <class T>
  bool Holds() const {
    return std::holds_alternative<T>(value_);
  }

  template <class T>
  decltype(auto) As() const {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(std::get<int>(value_));
    } else {
      return std::get<T>(value_);
    }
  }

  /// One entry of a map.
  template <class T>
  T At(const std::string& key) const {
    return std::get<T>(As<PayloadMap>().at(key));
  }

  const Value& Contents() const { return value_; }

 private:
  Value value_;
};
