/*
 * The step reaches update(), which skips an empty function; clones and reverses carry the same
 * function.
 */
#include "engine/action/CallFunc.h"

namespace eng {

RefPtr<CallFunc> CallFunc::create(std::function<void()> fn) {
    return RefPtr<CallFunc>(new CallFunc(std::move(fn)));
}

RefPtr<Action> CallFunc::clone() const { return create(fn_); }

RefPtr<Action> CallFunc::reverse() const { return create(fn_); }

void CallFunc::update(float) {
    if (fn_) fn_();
}

}  // namespace eng
