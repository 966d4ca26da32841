/*
 * Builds the shared hooks on the first call and keeps them.
 */
#include "src/sim/HarnessHooks.h"

namespace sim {

HarnessHooks& hooks() {
    static HarnessHooks instance;
    return instance;
}

}  // namespace sim
