/*
 * Reads the director's visible size once, in each constructor, so the director must know that size
 * before a scene or layer is created.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace eng {

Scene::Scene() {
    setContentSize(Director::getInstance().getVisibleSize());
    setAnchorPoint({0.f, 0.f});
}

RefPtr<Scene> Scene::create() { return RefPtr<Scene>(new Scene()); }

Layer::Layer() {
    setContentSize(Director::getInstance().getVisibleSize());
    setAnchorPoint({0.f, 0.f});
}

RefPtr<Layer> Layer::create() { return RefPtr<Layer>(new Layer()); }

}  // namespace eng
