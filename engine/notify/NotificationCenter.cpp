#include "engine/notify/NotificationCenter.h"

#include <algorithm>

#include "engine/core/RefPtr.h"

namespace eng {

namespace {
NotificationCenter* gCenter = nullptr;
}

NotificationCenter& NotificationCenter::getInstance() {
    if (!gCenter) gCenter = new NotificationCenter();
    return *gCenter;
}

void NotificationCenter::destroyInstance() {
    delete gCenter;
    gCenter = nullptr;
}

void NotificationCenter::addObserver(void* observer, Handler fn, const std::string& name) {
    if (!fn) return;
    for (const auto& o : observers_)
        if (o->owner == observer && o->name == name) return;
    observers_.push_back(std::make_shared<Observer>(Observer{observer, name, std::move(fn)}));
}

void NotificationCenter::removeIf(const std::function<bool(const Observer&)>& match) {
    std::erase_if(observers_, [&match](const std::shared_ptr<Observer>& o) {
        if (!match(*o)) return false;
        o->removed = true;  // a post in progress holds it and must skip it
        return true;
    });
}

void NotificationCenter::removeObserver(void* observer, const std::string& name) {
    removeIf([&](const Observer& o) { return o.owner == observer && o.name == name; });
}

void NotificationCenter::removeAllObservers(void* observer) {
    removeIf([&](const Observer& o) { return o.owner == observer; });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // The list as it is now: handlers may add or remove observers, post
    // again, or destroy the object's last other owner.
    std::vector<std::shared_ptr<Observer>> receivers;
    for (const auto& o : observers_)
        if (o->name == name) receivers.push_back(o);
    RefPtr<Ref> keep(object);
    for (const auto& o : receivers)
        if (!o->removed) o->fn(object);
}

}  // namespace eng
