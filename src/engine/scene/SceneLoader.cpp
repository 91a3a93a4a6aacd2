/*
 * Turns a JSON scene description into live game objects, in two passes over one parsed document.
 * The first pass walks the object tree, creates each object with its tag, layer, active flag and
 * local pose, attaches its components and queues them. The second gives each queued component a
 * field reader over its JSON record, so a reference can name an object that comes later in the
 * text. All checks end in a single throwing function that carries the file name and a JSON pointer
 * to the offending value. The queue and the readers hold plain pointers into the document, which
 * must stay alive and unmodified until the second pass ends.
 */
#include "engine/scene/SceneLoader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/ContentJson.h"
#include "engine/scene/Layers.h"

namespace engine {

using json = nlohmann::json;

namespace {

std::string Child(const std::string& pointer, std::string_view token) { return JsonPointerChild(pointer, token); }
std::string Child(const std::string& pointer, std::size_t index) { return JsonPointerChild(pointer, index); }

// The article is part of the result because the callers append it straight after "found ". The
// three JSON number kinds give the same words, so a caller that cares about whole numbers has to
// tell them apart itself.
const char* KindOf(const json& j) {
    switch (j.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::object:
            return "an object";
        case json::value_t::array:
            return "an array";
        case json::value_t::string:
            return "a string";
        case json::value_t::boolean:
            return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            return "a number";
        default:
            return "an unsupported value";
    }
}

// What the builder and every field reader share during one load. The scene and registry are held
// by reference, and the readers in turn refer to this object, so it must outlive them all; it
// lives on the stack of LoadSceneText.
struct LoadContext {
    std::string file;
    Scene& scene;
    const ComponentRegistry& registry;

    // Never returning is what lets the callers test, fail and then use the value without an else
    // branch.
    [[noreturn]] void Fail(const std::string& pointer, const std::string& reason) const {
        throw ContentError(file, pointer, reason);
    }

    // Whole numbers are accepted too: 1 in the file reads as 1.0f.
    float Number(const json& j, const std::string& pointer) const {
        if (!j.is_number()) Fail(pointer, std::string("expected a number, found ") + KindOf(j));
        return j.get<float>();
    }
    // The length must be exactly 3. [1, 2] fails with "found an array of 2", while a bad entry is
    // reported under its own index, so a string in the middle of a position points at
    // ".../position/1".
    engine::Vec3 Vector(const json& j, const std::string& pointer) const {
        if (!j.is_array() || j.size() != 3)
            Fail(pointer, std::string("expected [x, y, z] (3 numbers), found ") + KindOf(j) +
                              (j.is_array() ? " of " + std::to_string(j.size()) : ""));
        return {Number(j[0], Child(pointer, 0)), Number(j[1], Child(pointer, 1)), Number(j[2], Child(pointer, 2))};
    }
    // JSON null is a valid reference to nothing and gives nullptr; a path that finds no object is
    // an error instead. The lookup sees only objects that already exist, so this must not run
    // before the creation pass is over.
    GameObject* Resolve(const json& j, const std::string& pointer) const {
        if (j.is_null()) return nullptr;
        if (!j.is_string() || j.get_ref<const std::string&>().empty())
            Fail(pointer, std::string("expected an object path (\"Root/Child\") or null, found ") +
                              (j.is_string() ? "an empty string" : KindOf(j)));
        const std::string& path = j.get_ref<const std::string&>();
        GameObject* o = scene.Find(path);
        if (!o) Fail(pointer, "no object at path \"" + path + "\"");
        return o;
    }
};

}  // namespace

// --- FieldReader ---

struct FieldReader::Impl {
    // Context and record are borrowed, not copied. A nested reader reuses the same context but
    // gets its own record, pointer and list of consumed names.
    const LoadContext& ctx;
    const json& record;
    std::string pointer;
    // Names the reader has asked for, whether or not the record has them. Repeated names do no
    // harm, since the list is only searched.
    std::vector<std::string> consumed;

    Impl(const LoadContext& c, const json& r, std::string p) : ctx(c), record(r), pointer(std::move(p)) {}

