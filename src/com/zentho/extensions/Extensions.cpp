/*
 * Forwards sharing, rating and savegame requests by name to a single context kept in a
 * function-local static. The context is made on first use by the factory given to
 * setContextFactory; without a factory, or when it yields null, requests do nothing.
 */
#include "com/zentho/extensions/Extensions.h"

namespace com::zentho::extensions {

namespace {
struct State {
    std::unique_ptr<ExtensionContext> context;
    Extensions::ContextFactory factory;
};
State& state() {
    static State s;
    return s;
}
} // namespace

ExtensionContext* Extensions::context() {
    auto& s = state();
    // A null result is not remembered, so the factory is asked again at the next request.
    if (!s.context && s.factory) s.context = s.factory(EXTENSION_ID);
    return s.context.get();
}

void Extensions::shareText(const std::string& title, const std::string& message) {
    if (auto* c = context()) c->call("shareText", {title, message});
}

void Extensions::shareImage(const Bitmap& bmp, const std::string& title, const std::string& message) {
    if (auto* c = context()) c->call("shareImage", {bmp, title, message});
}

void Extensions::openRatings(const std::string& packageName) {
    if (auto* c = context()) c->call("openRatings", {packageName});
}

std::string Extensions::normalizeSavegame() {
    auto* c = context();
    if (!c) return "";
    return c->call("normalizeSavegame", {}).value_or("");
}

// The factory is kept, so a later request makes a new context.
void Extensions::dispose() {
    auto& s = state();
    if (!s.context) return;
    s.context->dispose();
    s.context.reset();
}

bool Extensions::hasContext() {
    return state().context != nullptr;
}

void Extensions::setContextFactory(ContextFactory factory) {
    state().factory = std::move(factory);
}

// Forgets the factory too, so requests do nothing until another is set.
void Extensions::reset() {
    state() = {};
}

} // namespace com::zentho::extensions
