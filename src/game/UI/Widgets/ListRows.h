#pragma once
// Lists made of rows cloned from a template (squad rows, formation items). A row's record
// refers to the widgets of its own object tree; right after cloning, those references may
// still point into the template, so each row record is re-pointed at the widget in the
// same place of its clone. References that already lead into the clone, or outside the
// template, are left as they are.

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace rows {

// The object of `clone` at the place `inOriginal` has below `original`; nullptr when
// `inOriginal` is not in the original's tree.
inline engine::GameObject* Counterpart(const engine::GameObject& original, engine::GameObject& clone,
                                       const engine::GameObject& inOriginal) {
    std::vector<int> path;
    for (const engine::Transform* t = &inOriginal.transform(); t != &original.transform(); t = t->parent()) {
        if (!t->parent()) return nullptr;
        path.push_back(t->GetSiblingIndex());
    }
    engine::Transform* at = &clone.transform();
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (*it >= at->childCount()) return nullptr;
        at = at->GetChild(*it);
    }
    return &at->gameObject();
}

// `ref` re-pointed into the clone (the same component type on the matching object).
template <class T>
T* Rebind(const engine::GameObject& original, engine::GameObject& clone, T* ref) {
    if (!ref) return nullptr;
    engine::GameObject* o = Counterpart(original, clone, ref->gameObject());
    if (!o) return ref;
    return o->template GetComponent<T>();
}
inline engine::GameObject* RebindObject(const engine::GameObject& original, engine::GameObject& clone,
                                        engine::GameObject* ref) {
    if (!ref) return nullptr;
    engine::GameObject* o = Counterpart(original, clone, *ref);
    return o ? o : ref;
}

// Requests destruction of every direct child of `root` that carries an Item, except the
// template itself (a template kept inside its list survives every rebuild).
template <class Item>
void DestroyRows(engine::GameObject* root, const Item* rowTemplate) {
    if (!root) return;
    for (engine::Transform* child : root->transform().children()) {
        engine::GameObject& o = child->gameObject();
        if (o.IsDestroyed() || (rowTemplate && &o == &rowTemplate->gameObject())) continue;
        if (o.GetComponent<Item>()) engine::Destroy(o);
    }
}

// The live rows under `root` in list order (the template excluded).
template <class Item>
std::vector<Item*> Rows(const engine::GameObject* root, const Item* rowTemplate = nullptr) {
    std::vector<Item*> out;
    if (!root) return out;
    for (engine::Transform* child : root->transform().children()) {
        engine::GameObject& o = child->gameObject();
        if (o.IsDestroyed() || (rowTemplate && &o == &rowTemplate->gameObject())) continue;
        if (Item* item = o.GetComponent<Item>()) out.push_back(item);
    }
    return out;
}

// A new active row under `root`, cloned from the template, its references re-pointed.
// Item::RebindInto(original, clone) re-points the item's own references.
template <class Item>
Item& AddRow(const Item& rowTemplate, engine::GameObject& root) {
    const engine::GameObject& original = rowTemplate.gameObject();
    engine::GameObject& clone = engine::Instantiate(original, &root.transform());
    Item& item = *clone.GetComponent<Item>();
    item.RebindInto(original, clone);
    clone.SetActive(true);
    return item;
}

}  // namespace rows
