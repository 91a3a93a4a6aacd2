#pragma once
// Component types that scene files may name, each with the reader of its authored fields.
//
//   engine::ComponentRegistry::Global().Register<Goal>("Goal", [](Goal& g, FieldReader& r) {
//       r.RefTransform("GoalLineReference", g.GoalLineReference, engine::FieldUse::Required);
//       r.Ref<GoalTrigger>("_goalTrigger", g._goalTrigger);
//   });
//
// A reader pulls each field it knows by name. Fields are optional unless marked Required: a
// missing one keeps the value the component was constructed with. Whatever the reader did
// not ask for is reported as an unknown field, which catches misspelt names in content.
// References are absolute paths of objects in the same scene ("Root/Child/Grandchild") or
// null; every object of the file exists before the first reader runs, so a reference may
// point at an object that appears later in the file.
// Every failure throws ContentError naming the file, the JSON pointer and the reason.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/TypeName.h"

namespace engine {

enum class FieldUse { Optional, Required };

class FieldReader {
public:
    struct Impl;
    explicit FieldReader(std::unique_ptr<Impl> impl);
    ~FieldReader();
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    // Each call reads field `name` into `out` and returns true when the field is present;
    // an absent optional field returns false and leaves `out` alone.
    bool Float(std::string_view name, float& out, FieldUse use = FieldUse::Optional);
    bool Int(std::string_view name, int& out, FieldUse use = FieldUse::Optional);
    bool Bool(std::string_view name, bool& out, FieldUse use = FieldUse::Optional);
    bool String(std::string_view name, std::string& out, FieldUse use = FieldUse::Optional);
    // [x, y, z]
    bool Vec3(std::string_view name, engine::Vec3& out, FieldUse use = FieldUse::Optional);
    // [ex, ey, ez] in degrees, turned into a rotation the way transforms do.
    bool Euler(std::string_view name, engine::Quat& out, FieldUse use = FieldUse::Optional);
    // [x, y, z, w]
    bool Quat(std::string_view name, engine::Quat& out, FieldUse use = FieldUse::Optional);
    bool FloatList(std::string_view name, std::vector<float>& out, FieldUse use = FieldUse::Optional);
    bool IntList(std::string_view name, std::vector<int>& out, FieldUse use = FieldUse::Optional);
    bool StringList(std::string_view name, std::vector<std::string>& out, FieldUse use = FieldUse::Optional);
    bool Vec3List(std::string_view name, std::vector<engine::Vec3>& out, FieldUse use = FieldUse::Optional);

    // References by path; JSON null gives nullptr.
    bool RefObject(std::string_view name, GameObject*& out, FieldUse use = FieldUse::Optional);
    bool RefTransform(std::string_view name, Transform*& out, FieldUse use = FieldUse::Optional);
    bool RefObjectList(std::string_view name, std::vector<GameObject*>& out, FieldUse use = FieldUse::Optional);
    bool RefTransformList(std::string_view name, std::vector<Transform*>& out, FieldUse use = FieldUse::Optional);
    // The component of type T on the object at the path; an object without one is an error.
    template <class T>
    bool Ref(std::string_view name, T*& out, FieldUse use = FieldUse::Optional) {
        GameObject* object = nullptr;
        if (!RefObject(name, object, use)) return false;
        out = object ? RequireComponent<T>(*object, name, -1) : nullptr;
        return true;
    }
    template <class T>
    bool RefList(std::string_view name, std::vector<T*>& out, FieldUse use = FieldUse::Optional) {
        std::vector<GameObject*> objects;
        if (!RefObjectList(name, objects, use)) return false;
        out.clear();
        for (std::size_t i = 0; i < objects.size(); ++i)
            out.push_back(objects[i] ? RequireComponent<T>(*objects[i], name, static_cast<int>(i)) : nullptr);
        return true;
    }

    // A nested record {"field": ...}; its own fields are checked for typos as well.
    bool Object(std::string_view name, const std::function<void(FieldReader&)>& read,
                FieldUse use = FieldUse::Optional);
    // A list of nested records; `read` gets each record's reader and its index.
    bool ObjectList(std::string_view name, const std::function<void(FieldReader&, std::size_t)>& read,
                    FieldUse use = FieldUse::Optional);

    bool Has(std::string_view name) const;
    // Accepts a field without reading it (kept in content for tools, say).
    void Ignore(std::string_view name);
    // Rejects the field with a reason of the reader's own (an out-of-range value, say).
    [[noreturn]] void Fail(std::string_view name, const std::string& reason) const;

    // Where this record sits, for messages: the file and the JSON pointer.
    const std::string& file() const;
    std::string pointer() const;
    // The scene being built.
    Scene& scene() const;

private:
    template <class T>
    T* RequireComponent(GameObject& object, std::string_view name, int index) const {
        if (T* c = object.GetComponent<T>()) return c;
        FailMissingComponent(name, index, TypeNameOf<T>());
    }
    [[noreturn]] void FailMissingComponent(std::string_view name, int index, const std::string& typeName) const;

    std::unique_ptr<Impl> impl_;
};

class ComponentRegistry {
public:
    using Reader = std::function<void(Component&, FieldReader&)>;
    using Factory = std::function<std::unique_ptr<Component>()>;
    struct Entry {
        Factory create;
        Reader read;
    };

    // The registry the scene files of the game use.
    static ComponentRegistry& Global();

    // Registering a name again replaces the earlier entry, so registration functions may
    // run more than once (each test, each start).
    template <class T>
    void Register(const std::string& typeName, std::function<void(T&, FieldReader&)> reader = {}) {
        static_assert(std::is_base_of_v<Component, T>);
        Entry e;
        e.create = [] { return MakeComponent<T>(); };
        if (reader)
            e.read = [reader = std::move(reader)](Component& c, FieldReader& r) { reader(static_cast<T&>(c), r); };
        Add(typeName, std::move(e));
    }

    const Entry* Find(const std::string& typeName) const;
    bool IsRegistered(const std::string& typeName) const { return Find(typeName) != nullptr; }
    std::vector<std::string> TypeNames() const;
    void Clear();

private:
    void Add(const std::string& typeName, Entry entry);
    std::vector<std::pair<std::string, Entry>> entries_;
};

}  // namespace engine