    std::string PointerOf(std::string_view name) const { return Child(pointer, name); }

    // The field's value, or nullptr when it is absent and optional.
    const json* Get(std::string_view name, FieldUse use) {
        // Noted before the lookup, so asking for a field is what makes it known. A field that is
        // present but null is still returned, and each typed reader decides what null means: an
        // error for a number, no object for a reference.
        consumed.emplace_back(name);
        auto it = record.find(name);
        if (it == record.end()) {
            if (use == FieldUse::Required)
                ctx.Fail(PointerOf(name), "required field \"" + std::string(name) + "\" is missing");
            return nullptr;
        }
        return &*it;
    }

    const json& Array(const json& j, std::string_view name) const {
        if (!j.is_array()) ctx.Fail(PointerOf(name), std::string("expected an array, found ") + KindOf(j));
        return j;
    }

    // Must run after the reader has asked for everything it understands. With "radius" consumed, a
    // record that says "raduis" fails here at that key instead of silently leaving the default in
    // place.
    void CheckAllConsumed(const std::string& what) const {
        for (auto it = record.begin(); it != record.end(); ++it) {
            bool known = false;
            for (const std::string& c : consumed) known |= (c == it.key());
            if (!known) ctx.Fail(PointerOf(it.key()), "unknown field \"" + it.key() + "\" of " + what);
        }
    }
};

FieldReader::FieldReader(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FieldReader::~FieldReader() = default;

// The pattern of all the typed readers: an absent optional field returns false and leaves out
// alone, so the caller's default survives; a present field of the wrong kind throws; otherwise out
// is set and the result is true.
bool FieldReader::Float(std::string_view name, float& out, FieldUse use) {
    const json* j = impl_->Get(name, use);
    if (!j) return false;
    out = impl_->ctx.Number(*j, impl_->PointerOf(name));
    return true;
}

bool FieldReader::Int(std::string_view name, int& out, FieldUse use) {
    const json* j = impl_->Get(name, use);
    if (!j) return false;
    // The test is on how the number was written, not on its value: 2.0 is stored as a float and is
    // refused although it has no fraction.
    if (!j->is_number_integer())
        Fail(name, std::string("expected an integer, found ") + (j->is_number() ? "a fractional number" : KindOf(*j)));
    // Read into a wider type first, so that 3000000000 is reported as out of range rather than
    // changed by the cast to int.
    auto v = j->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) Fail(name, "integer out of range");
    out = static_cast<int>(v);
    return true;
}

bool FieldReader::Bool(std::string_view name, bool& out, FieldUse use) {
    const json* j = impl_->Get(name, use);
    if (!j) return false;
    if (!j->is_boolean()) Fail(name, std::string("expected true or false, found ") + KindOf(*j));
    out = j->get<bool>();
    return true;
}

bool FieldReader::String(std::string_view name, std::string& out, FieldUse use) {
    const json* j = impl_->Get(name, use);
    if (!j) return false;
    if (!j->is_string()) Fail(name, std::string("expected a string, found ") + KindOf(*j));
    out = j->get<std::string>();
    return true;
}

bool FieldReader::Vec3(std::string_view name, engine::Vec3& out, FieldUse use) {
    const json* j = impl_->Get(name, use);
    if (!j) return false;
    out = impl_->ctx.Vector(*j, impl_->PointerOf(name));
    return true;
}

// Takes three angles in degrees through the vector reader and stores the quaternion made from
// them. The temporary keeps out unchanged when the field is absent.
bool FieldReader::Euler(std::string_view name, engine::Quat& out, FieldUse use) {
    // Qualified because inside this class the plain name Vec3 means the reader method, not the
    // type.
    engine::Vec3 degrees;
    if (!Vec3(name, degrees, use)) return false;
    out = engine::Quat::Euler(degrees);
    return true;
}

// Accepts a quaternion of any usable length and stores it normalised: [0, 0, 0, 2] has length 2
// and becomes (0, 0, 0, 1).
bool FieldReader::Quat(std::string_view name, engine::Quat& out, FieldUse use) {
    const json* j = impl_->Get(name, use);
    if (!j) return false;
    std::string p = impl_->PointerOf(name);
    if (!j->is_array() || j->size() != 4)
        Fail(name, std::string("expected [x, y, z, w] (4 numbers), found ") + KindOf(*j));
    float v[4];
    for (std::size_t i = 0; i < 4; ++i) v[i] = impl_->ctx.Number((*j)[i], Child(p, i));
    engine::Quat q(v[0], v[1], v[2], v[3]);
    float len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]);
    // Must come before normalising, as a length near zero gives no direction to scale up to 1.
    if (len < 1e-6f) Fail(name, "a rotation cannot be the zero quaternion");
    out = q.normalized();
    return true;
}

