// The game's save store in a scratch folder of the running test: empty at
// first, and gone with the object (a fixture member outlives TearDown, where
// the game's end closes the store).
#pragma once

#include <string>

#include "src/data/GameStore.h"
#include "tests/support/ScratchFolder.h"

namespace ogtest {

class ScratchStore {
public:
    explicit ScratchStore(const std::string& kind) : folder_(kind) {}

    // Opens the store in the folder. After GameStore::close() it opens the
    // same file again, as the next run of the game would.
    bool open() const { return GameStore::open(folder_.string()); }
    const ScratchFolder& folder() const { return folder_; }

private:
    ScratchFolder folder_;
};

}  // namespace ogtest
