#pragma once

#include "engine/ui/ui_graphics.h"

/// A text element with no behaviour of its own.
class Touchable final : public engine::UiText {};
