#pragma once

namespace content {

enum class BattingModel { Swing, Tap };

/// The launch options that change what the scenes hold.
struct GameOptions {
  BattingModel batting = BattingModel::Swing;
  /// The debug keys can wipe progress, so the scenes hold them only on request.
  bool debugTools = false;
};

}  // namespace content
