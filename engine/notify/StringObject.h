// A text payload for notifications (platform messages arrive this way).
#pragma once

#include <string>

#include "engine/core/RefPtr.h"

namespace eng {

class StringObject : public Ref {
public:
    static RefPtr<StringObject> create(std::string text) {
        return RefPtr<StringObject>(new StringObject(std::move(text)));
    }
    const std::string& getString() const { return text_; }

private:
    explicit StringObject(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

}  // namespace eng