// Entries are gathered in a local list and moved to out at the end, so a bad entry throws with out
// still as it was. The list replaces what out held; an empty array is a present field, giving an
// empty list and true.
bool FieldReader::FloatList(std::string_view name, std::vector<float>& out, FieldUse use) {
    const json* j = impl_->Get(name, use);
    if (!j) return false;
    const json& a = impl_->Array(*j, name);
    std::string p = impl_->PointerOf(name);
    std::vector<float> values;
    for (std::size_t i = 0; i < a.size(); ++i) values.push_back(impl_->ctx.Number(a[i], Child(p, i)));
    out = std::move(values);
    return true;
}

bool FieldReader::IntList(std::string_view name, std::vector<int>& out, FieldUse use) {
    const json* j = impl_->Get(name, use);
    if (!j) return false;
    const json& a = impl_->Array(*j, name);
    std::string p = impl_->PointerOf(name);
    std::vector<int> values;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Fails with the pointer of the entry; the reader's own Fail would only name the whole
        // list.
        if (!a[i].is_number_integer())
            impl_->ctx.Fail(Child(p, i), std::string("expected an integer, found ") + KindOf(a[i]));
        auto v = a[i].get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            impl_->ctx.Fail(Child(p, i), "integer out of range");
        values.push_back(static_cast<int>(v));
    }
    out = std::move(values);
    return true;
}

bool FieldReader::StringList(std::string_view name, std::vector<std::string>& out, FieldUse use) {
    const json* j = impl_->Get(name, use);
    if (!j) return false;
    const json& a = impl_->Array(*j, name);
    std::string p = impl_->PointerOf(name);
    std::vector<std::string> values;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i].is_string()) impl_->ctx.Fail(Child(p, i), std::string("expected a string, found ") + KindOf(a[i]));
        values.push_back(a[i].get<std::string>());
    }
    out = std::move(values);
    return true;
}

// Each entry is itself an array of 3 numbers, so an error can point two levels down: "/2/1" below
// the field is the y of the third vector.
bool FieldReader::Vec3List(std::string_view name, std::vector<engine::Vec3>& out, FieldUse use) {
    const json* j = impl_->Get(name, use);
    if (!j) return false;
    const json& a = impl_->Array(*j, name);
    std::string p = impl_->PointerOf(name);
    std::vector<engine::Vec3> values;
    values.reserve(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) values.push_back(impl_->ctx.Vector(a[i], Child(p, i)));
    out = std::move(values);
    return true;
}

// An absent field and a null one differ: absent returns false and keeps out, null sets out to
// nullptr and returns true.
bool FieldReader::RefObject(std::string_view name, GameObject*& out, FieldUse use) {
    const json* j = impl_->Get(name, use);
    if (!j) return false;
    out = impl_->ctx.Resolve(*j, impl_->PointerOf(name));
    return true;
}

bool FieldReader::RefTransform(std::string_view name, Transform*& out, FieldUse use) {
    GameObject* o = nullptr;
    if (!RefObject(name, o, use)) return false;
    out = o ? &o->transform() : nullptr;
    return true;
}

// Null entries stay in the list as nullptr, so positions match the file: ["A", null, "B"] gives
// three entries with the second empty. Callers must test each one.
bool FieldReader::RefObjectList(std::string_view name, std::vector<GameObject*>& out, FieldUse use) {
    const json* j = impl_->Get(name, use);
    if (!j) return false;
    const json& a = impl_->Array(*j, name);
    std::string p = impl_->PointerOf(name);
    std::vector<GameObject*> objects;
    for (std::size_t i = 0; i < a.size(); ++i) objects.push_back(impl_->ctx.Resolve(a[i], Child(p, i)));
    out = std::move(objects);
    return true;
}

