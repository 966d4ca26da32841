/*
 * Keeps one maker for the title and one for the map, and swaps scenes through the director. Each
 * maker is a static inside its accessor, built on first use, so registering works however early it
 * happens. Registering again replaces the earlier maker.
 */
#include "src/common/SceneFactory.h"

#include "engine/scene/Director.h"

namespace {
SceneFactory::Maker& titleMaker() {
    static SceneFactory::Maker maker;
    return maker;
}
SceneFactory::Maker& mapMaker() {
    static SceneFactory::Maker maker;
    return maker;
}
eng::RefPtr<eng::Scene> make(const SceneFactory::Maker& maker) { return maker ? maker() : nullptr; }
}  // namespace

void SceneFactory::setTitleScene(Maker maker) { titleMaker() = std::move(maker); }
void SceneFactory::setMapScene(Maker maker) { mapMaker() = std::move(maker); }
eng::RefPtr<eng::Scene> SceneFactory::createTitleScene() { return make(titleMaker()); }
eng::RefPtr<eng::Scene> SceneFactory::createMapScene() { return make(mapMaker()); }

bool SceneFactory::open(eng::RefPtr<eng::Scene> scene) {
    if (!scene) return false;
    eng::Director::getInstance().replaceScene(scene.get());
    return true;
}
