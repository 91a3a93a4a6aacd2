/*
 * Keeps a tree of local poses and works out world poses lazily. The setters change the local pose
 * and mark this transform and those below it as dirty; reading a world value then brings the
 * ancestors up to date first and caches the result. World setters convert into the parent's space
 * and go through the local ones, so marking happens in one place. Code that writes a local field
 * directly must call MarkChanged itself.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// Both flags are needed for the early exit: if someone cleared hasChanged while the pose was still
// dirty, a new change has to raise it again.
void Transform::MarkChanged() {
    // A dirty transform has a dirty subtree (only UpdateWorld cleans, and it cleans upwards),
    // so a footballer moved and turned several times a frame walks its joints once.
    if (worldDirty_ && hasChanged) return;
    hasChanged = true;
    worldDirty_ = true;
    ++changes_;
    if (subtreeMarked_) return;
    for (Transform* c : children_) c->MarkChanged();
    subtreeMarked_ = true;
}

void Transform::UpdateWorld() const {
    if (!worldDirty_) return;
    if (parent_) {
        parent_->UpdateWorld();
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = Vec3::Scale(parent_->worldScale_, localScale_);
        // The parent's scale applies to the offset before its rotation. With an unrotated parent
        // at (10, 0, 0) of scale 2, a local position of (3, 0, 0) lands at 10 + 2 * 3 = 16.
        worldPosition_ =
            parent_->worldPosition_ + parent_->worldRotation_ * Vec3::Scale(parent_->worldScale_, localPosition_);
    } else {
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
        worldPosition_ = localPosition_;
    }
    worldDirty_ = false;
    // Up to date now, so the subtrees above hold one that is not marked.
    for (const Transform* p = parent_; p && p->subtreeMarked_; p = p->parent_) p->subtreeMarked_ = false;
}

// Only unlinks; it marks nothing as changed, so the caller has to.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

// Without worldPositionStays the local pose is kept and the object moves with its new parent. A
// null parent makes it a root.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Starts at the new parent itself, so parenting to oneself is refused too. It throws before
    // anything has been altered.
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) throw std::invalid_argument("Transform::SetParent would create a cycle");
    // Activity and world pose must be taken before unlinking, as both depend on the old ancestors.
    bool wasActive = gameObject_->activeInHierarchy();
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        // Divides out the new parent's scale per axis: a world scale of 6 under a parent of 3
        // becomes 2. An axis where the parent has scale 0 cannot be recovered and gets 0.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    MarkChanged();
    gameObject_->PropagateActivation(wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        auto roots = gameObject_->scene().GetRootGameObjects();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == gameObject_) return static_cast<int>(i);
        return 0;
    }
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// Does nothing for a root. The clamp comes after the removal: for the first of three children,
// index 3 is limited to the 2 remaining and puts it last, which SetAsLastSibling relies on.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Takes the first child that matches each part and does not go back: with two children "Arm", only
// the first is searched for "Arm/Hand".
Transform* Transform::Find(const std::string& nameOrPath) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (current) {
        std::size_t slash = nameOrPath.find('/', start);
        std::string part = nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject_->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        if (slash == std::string::npos) return const_cast<Transform*>(next);
        current = next;
        start = slash + 1;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::SetLocalPosition(const Vec3& p) {
    // As with the rotation: the position it already has is no change (bit for bit).
    if (std::memcmp(&p, &localPosition_, sizeof(Vec3)) == 0) return;
    localPosition_ = p;
    MarkChanged();
}
void Transform::SetLocalRotation(const Quat& r) {
    const Quat n = r.normalized();
    // Setting the rotation it already has changes nothing: whoever follows the change
    // count (the physics sync, the renderer) need not look again. Compared bit for bit, so
    // that even a signed zero still counts as a change.
    if (std::memcmp(&n, &localRotation_, sizeof(Quat)) == 0) return;
    localRotation_ = n;
    MarkChanged();
}
void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkChanged();
}

void Transform::SetPosition(const Vec3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

// World rotation is parent * local, so the inverse of the parent on the left gives the local one.
void Transform::SetRotation(const Quat& r) { SetLocalRotation(parent_ ? Quat::Inverse(parent_->rotation()) * r : r); }

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& r) {
    SetPosition(p);
    SetRotation(r);
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    UpdateWorld();
    return worldPosition_ + worldRotation_ * Vec3::Scale(worldScale_, local);
}

// Undoes TransformPoint in reverse order: position, rotation, then scale. An axis of zero scale
// yields 0 instead of a division by zero.
Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    UpdateWorld();
    Vec3 unrotated = Quat::Inverse(worldRotation_) * (world - worldPosition_);
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, worldScale_.x), safeDiv(unrotated.y, worldScale_.y),
            safeDiv(unrotated.z, worldScale_.z)};
}

// Climbs the parents, applying each scale and rotation in turn, rather than using the cached world
// scale, which is a plain product per axis and ignores rotations in between.
Vec3 Transform::TransformVector(const Vec3& local) const {
    Vec3 v = localRotation_ * Vec3::Scale(localScale_, local);
    return parent_ ? parent_->TransformVector(v) : v;
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    Vec3 d = worldTarget - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quat::LookRotation(d, worldUp));
}

// The right-hand factor acts first: r on the left turns about world axes, r on the right about the
// transform's own.
void Transform::Rotate(const Vec3& eulerDegrees, bool worldSpace) {
    Quat r = Quat::Euler(eulerDegrees);
    if (worldSpace)
        SetRotation(r * rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

void Transform::Rotate(const Vec3& axis, float degrees, bool worldSpace) {
    Quat r = Quat::AngleAxis(degrees, axis);
    if (worldSpace)
        SetRotation(r * rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

// Swings the offset from the point and turns the object by the same angle: half a turn about y
// through the origin takes (2, 0, 0) to (-2, 0, 0), facing the other way.
void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    Quat r = Quat::AngleAxis(degrees, axis);
    SetPosition(point + r * (position() - point));
    SetRotation(r * rotation());
}

// A local delta is rotated but not scaled, so (0, 0, 1) moves one world unit forward whatever the
// object's scale.
void Transform::Translate(const Vec3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

}  // namespace engine
