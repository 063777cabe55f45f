/*
 * Collects pointer and key events between frames and hands them over in one batch. The held
 * pointers and keys filter what is posted: a repeated press is dropped, and a move or release
 * counts only for a pointer that is down.
 */
#include "engine/device/input.h"

#include <utility>

namespace engine {

void Input::PointerDown(int id, Vec2 position) {
  if (heldPointers_.emplace(id, position).second) {
    posted_.pointers.push_back({PointerEvent::Kind::Down, id, position});
  }
}

void Input::PointerMove(int id, Vec2 position) {
  const auto held = heldPointers_.find(id);
  if (held == heldPointers_.end()) return;
  held->second = position;
  posted_.pointers.push_back({PointerEvent::Kind::Move, id, position});
}

void Input::PointerUp(int id) {
  // An unknown id extracts nothing; otherwise the release is posted at the last known position.
  if (const auto held = heldPointers_.extract(id)) {
    posted_.pointers.push_back({PointerEvent::Kind::Up, id, held.mapped()});
  }
}

void Input::KeyDown(const std::string& name) {
  if (heldKeys_.insert(name).second) posted_.keys.insert(name);
}

// Leaves the posted press alone, so a key tapped between two frames is still seen.
void Input::KeyUp(const std::string& name) { heldKeys_.erase(name); }

void Input::ReleaseAll() {
  for (const auto& [id, position] : heldPointers_) {
    posted_.pointers.push_back({PointerEvent::Kind::Cancel, id, position});
  }
  heldPointers_.clear();
  heldKeys_.clear();
}

void Input::BeginFrame() { frame_ = std::exchange(posted_, {}); }

}  // namespace engine
