// A plain scene that shows one line of text, for a run that cannot show the
// game. Its main layer is "NoticeLayer". Needs no files: the label falls
// back to the system's font.
#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace sim {

class NoticeScene {
public:
    static eng::RefPtr<eng::Scene> create(const std::string& line);
};

}  // namespace sim
