// Named notifications between parts that must not include each other (a
// dialog telling the play screen a video reward arrived). Observers are
// called in the order they were added; one removed while a notification is
// being posted is not called after that, and one added meanwhile waits for
// the next post. Frame thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class NotificationCenter {
public:
    using Handler = std::function<void(Ref* object)>;

    static NotificationCenter& getInstance();
    static void destroyInstance();

    // `observer` is only an identity for removal. Adding the same observer
    // for the same name twice keeps the first handler.
    void addObserver(void* observer, Handler fn, const std::string& name);
    void removeObserver(void* observer, const std::string& name);
    void removeAllObservers(void* observer);
    // `object` is lent for the duration of the call.
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    struct Observer {
        void* owner;
        std::string name;
        Handler fn;
        bool removed = false;
    };
    void removeIf(const std::function<bool(const Observer&)>& match);

    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace eng
