#include "engine/core/Subscriptions.h"

namespace engine {

void Subscriptions::Clear() {
    // One at a time from the back, so that whatever a removal sets off finds the record
    // as it stands.
    while (!entries_.empty()) {
        const Entry entry = entries_.back();
        entries_.pop_back();
        if (!entry.life.expired()) entry.remove(entry.event, entry.object, entry.token);
    }
}

}  // namespace engine
