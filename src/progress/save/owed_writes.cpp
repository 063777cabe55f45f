/*
 * The repeating timer and the quit handler end in the same storage call; the first try comes one
 * interval after enabling.
 */
#include "progress/save/owed_writes.h"

#include "engine/device/storage.h"
#include "engine/scene/world.h"

namespace Corvane {
namespace {

void WriteOwed() { engine::Device<engine::Storage>().WriteOwed(); }

}  // namespace

void OwedWrites::OnEnable() { CallRepeating(kRetrySeconds, kRetrySeconds, WriteOwed); }

void OwedWrites::OnApplicationQuit() { WriteOwed(); }

}  // namespace Corvane
