// The two tower types: counter flow (Merkel sum) and cross flow (cell grid).
#pragma once

namespace brumel {

enum class TowerType { CounterFlow, CrossFlow };

} // namespace brumel
