#pragma once

#include "waveform.h"

/// Every sound of the game, finished and at its level.
namespace sounds {

// The stands.
Signal MatchAmbience(Dice& dice);
Signal PracticeAmbience(Dice& dice);
Signal ShotReaction(Dice& dice);
Signal Cheer(Dice& dice);
Signal Groan(Dice& dice);
Signal Ovation(Dice& dice);

// The middle.
Signal RunUp(Dice& dice);
Signal BatCrack(Dice& dice);
Signal Thump(Dice& dice);
Signal StumpRattle(Dice& dice);
Signal Chime(Dice& dice);

}  // namespace sounds
