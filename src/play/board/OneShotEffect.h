// A skeletal effect played once: loaded from its file, put on a parent,
// playing one movement and removing itself when that movement ends.
#pragma once

#include "engine/anim/Armature.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

namespace eng {
class Node;
}

// The armature `name` from `file`; null when the content lacks it.
eng::RefPtr<eng::Armature> loadArmature(const char* name, const char* file);

// Plays movement index `movement` of `name` on `parent` at `at` (z `z`,
// scale `scale`) and removes it at the movement's end; null when missing.
eng::Armature* playOneShot(eng::Node& parent, const char* name, const char* file, int movement, int z,
                           eng::Vec2 at, float scale = 1.f);
