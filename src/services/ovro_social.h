#pragma once

/// Tells the social service that the game has been opened. Nothing waits for it.
namespace OvroSocial {

/// Starts the service first if it has not been started.
void Initialize();
void InitCallback();

}  // namespace OvroSocial
