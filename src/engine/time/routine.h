#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

/// What a routine can `co_await`; made by the functions below.
struct Wait {
  enum class Phase { Frame, EndOfFrame };

  Phase phase = Phase::Frame;
  /// Frames that must pass first.
  std::int64_t frames = 1;
  /// If set, asked once a frame until it holds.
  std::function<bool()> condition;
};

/// Game time, rounded up to whole frames, and one frame at least.
Wait Seconds(float seconds);
Wait NextFrame();
/// After this frame's after-frame calls, before it is drawn.
Wait EndOfFrame();
/// The first later frame in which `condition` holds.
Wait Until(std::function<bool()> condition);

/// A coroutine that waits in game time. It does nothing until Component::StartRoutine is given it.
/// Its parameters must be values, and it must not be a capturing lambda: it outlives the call.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    static std::suspend_always initial_suspend() noexcept { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(const Wait& next) {
      wait = next;
      return {};
    }
    static void return_void() {}
    static void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace engine
