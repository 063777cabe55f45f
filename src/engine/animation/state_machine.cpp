/*
 * Looks up states by name, and checks a machine before it becomes shared and constant.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

int AnimationLayer::IndexOf(std::string_view stateName) const {
  const auto state = std::ranges::find(states, stateName, &AnimationState::name);
  return state == states.end() ? -1 : static_cast<int>(state - states.begin());
}

SharedStateMachine Share(StateMachine machine) {
  for (const AnimationLayer& layer : machine.layers) {
    if (layer.states.empty()) throw std::invalid_argument("an animation layer has no states");
    for (const Transition& transition : layer.transitions) {
      // An empty name stands for any state, so it must pass without a lookup.
      const bool leavesKnown = transition.from.empty() || layer.IndexOf(transition.from) >= 0;
      // With neither cause, a transition would be open as soon as its state began, whenever the
      // layer is asked without a trigger.
      const bool hasCause = transition.trigger || transition.exitAt;
      if (!leavesKnown || layer.IndexOf(transition.to) < 0 || !hasCause) {
        throw std::invalid_argument("bad transition from \"" + transition.from + "\" to \"" +
                                    transition.to + "\"");
      }
    }
  }
  return std::make_shared<const StateMachine>(std::move(machine));
}

}  // namespace engine