// Resolves the objects first and clears out only after that has succeeded. Null entries are
// carried over, so the two lists have the same length.
bool FieldReader::RefTransformList(std::string_view name, std::vector<Transform*>& out, FieldUse use) {
    std::vector<GameObject*> objects;
    if (!RefObjectList(name, objects, use)) return false;
    out.clear();
    for (GameObject* o : objects) out.push_back(o ? &o->transform() : nullptr);
    return true;
}

// Hands the callback a reader for the nested record. The outer reader only notes the field's name;
// unknown keys inside are the nested reader's business and are checked once the callback returns.
bool FieldReader::Object(std::string_view name, const std::function<void(FieldReader&)>& read, FieldUse use) {
    const json* j = impl_->Get(name, use);
    if (!j) return false;
    if (!j->is_object()) Fail(name, std::string("expected an object, found ") + KindOf(*j));
    auto impl = std::make_unique<Impl>(impl_->ctx, *j, impl_->PointerOf(name));
    // Ownership moves into the reader on the next line, but the heap object stays where it is, so
    // this reference holds for as long as the reader lives. The check below needs it.
    Impl& nested = *impl;
    FieldReader reader(std::move(impl));
    read(reader);
    nested.CheckAllConsumed("\"" + std::string(name) + "\"");
    return true;
}

// Calls back once per entry, in file order, with a fresh reader and the index. An entry is checked
// for unknown fields before the next begins, so whatever the callback stored for earlier entries
// remains if a later one throws. An empty array makes no calls and returns true.
bool FieldReader::ObjectList(std::string_view name, const std::function<void(FieldReader&, std::size_t)>& read,
                             FieldUse use) {
    const json* j = impl_->Get(name, use);
    if (!j) return false;
    const json& a = impl_->Array(*j, name);
    std::string p = impl_->PointerOf(name);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i].is_object()) impl_->ctx.Fail(Child(p, i), std::string("expected an object, found ") + KindOf(a[i]));
        auto impl = std::make_unique<Impl>(impl_->ctx, a[i], Child(p, i));
        Impl& nested = *impl;
        FieldReader reader(std::move(impl));
        read(reader, i);
        nested.CheckAllConsumed("\"" + std::string(name) + "\" entry " + std::to_string(i));
    }
    return true;
}

// Looking does not consume: a field that is only tested here still counts as unknown in the final
// check unless it is also read or ignored.
bool FieldReader::Has(std::string_view name) const { return impl_->record.find(name) != impl_->record.end(); }

// Marks a name as known without looking at its value, so neither its presence nor its type is
// checked.
void FieldReader::Ignore(std::string_view name) { impl_->consumed.emplace_back(name); }

void FieldReader::Fail(std::string_view name, const std::string& reason) const {
    impl_->ctx.Fail(impl_->PointerOf(name), reason);
}

// For a reference that resolved to an object lacking the wanted component. A negative index means
// the field is a single path; otherwise it picks the entry of a list, so index 2 of "targets"
// reports ".../targets/2". The value must be a path string, since the message quotes it; a null
// reference must not get here.
void FieldReader::FailMissingComponent(std::string_view name, int index, const std::string& typeName) const {
    std::string p = impl_->PointerOf(name);
    const json* j = &impl_->record.at(std::string(name));
    if (index >= 0) {
        p = Child(p, static_cast<std::size_t>(index));
        j = &(*j)[static_cast<std::size_t>(index)];
    }
    impl_->ctx.Fail(p, "object \"" + j->get<std::string>() + "\" has no " + typeName + " component");
}

const std::string& FieldReader::file() const { return impl_->ctx.file; }
std::string FieldReader::pointer() const { return impl_->pointer; }
Scene& FieldReader::scene() const { return impl_->ctx.scene; }

// --- building ---

