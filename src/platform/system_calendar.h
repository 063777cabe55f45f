#pragma once

#include "engine/device/calendar.h"

namespace platform {

/// The machine's clock and time zone.
class SystemCalendar final : public engine::Calendar {
 public:
  engine::LocalTime LocalNow() const override;
  engine::UniversalTime UniversalNow() const override;
};

}  // namespace platform
