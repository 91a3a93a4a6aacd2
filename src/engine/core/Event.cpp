/*
 * Counts event tokens up from 1, leaving 0 for member-function keys.
 */
#include "engine/core/Event.h"

namespace engine::detail {
std::uint64_t NextEventToken() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace engine::detail