namespace {

// A component that exists but has not had its fields read yet. The component belongs to its game
// object and the fields to the parsed document; this only points at both.
struct PendingComponent {
    Component* component;
    const ComponentRegistry::Entry* entry;
    std::string typeName;
    const json* fields;
    std::string pointer;
};

// Runs both passes for one document. The queue fills as objects are created, each object's
// components ahead of those of its children, and the readers later run in that same order.
class Builder {
public:
    explicit Builder(const LoadContext& ctx) : ctx_(ctx) {}

    // The top-level keys are checked before anything is created, so a wrong one is reported while
    // the scene is still untouched.
    void Build(const json& doc) {
        if (!doc.is_object()) ctx_.Fail("", std::string("a scene file holds an object, found ") + KindOf(doc));
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "objects")
                ctx_.Fail(Child("", it.key()), "unknown key \"" + it.key() + "\" (a scene file has \"objects\")");
        auto objects = doc.find("objects");
        if (objects == doc.end()) ctx_.Fail("", "the scene has no \"objects\" array");
        BuildList(*objects, "/objects", nullptr);

        // Every object exists now: read the fields, references included.
        for (const PendingComponent& p : pending_) {
            auto impl = std::make_unique<FieldReader::Impl>(ctx_, *p.fields, p.pointer);
            FieldReader::Impl& fields = *impl;
            // AddComponent has already used "type" to pick the registry entry, so the component's
            // reader never asks for it; without this line every component would fail the check
            // below.
            fields.consumed.emplace_back("type");
            FieldReader reader(std::move(impl));
            // A type may be registered without a reader. Any field besides "type" is then reported
            // as unknown.
            if (p.entry->read) p.entry->read(*p.component, reader);
            fields.CheckAllConsumed("component " + p.typeName);
        }
    }

private:
    // Recurses with BuildObject down the tree. A null parent makes root objects, and siblings are
    // created in file order.
    void BuildList(const json& list, const std::string& pointer, Transform* parent) {
        if (!list.is_array()) ctx_.Fail(pointer, std::string("expected an array, found ") + KindOf(list));
        for (std::size_t i = 0; i < list.size(); ++i) BuildObject(list[i], Child(pointer, i), parent);
    }

    // Checks keys and name first, then creates the object, applies its settings, attaches its
    // components and only then descends to the children, which need this object's transform as
    // their parent.
    void BuildObject(const json& j, const std::string& pointer, Transform* parent) {
        if (!j.is_object()) ctx_.Fail(pointer, std::string("expected an object, found ") + KindOf(j));
        static const char* const kKeys[] = {"name",     "tag",   "layer",      "active",  "position",
                                            "rotation", "scale", "components", "children"};
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (const char* k : kKeys) known |= (it.key() == k);
            if (!known)
                ctx_.Fail(Child(pointer, it.key()),
                          "unknown key \"" + it.key() +
                              "\" of an object (name, tag, layer, active, position, rotation, "
                              "scale, components, children)");
        }

        auto name = j.find("name");
        if (name == j.end()) ctx_.Fail(pointer, "the object has no \"name\"");
        if (!name->is_string() || name->get_ref<const std::string&>().empty())
            ctx_.Fail(Child(pointer, "name"), std::string("expected a non-empty string, found ") +
                                                  (name->is_string() ? "an empty one" : KindOf(*name)));
        const std::string& objectName = name->get_ref<const std::string&>();
        if (objectName.find('/') != std::string::npos)
            ctx_.Fail(Child(pointer, "name"), "an object name cannot contain '/' (paths use it)");

