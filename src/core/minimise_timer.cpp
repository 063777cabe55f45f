/*
 * Turns pause and focus callbacks into two bus events, with isPaused pairing them so that each
 * pause is added to the total once.
 */
#include "core/minimise_timer.h"

#include "core/ovro_event_handler.h"
#include "engine/scene/world.h"

namespace Corvane::P2 {

using namespace engine;

void MinimiseTimer::OnApplicationPause(bool paused) {
  if (paused) GoToMinimize();
}

void MinimiseTimer::OnApplicationFocus(bool focused) {
  if (focused) GoToMaximize();
}

void MinimiseTimer::GoToMinimize() {
  lastMinimize = Device<Calendar>().LocalNow();
  isPaused = true;
  OvroEventHandler::TriggerEvent(EventID::GAME_MINIMISED);
}

void MinimiseTimer::GoToMaximize() {
  // Focus can return without a pause before it, and lastMinimize would then mark no pause to
  // measure.
  if (!isPaused) return;
  isPaused = false;
  const std::chrono::duration<double> pause = Device<Calendar>().LocalNow() - lastMinimize;
  // The total accumulates: pauses of 10 and then 5 seconds publish 10 and then 15.
  minimizedSeconds += pause.count();
  OvroEventHandler::TriggerEvent(EventID::GAME_MAXIMISED, minimizedSeconds);
}

}  // namespace Corvane::P2
