/*
 * Hands out one shared hook table, built on first use.
 */
#include "src/meta/MapHooks.h"

MapHooks& MapHooks::get() {
    static MapHooks hooks;
    return hooks;
}
