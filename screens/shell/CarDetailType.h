#pragma once

namespace velmor {

/// The tabs of the car detail, in their order.
enum class CarDetailType { TimeAttack, Avatar, Basic, Burst, Story };

}  // namespace velmor
