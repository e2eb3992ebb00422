#pragma once

#include "platform/RecordValue.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

// A value that cannot be read back: malformed text, an unknown class or enumerator, a field of the
// wrong kind. The guarded loading steps catch it and keep what they had.
class RecordReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class F, class Enable = void> struct RecordCodec;

// The fixed set of classes and enumerations that saved texts may name. Reading creates nothing
// outside it. Registration is explicit (see docs/serialization.md):
//
//   RecordRegistry::instance().registerClass<Settings>("currentGame.settings.Settings")
//       .field("sfxVolume", &Settings::sfxVolume)
//       .field("difficulty", &Settings::difficulty);
//
// A class read back starts default-constructed, then every registered field takes the value from
// the text, or its type's zero value (false, NaN, 0, null) when the text lacks it.
class RecordRegistry {
public:
    template <class T> struct FieldInfo {
        std::string name;
        std::function<Value(const T&)> write;
        // Absent field: `value` is null and the field takes its zero value.
        std::function<void(T&, const Value* value)> read;
    };

    template <class T> class ClassBuilder {
    public:
        // A data member of T or of one of its bases, converted by its RecordCodec.
        template <class C, class F> ClassBuilder& field(std::string name, F C::*member) {
            static_assert(std::is_base_of_v<C, T>, "member of another class");
            _fields->push_back({std::move(name),
                                [member](const T& o) { return RecordCodec<F>::encode(o.*member); },
                                [member](T& o, const Value* v) {
                                    if (v)
                                        RecordCodec<F>::decode(*v, o.*member);
                                    else
                                        RecordCodec<F>::zero(o.*member);
                                }});
            return *this;
        }
        // A field reached through functions; `read` receives null when the text lacks the field.
        ClassBuilder& field(std::string name, std::function<Value(const T&)> write,
                            std::function<void(T&, const Value*)> read) {
            _fields->push_back({std::move(name), std::move(write), std::move(read)});
            return *this;
        }

    private:
        friend class RecordRegistry;
        explicit ClassBuilder(std::vector<FieldInfo<T>>* fields) : _fields(fields) {}
        std::vector<FieldInfo<T>>* _fields;
    };

    static RecordRegistry& instance();
    // Forgets every registration (tests); classes register again on their next use.
    static void reset();

    // Registers T under its qualified name; a second registration of the name or type replaces the first.
    template <class T> ClassBuilder<T> registerClass(const std::string& qualifiedName) {
        static_assert(std::is_default_constructible_v<T>, "a record class needs a default constructor");
        auto entry = std::make_unique<ClassEntry<T>>();
        entry->name = qualifiedName;
        auto* fields = &entry->fields;
        addClass(std::type_index(typeid(T)), std::move(entry));
        return ClassBuilder<T>(fields);
    }

    template <class E>
    void registerEnum(const std::string& qualifiedName, std::vector<std::pair<E, std::string>> values) {
        static_assert(std::is_enum_v<E>);
        EnumEntry entry;
        entry.name = qualifiedName;
        for (auto& [v, n] : values)
            entry.values.emplace_back(static_cast<long long>(v), std::move(n));
        addEnum(std::type_index(typeid(E)), std::move(entry));
    }

    template <class T> bool knows() const {
        const std::type_index type(typeid(T));
        return _classByType.count(type) > 0 || _enumByType.count(type) > 0;
    }
    bool hasClass(std::string_view qualifiedName) const;
    bool hasEnum(std::string_view qualifiedName) const;
    bool hasEnumerator(std::string_view enumName, std::string_view valueName) const;

    template <class T> Value write(const T& object) const {
        const auto& entry = classEntry<T>();
        Instance instance{entry.name, {}};
        instance.fields.reserve(entry.fields.size());
        for (const auto& f : entry.fields)
            instance.fields.set(f.name, f.write(object));
        return instance;
    }

    // Fills `out` (which the caller passes default-constructed) from an instance of T's class.
    template <class T> void read(const Value& value, T& out) const {
        const auto& entry = classEntry<T>();
        const Instance* instance = value.asInstance();
        if (!instance)
            throw RecordReadError("expected an object of " + entry.name + ", found " +
                                  kindName(value.kind()));
        if (instance->className != entry.name)
            throw RecordReadError("expected an object of " + entry.name + ", found " + instance->className);
        for (const auto& f : entry.fields) {
            try {
                f.read(out, instance->fields.find(f.name));
            } catch (const RecordReadError& e) {
                throw RecordReadError(entry.name + "." + f.name + ": " + e.what());
            }
        }
    }

    template <class E> Enumerator enumerator(E value) const {
        const auto& entry = enumEntry<E>();
        for (const auto& [v, n] : entry.values)
            if (v == static_cast<long long>(value)) return {entry.name, n};
        throw std::logic_error("value outside the enumeration " + entry.name);
    }

    template <class E> E enumValue(const Value& value) const {
        const auto& entry = enumEntry<E>();
        const Enumerator* e = value.asEnumerator();
        if (!e)
            throw RecordReadError("expected a value of " + entry.name + ", found " + kindName(value.kind()));
        if (e->enumName != entry.name)
            throw RecordReadError("expected a value of " + entry.name + ", found one of " + e->enumName);
        for (const auto& [v, n] : entry.values)
            if (n == e->valueName) return static_cast<E>(v);
        throw RecordReadError(entry.name + " has no value " + e->valueName);
    }

private:
    struct ClassEntryBase {
        std::string name;
        virtual ~ClassEntryBase() = default;
    };
    template <class T> struct ClassEntry final : ClassEntryBase { std::vector<FieldInfo<T>> fields; };
    struct EnumEntry {
        std::string name;
        std::vector<std::pair<long long, std::string>> values;
    };

    void addClass(std::type_index type, std::unique_ptr<ClassEntryBase> entry);
    void addEnum(std::type_index type, EnumEntry entry);
    const ClassEntryBase& classByType(std::type_index type, const char* typeName) const;
    const EnumEntry& enumByType(std::type_index type, const char* typeName) const;

    template <class T> const ClassEntry<T>& classEntry() const {
        return static_cast<const ClassEntry<T>&>(classByType(std::type_index(typeid(T)), typeid(T).name()));
    }
    template <class E> const EnumEntry& enumEntry() const {
        return enumByType(std::type_index(typeid(E)), typeid(E).name());
    }

    std::unordered_map<std::string, std::unique_ptr<ClassEntryBase>> _classes;
    std::unordered_map<std::type_index, const ClassEntryBase*> _classByType;
    std::unordered_map<std::string, EnumEntry> _enums;
    std::unordered_map<std::type_index, std::string> _enumByType;
};

} // namespace platform

// The codecs the builder's `field` uses; kept apart, included here so one include serves.
#include "platform/RecordCodec.h"
