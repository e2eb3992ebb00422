/*
 * Keeps the installed native extensions in one function-local static, made on first use, and lends
 * them out as plain pointers. Callers test for null and should not keep a pointer, since a setter
 * or `reset` may destroy the object.
 */
#include "zentho/facades/NativeExtensions.h"

namespace zentho::facades {

namespace {
struct Slots {
    std::shared_ptr<AdNetwork> ads;
    std::shared_ptr<SocialNetwork> social;
};
Slots& slots() {
    static Slots s;
    return s;
}
} // namespace

AdNetwork* NativeExtensions::adNetwork() {
    return slots().ads.get();
}
SocialNetwork* NativeExtensions::socialNetwork() {
    return slots().social.get();
}
void NativeExtensions::setAdNetwork(std::shared_ptr<AdNetwork> network) {
    slots().ads = std::move(network);
}
void NativeExtensions::setSocialNetwork(std::shared_ptr<SocialNetwork> network) {
    slots().social = std::move(network);
}
void NativeExtensions::reset() {
    slots() = {};
}

} // namespace zentho::facades
