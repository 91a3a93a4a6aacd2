#pragma once
// Position, rotation and scale of a game object relative to its parent, and the hierarchy.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    // --- hierarchy ---
    Transform* parent() const { return parent_; }
    // Reparents; with worldPositionStays the world pose is kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Direct child by name, or a path "a/b/c" below this transform; nullptr if none.
    Transform* Find(const std::string& nameOrPath) const;
    Transform* root();
    bool IsChildOf(const Transform& other) const;

    // --- local pose ---
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& r);
    void SetLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Quat::Euler(degrees)); }

    // --- world pose ---
    // Inline: asked of every footballer many times a frame, mostly while up to date.
    Vec3 position() const {
        if (worldDirty_) UpdateWorld();
        return worldPosition_;
    }
    Quat rotation() const {
        if (worldDirty_) UpdateWorld();
        return worldRotation_;
    }
    Vec3 lossyScale() const {
        if (worldDirty_) UpdateWorld();
        return worldScale_;
    }
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& r);
    void SetPositionAndRotation(const Vec3& p, const Quat& r);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Quat::Euler(degrees)); }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    void SetForward(const Vec3& f) { SetRotation(Quat::LookRotation(f)); }

    // Local point to world space (with scale) and back.
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    // Directions: rotation only.
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return Quat::Inverse(rotation()) * world; }
    // Vectors: rotation and scale, no translation.
    Vec3 TransformVector(const Vec3& local) const;

    // Turns so that forward points at the target.
    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = Vec3::up());
    void LookAt(const Transform& target, const Vec3& worldUp = Vec3::up()) { LookAt(target.position(), worldUp); }
    // Rotation by euler degrees, in local space (default) or world space.
    void Rotate(const Vec3& eulerDegrees, bool worldSpace = false);
    void Rotate(const Vec3& axis, float degrees, bool worldSpace = false);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void Translate(const Vec3& delta, bool worldSpace = false);

    // Counts the times this transform went from up to date to changed (by itself or an
    // ancestor). Read after the world pose: an equal count later means the same world pose.
    std::uint32_t changeCount() const { return changes_; }

    // Set whenever this transform or an ancestor changes; whoever cares clears it, after
    // reading the world pose (a change to an ancestor whose pose was not read since its
    // last change does not walk the subtree again).
    bool hasChanged = true;

private:
    friend class GameObject;
    friend class Scene;
    void MarkChanged();
    void DetachFromParent();

    // World pose, computed when first asked for after a change here or above.
    void UpdateWorld() const;
    mutable bool worldDirty_ = true;
    // Every transform below this one has been marked changed since its last walk and none
    // has been brought up to date since: the next change here need not walk them again (a
    // footballer's rig is marked once, not at every move and turn).
    mutable bool subtreeMarked_ = false;
    std::uint32_t changes_ = 0;
    mutable Vec3 worldPosition_;
    mutable Quat worldRotation_;
    mutable Vec3 worldScale_{1, 1, 1};

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