        GameObject& o = ctx_.scene.CreateGameObject(objectName, parent);
        if (auto tag = j.find("tag"); tag != j.end()) {
            if (!tag->is_string())
                ctx_.Fail(Child(pointer, "tag"), std::string("expected a string, found ") + KindOf(*tag));
            o.SetTag(tag->get<std::string>());
        }
        if (auto layer = j.find("layer"); layer != j.end()) {
            if (!layer->is_string())
                ctx_.Fail(Child(pointer, "layer"), std::string("expected a layer name, found ") + KindOf(*layer));
            // A negative index is how the lookup says that no layer has this name.
            int index = Layers::NameToLayer(layer->get<std::string>());
            if (index < 0) ctx_.Fail(Child(pointer, "layer"), "unknown layer \"" + layer->get<std::string>() + "\"");
            o.SetLayer(index);
        }
        if (auto active = j.find("active"); active != j.end()) {
            if (!active->is_boolean())
                ctx_.Fail(Child(pointer, "active"), std::string("expected true or false, found ") + KindOf(*active));
            o.SetActive(active->get<bool>());
        }
        // The object already has its parent here, and these values are local to it. Keys that are
        // left out keep the defaults of a new transform.
        Transform& t = o.transform();
        if (auto p = j.find("position"); p != j.end()) t.SetLocalPosition(ctx_.Vector(*p, Child(pointer, "position")));
        if (auto r = j.find("rotation"); r != j.end())
            t.SetLocalRotation(Quat::Euler(ctx_.Vector(*r, Child(pointer, "rotation"))));
        if (auto s = j.find("scale"); s != j.end()) t.SetLocalScale(ctx_.Vector(*s, Child(pointer, "scale")));

        if (auto comps = j.find("components"); comps != j.end()) {
            std::string cp = Child(pointer, "components");
            if (!comps->is_array()) ctx_.Fail(cp, std::string("expected an array, found ") + KindOf(*comps));
            for (std::size_t i = 0; i < comps->size(); ++i) AddComponent(o, (*comps)[i], Child(cp, i));
        }
        if (auto children = j.find("children"); children != j.end())
            BuildList(*children, Child(pointer, "children"), &t);
    }

    // Creates and attaches the component but reads nothing except its type, as the objects its
    // fields refer to may not exist yet.
    void AddComponent(GameObject& o, const json& j, const std::string& pointer) {
        if (!j.is_object()) ctx_.Fail(pointer, std::string("expected an object, found ") + KindOf(j));
        auto type = j.find("type");
        if (type == j.end()) ctx_.Fail(pointer, "the component has no \"type\"");
        if (!type->is_string())
            ctx_.Fail(Child(pointer, "type"), std::string("expected a component type name, found ") + KindOf(*type));
        const std::string& typeName = type->get_ref<const std::string&>();
        const ComponentRegistry::Entry* entry = ctx_.registry.Find(typeName);
        if (!entry) ctx_.Fail(Child(pointer, "type"), "unknown component type \"" + typeName + "\"");
        Component& c = o.AddComponent(entry->create());
        // Keeps the address of the JSON record, not a copy, which is why the document must outlive
        // the builder.
        pending_.push_back(PendingComponent{&c, entry, typeName, &j, pointer});
    }

    const LoadContext& ctx_;
    std::vector<PendingComponent> pending_;
};

}  // namespace

void LoadSceneText(Scene& scene, std::string_view text, const std::string& fileName,
                   const ComponentRegistry& registry) {
    LoadContext ctx{fileName, scene, registry};
    // Parsed before the build is opened, so text that fails to parse leaves the scene as it was.
    // The document stays in this scope until both passes are done, because the queue points into
    // it.
    json doc = ParseContentJson(text, fileName);
    // When the caller has already opened a build, it is also the one to close it. This allows
    // several files to be loaded within a single build, with the end of the build left to the
    // outermost caller.
    bool ownBuild = !scene.isBuilding();
    if (ownBuild) scene.BeginBuild();
    Builder(ctx).Build(doc);
    if (ownBuild) scene.EndBuild();
}

void LoadSceneFile(Scene& scene, const std::string& path, const ComponentRegistry& registry) {
    // Binary mode passes the bytes on unchanged, with no newline translation on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path, "", "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw ContentError(path, "", "cannot read the file");
    LoadSceneText(scene, text.str(), path, registry);
}

void RegisterSceneFile(SceneManager& scenes, const std::string& sceneName, const std::string& path) {
    // The path is captured by value because the stored function outlives this call. Nothing is
    // opened here, so a missing file shows up only when the scene is loaded, and the global
    // component registry is used.
    scenes.Register(sceneName, [path](Scene& scene) { LoadSceneFile(scene, path); });
}

}  // namespace engine
