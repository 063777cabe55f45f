/*
 * Notes an activation with the social service, at once if it is running and otherwise from the
 * callback of its start.
 */
#include "services/ovro_social.h"

#include "core/corvane_utils.h"
#include "engine/device/social.h"
#include "engine/scene/world.h"

void OvroSocial::Initialize() {
  auto& social = engine::Device<engine::Social>();
  if (social.IsStarted()) {
    social.NoteActivation();
  } else {
    social.Start(InitCallback);
  }
}

void OvroSocial::InitCallback() {
  auto& social = engine::Device<engine::Social>();
  // Being called back does not mean success, so the state is asked again before an activation is
  // noted.
  if (social.IsStarted()) {
    CorvaneUtils::Log("OvroSocial, the social service is initialised");
    social.NoteActivation();
  } else {
    CorvaneUtils::Log("OvroSocial, the social service failed to initialise");
  }
}
