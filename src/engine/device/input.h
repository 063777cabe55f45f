#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// A finger or the mouse.
struct PointerEvent {
  /// A cancelled pointer is gone without having been lifted on purpose: it clicks nothing.
  enum class Kind { Down, Move, Up, Cancel };

  Kind kind = Kind::Down;
  int id = 0;
  /// Window pixels from the top left.
  Vec2 position;
};

/// Fingers, keys and the wheel. What is posted between two frames takes effect in the second.
class Input {
 public:
  /// In pixels.
  Vec2 windowSize{1920, 1080};

  /// A move or a lift of a pointer that is not down, and a second press of one that is, are
  /// ignored.
  void PointerDown(int id, Vec2 position);
  void PointerMove(int id, Vec2 position);
  void PointerUp(int id);
  /// Keys go by their SDL names: "A", "1", "Space", "Left".
  void KeyDown(const std::string& name);
  void KeyUp(const std::string& name);
  /// Notches, positive toward the next page (the wheel rolled down or pushed right).
  void TurnWheel(float notches) { posted_.wheel += notches; }
  /// Cancels every pointer and lifts every key.
  void ReleaseAll();

  /// This frame's, in order.
  const std::vector<PointerEvent>& PointerEvents() const { return frame_.pointers; }
  bool WasKeyPressed(std::string_view name) const { return frame_.keys.contains(name); }
  bool IsKeyHeld(std::string_view name) const { return heldKeys_.contains(name); }
  float Wheel() const { return frame_.wheel; }

 private:
  friend class World;
  using KeySet = std::set<std::string, std::less<>>;

  struct Events {
    std::vector<PointerEvent> pointers;
    KeySet keys;
    float wheel = 0;
  };

  void BeginFrame();

  Events posted_;
  Events frame_;
  KeySet heldKeys_;
  std::map<int, Vec2> heldPointers_;
};

}  // namespace engine
