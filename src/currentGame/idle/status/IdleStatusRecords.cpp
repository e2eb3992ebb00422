/*
 * Makes four status record types known to the record registry, so that their fields can be read
 * and written by name. One template serves all four: it walks a default-made sample to learn the
 * field names, then gives the builder a getter and a setter for each name. Both find their field
 * again by walking the visitor of the record they are given.
 */
#include "currentGame/idle/status/IdleStatusRecords.h"

#include "currentGame/idle/status/IdleFactoryStatus.h"
#include "currentGame/idle/status/IdleInfrastructureStatus.h"
#include "currentGame/idle/status/IdleProductionSpot.h"
#include "currentGame/idle/status/IdleResourceStatus.h"
#include "platform/RecordRegistry.h"

#include <string>
#include <type_traits>

namespace currentGame::idle::status {

namespace {
// Every field the record visits travels by its name; a field the text lacks takes its zero value.
template <class T> void registerStatus(platform::RecordRegistry& registry) {
    if (registry.hasClass(T::CLASS_NAME)) return;
    auto builder = registry.registerClass<T>(T::CLASS_NAME);
    T sample;
    sample.visitFields([&builder](const char* name, auto&) {
        // Copied into a string because the two lambdas below keep the name after this visit has
        // ended.
        const std::string key = name;
        builder.field(
            key,
            [key](const T& record) {
                // Stays a default Value if no visited name equals the key.
                platform::Value out;
                record.visitFields([&](const char* n, const auto& field) {
                    if (key == n) out = platform::toValue(field);
                });
                return out;
            },
            [key](T& record, const platform::Value* value) {
                record.visitFields([&](const char* n, auto& field) {
                    // The visitor has no early exit, so fields with other names are passed over
                    // one by one.
                    if (key != n) return;
                    using F = std::remove_cvref_t<decltype(field)>;
                    if (value)
                        platform::RecordCodec<F>::decode(*value, field);
                    else
                        platform::RecordCodec<F>::zero(field);
                });
            });
    });
}
} // namespace

void registerIdleStatusRecords() {
    auto& registry = platform::RecordRegistry::instance();
    registerStatus<IdleFactoryStatus>(registry);
    registerStatus<IdleInfrastructureStatus>(registry);
    registerStatus<IdleProductionSpot>(registry);
    registerStatus<IdleResourceStatus>(registry);
}

} // namespace currentGame::idle::status
