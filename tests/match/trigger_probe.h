#pragma once

#include <initializer_list>
#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

/// Adds an animator that answers each of `triggers` by going to a state of the same name.
inline engine::Animator& AddTriggerProbe(engine::SceneObject& object,
                                         std::initializer_list<std::string> triggers) {
  engine::AnimationLayer layer{.states = {{.name = "Start"}}};
  for (const std::string& name : triggers) {
    layer.states.push_back({.name = name, .clip = engine::PlaceholderClip(name)});
    layer.transitions.push_back({.to = name, .trigger = engine::AnimationId(name)});
  }
  return object.Add<engine::Animator>(engine::Share(engine::StateMachine{{layer}}));
}
