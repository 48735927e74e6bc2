/*
 * Keeps two Bullet worlds matched to the scenes' colliders and rigidbodies: a dynamics world that
 * is stepped, and a query world that answers rays, sphere overlaps and trigger tests. Registering
 * only adds an entry; Reconcile later builds the Bullet objects. Step runs Reconcile, PreStep, the
 * Bullet step, PostStep and SyncQueries in that order, then compares the pairs found with the
 * previous step's to deliver callbacks. Forces, gravity and drag are integrated in PreStep, with
 * Bullet's own gravity and damping at zero. Entries own their Bullet objects, which point back at
 * them through user pointers.
 */
#include "Platform/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "Platform/Log/Fence.h"
#include "Platform/Loop/Player.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/SceneGeneration.h"
#include "Platform/Time/Time.h"

namespace Platform {
namespace {

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
btTransform Pose(const glm::vec3& p, const glm::quat& q) { return btTransform(ToBt(q), ToBt(p)); }

// The tolerance is per axis and absorbs the rounding of poses that went through Bullet's matrices
// or a parent's transform, which would otherwise look like a move.
bool Near(const glm::vec3& a, const glm::vec3& b) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(1e-5f)));
}
// q and -q are the same rotation, so the sign of the dot product is dropped: (1,0,0,0) against
// (-1,0,0,0) gives -1, whose absolute value passes.
bool Near(const glm::quat& a, const glm::quat& b) { return std::fabs(glm::dot(a, b)) >= 1.0f - 1e-6f; }
bool Near(const btTransform& a, const btTransform& b) {
  return Near(ToGlm(a.getOrigin()), ToGlm(b.getOrigin())) && Near(ToGlm(a.getRotation()), ToGlm(b.getRotation()));
}
// Bit for bit the same: a pose built from these is exactly the pose built before.
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Stored as a Bullet object's user index to tell what its user pointer holds: a BodyEntry for
// kBodyObject, a ColliderEntry for the other two. Check the index before casting the pointer.
enum ObjectKind { kBodyObject = 1, kStaticObject = 2, kQueryObject = 3 };
// Bullet pairs two objects only when each one's group is in the other's mask. Static and kinematic
// objects mask in just the dynamic group, so they never pair among themselves.
constexpr int kDynamicGroup = 1;
constexpr int kStaticGroup = 2;
constexpr int kKinematicGroup = 4;
constexpr float kTouching = 0.01f;  // contact points closer than this count as touching
constexpr float kOverlap = 1e-4f;   // query and trigger overlaps

// Kinematic bodies read their target pose from here at the start of a step, so Bullet derives
// the velocity they push others with. Dynamic bodies have none: their pose is read off the body.
class TargetMotionState : public btMotionState {
 public:
  explicit TargetMotionState(const btTransform& start) : pose(start) {}
  void getWorldTransform(btTransform& out) const override { out = pose; }
  void setWorldTransform(const btTransform& in) override { pose = in; }
  btTransform pose;
};

// World pose of a collider's shape: its transform's pose moved by the scaled centre.
btTransform ColliderPose(const Collider& c) { return Pose(c.WorldCenter(), c.transform()->rotation()); }

// The collider pose a Bullet object was last matched to, to tell when the collider has moved since.
struct KnownPose {
  bool known = false;
  glm::vec3 center{0};
  glm::quat rotation{1, 0, 0, 0};

  // Takes the collider's pose now: true when it is not bit for bit the one known before.
  bool Changed(const Collider& c) {
    const glm::vec3 nowCenter = c.WorldCenter();
    const glm::quat nowRotation = c.transform()->rotation();
    // Until a first pose is taken `known` is false, so a fresh KnownPose reports a change even for
    // a collider at the origin.
    if (known && Same(nowCenter, center) && Same(nowRotation, rotation)) return false;
    known = true;
    center = nowCenter;
    rotation = nowRotation;
    return true;
  }
  btTransform Transform() const { return Pose(center, rotation); }
};

// A root has depth 0 and its child 1. SortLiveBodies orders by this so that parents are handled
// before their children.
int Depth(const Transform* t) {
  int d = 0;
  for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
  return d;
}

// Zeroes the frozen axes of v: (1,1,1) with FreezePositionY gives (1,0,1). PreStep uses it both on
// velocities and to make Bullet's per-axis factors.
glm::vec3 Mask(glm::vec3 v, RigidbodyConstraints c, bool rotation) {
  const auto x = rotation ? RigidbodyConstraints::FreezeRotationX : RigidbodyConstraints::FreezePositionX;
  const auto y = rotation ? RigidbodyConstraints::FreezeRotationY : RigidbodyConstraints::FreezePositionY;
  const auto z = rotation ? RigidbodyConstraints::FreezeRotationZ : RigidbodyConstraints::FreezePositionZ;
  if (HasFlag(c, x)) v.x = 0;
  if (HasFlag(c, y)) v.y = 0;
  if (HasFlag(c, z)) v.z = 0;
  return v;
}

}  // namespace

struct BodyEntry;

// One registered collider and the Bullet objects made for it. `shape` is owned here but used by
// raw pointer from `query`, `fixed` and a body's compound, so those must go before it is reset.
struct ColliderEntry {
  Collider* collider = nullptr;
  Ref<Collider> ref;
  // Taken from a counter shared with the bodies and not handed out again, so it gives registration
  // order and a stable key for contact pairs across steps.
  long serial = 0;
  bool live = false;
  std::unique_ptr<btCollisionShape> shape;
  int builtVersion = -1;
  glm::vec3 builtScale{0};
  bool shapeChanged = false;
  std::unique_ptr<btCollisionObject> query;  // in the query world
  KnownPose queryPose;                       // where the query object was last placed
  std::unique_ptr<btCollisionObject> fixed;  // a solid collider without a body, in the dynamics world
  KnownPose fixedPose;                       // the collider's pose when the fixed object was last matched
  bool fixedMoved = false;                   // placed since its bounds were last worked out
  BodyEntry* body = nullptr;                 // the body whose compound holds this shape
  // What Reconcile wants, as against `body`, which says whose compound holds the shape now.
  BodyEntry* desiredBody = nullptr;
  Rigidbody* attached = nullptr;             // the collider's rigidbody, as of the last Reconcile
};

// One registered rigidbody and its Bullet body. The body holds raw pointers to its shape and
// motion state; it is declared after them, so it is also destroyed before them.
struct BodyEntry {
  Rigidbody* rb = nullptr;
  Ref<Rigidbody> ref;
  long serial = 0;
  bool live = false;
  int depth = 0;
  std::unique_ptr<btCompoundShape> compound;
  // Stands in as the body's shape when it has no solid colliders.
  std::unique_ptr<btEmptyShape> empty;
  std::unique_ptr<TargetMotionState> motion;  // kinematic bodies only
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderEntry*> children;
  // Runs parallel to `children`: entry i is the pose of child i relative to the body, as the
  // compound has it.
  std::vector<btTransform> childPoses;
  std::vector<ColliderEntry*> wanted;  // the children Reconcile found for it (kept to reuse the storage)
  bool builtKinematic = false;
  float builtMass = 0;
  // The pose the last build or PostStep left. A different pose at the next PreStep means something
  // outside the simulation moved the transform.
  glm::vec3 lastPosition{0};
  glm::quat lastRotation{1, 0, 0, 0};
  // Velocity going into the solver, kept because the solver changes it on impact; contacts report
  // their relative velocity from this.
  glm::vec3 stepVelocity{0};
};

namespace {

// The dynamics world, working out a static collider's bounds only after it was placed: the broadphase
// is handed an unmoved one's bounds as they stand, just as working them out again would hand them.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* object = m_collisionObjects[i];
      if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
      // Only a static object's user pointer is a ColliderEntry, so bodies get nullptr here and
      // always take the full update below.
      auto* fixed =
          object->getUserIndex() == kStaticObject ? static_cast<ColliderEntry*>(object->getUserPointer()) : nullptr;
      if (fixed && !fixed->fixedMoved) {
        btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        // Copied out first, because setAabb takes references and writes these same proxy fields.
        const btVector3 lower = proxy->m_aabbMin;
        const btVector3 upper = proxy->m_aabbMax;
        m_broadphasePairCache->setAabb(proxy, lower, upper, m_dispatcher1);
      } else {
        updateSingleAabb(object);
        if (fixed) fixed->fixedMoved = false;
      }
    }
  }
};

using PairKey = std::pair<long, long>;

// One side of a remembered contact, held by weak handles so callbacks that destroy things are safe.
struct Side {
  Ref<Collider> collider;
  Ref<Rigidbody> body;
  // Stays zero for a side without a body.
  glm::vec3 velocity{0};
};

// Side a is the one with the lower serial, matching the order in PairKey. Trigger pairs use the
// same type with `points` left empty.
struct Contact {
  Side a, b;
  std::vector<ContactPoint> points;  // normals point towards a
};

using ContactMap = std::map<PairKey, Contact>;

}  // namespace

// The Bullet parts are declared in the order they depend on each other, since each takes pointers
// to earlier ones and destruction runs backwards.
struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  // Manifolds made during contact tests go to this dispatcher, keeping them out of the one
  // CollectTouching and WakeTouching walk.
  btCollisionDispatcher queryDispatcher{&config};
  // The query world is only ever asked (rays, contact tests), never stepped: it keeps no pairs.
  btNullPairCache queryPairs;
  btDbvtBroadphase queryBroadphase{&queryPairs};
  btCollisionWorld queries{&queryDispatcher, &queryBroadphase, &config};

  std::vector<std::unique_ptr<ColliderEntry>> colliders;
  std::vector<std::unique_ptr<BodyEntry>> bodies;
  long nextSerial = 1;
  Player::HookId hook = 0;
  // The pairs of the last step (empty when null), shared with the delivery that runs over them, so a
  // callback that clears or resets the world leaves that delivery its own list.
  std::shared_ptr<const ContactMap> touching;
  std::shared_ptr<const ContactMap> overlapping;

  Impl() {
    // PreStep adds gravity itself, together with forces and drag, so gravity here as well would
    // count twice.
    dynamics.setGravity(btVector3(0, 0, 0));
    queryBroadphase.m_deferedcollide = true;  // moving a query object looks for no new pairs
  }
  // Runs before any member is destroyed, so the objects are removed while both worlds still exist.
  ~Impl() { TearDownAll(); }

  // Relies on `attached` from the last Reconcile. The velocity is the one PreStep stored, so it
  // predates the solver's response to the contact.
  static Side SideOf(ColliderEntry* e) {
    Side s;
    s.collider = Ref<Collider>(e->collider);
    Rigidbody* rb = e->attached;
    s.body = Ref<Rigidbody>(rb);
    if (rb && rb->entry) s.velocity = rb->entry->stepVelocity;
    return s;
  }

  size_t Count() const { return colliders.size() + bodies.size(); }

  // The loop hook exists only while something is registered. Call this after each change to the
  // lists. When the last entry leaves, the remembered pairs go too, so they raise no end callbacks
  // later.
  void UpdateHook() {
    if (Count() > 0 && hook == 0) {
      hook = Player::AddHook(LoopStage::Physics, [] { PhysicsWorld::Get().Step(Time::fixedDeltaTime()); });
    } else if (Count() == 0 && hook != 0) {
      Player::RemoveHook(hook);
      hook = 0;
      touching.reset();
      overlapping.reset();
    }
  }

  void RemoveQuery(ColliderEntry& c) {
    if (c.query) queries.removeCollisionObject(c.query.get());
    c.query.reset();
  }
  // Bodies resting on something that leaves the world wake up, so they fall instead of hanging.
  void WakeTouching(const btCollisionObject* leaving) {
    // Must run before the object is removed: removal drops its manifolds, and with them the record
    // of what was touching it.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      if (m->getBody0() == leaving) const_cast<btCollisionObject*>(m->getBody1())->activate(true);
      if (m->getBody1() == leaving) const_cast<btCollisionObject*>(m->getBody0())->activate(true);
    }
  }
  void RemoveFixed(ColliderEntry& c) {
    if (c.fixed) {
      WakeTouching(c.fixed.get());
      dynamics.removeCollisionObject(c.fixed.get());
    }
    c.fixed.reset();
  }
  void TearDownBody(BodyEntry& b) {
    if (b.body) {
      // Leaves the live list first, because PreStep and PostStep dereference `body` for whatever
      // is in it.
      std::erase(liveByDepth, &b);
      WakeTouching(b.body.get());
      dynamics.removeRigidBody(b.body.get());
    }
    b.body.reset();
    b.motion.reset();
    b.compound.reset();
    b.empty.reset();
    // The shapes belong to the collider entries and survive; only the link to this body is cut.
    for (ColliderEntry* c : b.children) c->body = nullptr;
    b.children.clear();
    b.childPoses.clear();
  }
  void TearDownCollider(ColliderEntry& c) {
    // The compound points at this collider's shape, so the whole body has to go before the shape
    // does. A later Reconcile builds it again from the children that remain.
    if (c.body) TearDownBody(*c.body);
    RemoveQuery(c);
    RemoveFixed(c);
    c.shape.reset();
    c.builtVersion = -1;
  }
  void TearDownAll() {
    for (auto& b : bodies) TearDownBody(*b);
    for (auto& c : colliders) TearDownCollider(*c);
    touching.reset();
    overlapping.reset();
  }

  // What Reconcile last matched the world to: nothing it reads has changed while these hold.
  struct Matched {
    std::uint64_t scene = 0, scales = 0, physics = 0;
    bool operator==(const Matched&) const = default;
  };
  // Empty in a new Impl, so its first Reconcile always does the full match.
  std::optional<Matched> matched;

  // Matches the Bullet objects to what is live in the scenes; a step in which nothing they are built
  // from has changed (the usual case) skips it.
  void Reconcile() {
    const Matched now{SceneGeneration::Current(), SceneGeneration::scales, SceneGeneration::physics};
    if (matched == now) return;
    matched = now;
    for (auto& b : bodies) {
      // The weak handle is tested before the raw pointer is used, since the rigidbody may already
      // be gone.
      SceneObject* g = b->ref ? b->rb->sceneObject() : nullptr;
      b->live = g && g->activeInHierarchy() && !g->IsPendingDestroy();
      if (b->live) b->depth = Depth(b->rb->transform());
    }
    for (auto& b : bodies) b->wanted.clear();
    for (auto& c : colliders) {
      c->live = c->ref && c->collider->isActiveAndEnabled();
      c->desiredBody = nullptr;
      c->attached = c->live ? c->collider->attachedRigidbody() : nullptr;
      // A trigger never joins a compound or the dynamics world. It gets only a query object, so it
      // pushes nothing and is found by CollectOverlapping.
      if (c->live && !c->collider->isTrigger()) {
        Rigidbody* rb = c->attached;
        // A live solid collider whose rigidbody has no live entry keeps desiredBody null and so
        // becomes a fixed object below.
        if (rb && rb->entry && rb->entry->live) {
          c->desiredBody = rb->entry;
          rb->entry->wanted.push_back(c.get());
        }
      }
      // The sign is dropped, so a mirrored scale of (-2,1,1) builds the same shape as (2,1,1) and
      // flipping it causes no rebuild.
      const glm::vec3 scale = c->live ? glm::abs(c->collider->transform()->lossyScale()) : glm::vec3(0);
      c->shapeChanged = c->live && (c->collider->shapeVersion() != c->builtVersion || !Near(scale, c->builtScale));
    }
    // Outdated bodies are torn down before the next loop replaces any shape, because their
    // compounds still point at the old ones. Children, mass and the kinematic flag are fixed at
    // construction, so a change in any of them means a rebuild. Both child lists follow
    // registration order, so comparing them as vectors is enough.
    for (auto& b : bodies) {
      if (!b->body) continue;
      bool rebuild = !b->live || b->children != b->wanted || b->builtKinematic != b->rb->isKinematic() ||
                     b->builtMass != b->rb->mass();
      for (ColliderEntry* c : b->children) rebuild = rebuild || c->shapeChanged;
      if (rebuild) TearDownBody(*b);
    }
    for (auto& c : colliders) {
      const bool wantFixed = c->live && !c->collider->isTrigger() && !c->desiredBody;
      // Both objects refer to the shape, so they leave their worlds before it is reset or replaced
      // below.
      if (!c->live || c->shapeChanged) {
        RemoveQuery(*c);
        RemoveFixed(*c);
      }
      if (c->fixed && !wantFixed) RemoveFixed(*c);
      if (!c->live) {
        c->shape.reset();
        c->builtVersion = -1;
        continue;
      }
      if (c->shapeChanged) {
        const glm::vec3 scale = glm::abs(c->collider->transform()->lossyScale());
        c->shape = c->collider->CreateShape(scale);
        c->builtVersion = c->collider->shapeVersion();
        c->builtScale = scale;
      }
      if (!c->query) {
        c->query = std::make_unique<btCollisionObject>();
        c->query->setCollisionShape(c->shape.get());
        c->query->setWorldTransform(ColliderPose(*c->collider));
        c->query->setUserIndex(kQueryObject);
        c->query->setUserPointer(c.get());
        // Forgetting the pose makes the next SyncQueries place the object again and record where
        // it went.
        c->queryPose = KnownPose{};
        queries.addCollisionObject(c->query.get());
      }
      if (wantFixed && !c->fixed) {
        c->fixed = std::make_unique<btCollisionObject>();
        c->fixed->setCollisionShape(c->shape.get());
        c->fixed->setWorldTransform(ColliderPose(*c->collider));
        c->fixed->setCollisionFlags(c->fixed->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
        c->fixed->setFriction(0.6f);
        c->fixed->setUserIndex(kStaticObject);
        c->fixed->setUserPointer(c.get());
        c->fixedPose = KnownPose{};
        // Makes the next updateAabbs work out the bounds instead of reusing the proxy's.
        c->fixedMoved = true;
        dynamics.addCollisionObject(c->fixed.get(), kStaticGroup, kDynamicGroup);
      }
    }
    // Comes last because the compounds need the shapes made in the loop above, and because
    // colliders that joined a body have given up their fixed objects by now.
    for (auto& b : bodies) {
      if (b->live && !b->body) BuildBody(*b, b->wanted);
    }
    SortLiveBodies();
  }

  void BuildBody(BodyEntry& b, const std::vector<ColliderEntry*>& children) {
    Rigidbody& rb = *b.rb;
    Transform* t = rb.transform();
    const btTransform pose = Pose(t->position(), t->rotation());
    // Compound children are placed relative to the body. For an unrotated body at (10,0,0), a
    // collider centred at (10,2,0) gets the local position (0,2,0).
    const btTransform toLocal = pose.inverse();
    b.compound = std::make_unique<btCompoundShape>();
    for (ColliderEntry* c : children) {
      const btTransform local = toLocal * ColliderPose(*c->collider);
      b.compound->addChildShape(local, c->shape.get());
      b.childPoses.push_back(local);
      c->body = &b;
    }
    b.children = children;
    const bool kinematic = rb.isKinematic();
    // Bullet takes zero mass to mean immovable. Kinematic bodies want that; dynamic ones are held
    // at 1e-6 or more so they never turn static by accident.
    const float mass = kinematic ? 0.0f : std::max(1e-6f, rb.mass());
    btCollisionShape* shape = b.compound.get();
    if (children.empty()) {
      b.empty = std::make_unique<btEmptyShape>();
      shape = b.empty.get();
    }
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
      if (!children.empty()) b.compound->calculateLocalInertia(mass, inertia);
      if (inertia.length2() <= 0) inertia = btVector3(1, 1, 1) * (0.1f * mass);
    }
    if (kinematic) b.motion = std::make_unique<TargetMotionState>(pose);
    btRigidBody::btRigidBodyConstructionInfo info(mass, b.motion.get(), shape, inertia);
    info.m_startWorldTransform = pose;
    info.m_friction = 0.6f;
    info.m_restitution = 0;
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(kBodyObject);
    b.body->setUserPointer(&b);
    // A body without solid colliders gets mask 0 and meets nothing, but still moves by its
    // velocity.
    const int mask = children.empty() ? 0 : (kinematic ? kDynamicGroup : kDynamicGroup | kStaticGroup | kKinematicGroup);
    if (kinematic) {
      b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      // Bullet reads no target pose for a sleeping kinematic body, so this one may never sleep. It
      // is set before the body is added.
      b.body->setActivationState(DISABLE_DEACTIVATION);
      dynamics.addRigidBody(b.body.get(), kKinematicGroup, mask);
    } else {
      dynamics.addRigidBody(b.body.get(), kDynamicGroup, mask);
      // Hands over the velocity the rigidbody holds, so a rebuild in mid-flight does not stop it.
      b.body->setLinearVelocity(ToBt(rb.velocity()));
      b.body->setAngularVelocity(ToBt(rb.angularVelocity()));
    }
    // Adding a body gives it the world's gravity, so its own is cleared after that.
    b.body->setGravity(btVector3(0, 0, 0));
    b.builtKinematic = kinematic;
    b.builtMass = rb.mass();
    // Records the pose just built, or the next PreStep would take it for an outside move.
    b.lastPosition = t->position();
    b.lastRotation = t->rotation();
  }

  // The built bodies of live objects, parents before children; what it is made from changes only in
  // Reconcile (or when a body is torn down, which Reconcile then sees), so it is made there.
  std::vector<BodyEntry*> liveByDepth;

  void SortLiveBodies() {
    liveByDepth.clear();
    for (auto& b : bodies) {
      if (b->live && b->body) liveByDepth.push_back(b.get());
    }
    // The stable sort keeps registration order among bodies of equal depth, so runs repeat in the
    // same order.
    std::stable_sort(liveByDepth.begin(), liveByDepth.end(),
                     [](BodyEntry* x, BodyEntry* y) { return x->depth < y->depth; });
  }

  // Carries the scene's state into Bullet before a step: requested moves, outside changes to
  // transforms, child poses, constraints and gathered forces. It needs the live list and the built
  // objects of a preceding Reconcile.
  void PreStep(float dt, const glm::vec3& gravity) {
    const auto& live = liveByDepth;
    // Requested moves get a pass of their own, parents first, so the next pass reads poses in
    // which every such move has taken effect.
    for (BodyEntry* b : live) {
      Rigidbody& rb = *b->rb;
      if (rb.pendingPosition) rb.transform()->SetPosition(*rb.pendingPosition);
      if (rb.pendingRotation) rb.transform()->SetRotation(*rb.pendingRotation);
      // Marks the body as pushed, so a sleeping one wakes when it is moved.
      if (rb.pendingPosition || rb.pendingRotation) rb.velocityDirty = true;
    }
    for (BodyEntry* b : live) {
      Rigidbody& rb = *b->rb;
      btRigidBody& body = *b->body;
      Transform* t = rb.transform();
      const glm::vec3 p = t->position();
      const glm::quat q = t->rotation();
      const btTransform pose = Pose(p, q);
      if (rb.isKinematic()) {
        // Only the target is set here. Bullet fetches it during the step and derives the body's
        // velocity from the distance covered.
        if (b->motion) b->motion->pose = pose;
      } else if (!Near(p, b->lastPosition) || !Near(q, b->lastRotation)) {
        // Something other than the last step moved the body, so it is put there directly. The
        // interpolation pose follows, leaving no trace of the old place, and the body wakes to
        // react to its new surroundings.
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        body.activate(true);
      }
      const btTransform toLocal = pose.inverse();
      // Colliders can move relative to their body without a rebuild; just the children whose local
      // pose differs are updated, together with the compound's bounds.
      for (size_t i = 0; i < b->children.size(); ++i) {
        const btTransform local = toLocal * ColliderPose(*b->children[i]->collider);
        if (!Near(local, b->childPoses[i])) {
          b->compound->updateChildTransform(static_cast<int>(i), local, true);
          b->childPoses[i] = local;
        }
      }
      const auto c = rb.constraints();
      // The factors stop the solver from pushing along frozen axes during the step. The Mask calls
      // below only cover the velocity going in.
      body.setLinearFactor(ToBt(Mask(glm::vec3(1), c, false)));
      body.setAngularFactor(ToBt(Mask(glm::vec3(1), c, true)));
      if (rb.isKinematic()) {
        b->stepVelocity = rb.velocity();
        continue;
      }
      const bool pushed = rb.velocityDirty || rb.force != glm::vec3(0) || rb.acceleration != glm::vec3(0) ||
                          rb.impulse != glm::vec3(0) || rb.velocityChange != glm::vec3(0) ||
                          rb.torque != glm::vec3(0) || rb.angularImpulse != glm::vec3(0) ||
                          rb.angularAcceleration != glm::vec3(0) || rb.angularVelocityChange != glm::vec3(0);
      // Sleep wins over a push or wake request made in the same step. The body is then inactive,
      // so the integration below is skipped and the gathered forces are discarded by
      // ClearGathered.
      if (rb.sleepRequest) {
        body.setActivationState(ISLAND_SLEEPING);
        rb.linearVelocity = glm::vec3(0);
        rb.angularVel = glm::vec3(0);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
      } else if (pushed || rb.wakeRequest) {
        body.activate(true);
      }
      // A sleeping body takes no gravity, otherwise it would build up speed while lying still.
      if (body.isActive()) {
        const float m = std::max(1e-6f, rb.mass());
        glm::vec3 v = rb.linearVelocity;
        // Forces and accelerations are spread over dt, impulses and velocity changes count at
        // once. With mass 2 and dt 0.02, a force of 10 adds 10 / 2 * 0.02 = 0.1, an impulse of 10
        // adds 5.
        v += (rb.force / m + rb.acceleration) * dt + rb.impulse / m + rb.velocityChange;
        if (rb.useGravity()) v += gravity * dt;
        // Dividing, rather than subtracting drag * dt, slows the body without ever reversing it
        // when drag is large. A speed of 10 with drag 1 and dt 0.02 becomes 10 / 1.02, about 9.8.
        v /= 1.0f + rb.drag() * dt;
        v = Mask(v, c, false);
        glm::vec3 w = rb.angularVel;
        // The world-space inverse inertia turns torque into a change of spin that depends on the
        // shape's pose. Angular acceleration and velocity change skip it, being independent of
        // mass.
        const btVector3 spin = body.getInvInertiaTensorWorld() * ToBt(rb.torque * dt + rb.angularImpulse);
        w += ToGlm(spin) + rb.angularAcceleration * dt + rb.angularVelocityChange;
        w /= 1.0f + rb.angularDrag() * dt;
        const float speed = glm::length(w);
        // Scales the whole vector, so the axis is kept: with a limit of 7, a spin of 14 is halved.
        // The second test keeps the division away from zero.
        if (speed > rb.maxAngularVelocity() && speed > 0) w *= rb.maxAngularVelocity() / speed;
        w = Mask(w, c, true);
        body.setLinearVelocity(ToBt(v));
        body.setAngularVelocity(ToBt(w));
        rb.linearVelocity = v;
        rb.angularVel = w;
      }
      // Taken after integration but before the step, which makes it the velocity with which this
      // body meets others.
      b->stepVelocity = rb.linearVelocity;
    }
    // Covers every registered body, not just the live ones, so forces given to an inactive object
    // are dropped instead of piling up until it returns.
    for (auto& b : bodies) ClearGathered(*b->rb);
    for (auto& c : colliders) {
      if (!c->fixed || !c->fixedPose.Changed(*c->collider)) continue;
      const btTransform pose = c->fixedPose.Transform();
      // Compares with where the object actually stands, not with the previous pose, so a run of
      // tiny moves adds up until it passes the tolerance.
      if (!Near(pose, c->fixed->getWorldTransform())) {
        c->fixed->setWorldTransform(pose);
        c->fixedMoved = true;
      }
    }
  }

  static void ClearGathered(Rigidbody& rb) {
    rb.force = rb.acceleration = rb.impulse = rb.velocityChange = glm::vec3(0);
    rb.torque = rb.angularImpulse = rb.angularAcceleration = rb.angularVelocityChange = glm::vec3(0);
    rb.pendingPosition.reset();
    rb.pendingRotation.reset();
    rb.velocityDirty = rb.sleepRequest = rb.wakeRequest = false;
  }

  // Carries the step's result back to the scene. Dynamic bodies write their pose parents first, so
  // a child body's own result is set after its parent has moved it. Kinematic bodies keep their
  // transform and take only the velocity Bullet derived.
  void PostStep() {
    const auto& live = liveByDepth;
    for (BodyEntry* b : live) {
      Rigidbody& rb = *b->rb;
      const btRigidBody& body = *b->body;
      if (!rb.isKinematic()) {
        const btTransform& wt = body.getWorldTransform();
        rb.transform()->SetPosition(ToGlm(wt.getOrigin()));
        rb.transform()->SetRotation(ToGlm(wt.getRotation()));
      }
      rb.linearVelocity = ToGlm(body.getLinearVelocity());
      rb.angularVel = ToGlm(body.getAngularVelocity());
    }
    // A second pass, because a pose is final only when all bodies are written. Reading it back
    // from the transform also includes any rounding, so PreStep does not see that as a move.
    for (BodyEntry* b : live) {
      b->lastPosition = b->rb->transform()->position();
      b->lastRotation = b->rb->transform()->rotation();
    }
  }

  // Moves each query object whose collider's pose changed since it was last placed (a collider that
  // did not move keeps its place and its bounds).
  void SyncQueries() {
    for (auto& c : colliders) {
      // Changed() also records the new pose, so it must be followed by placing the object. The
      // bounds are refreshed at once because this world is never stepped.
      if (!c->query || !c->queryPose.Changed(*c->collider)) continue;
      c->query->setWorldTransform(c->queryPose.Transform());
      queries.updateSingleAabb(c->query.get());
    }
  }

  // Finds the collider behind one side of a contact point. For a body, the child index from the
  // manifold picks it out of `children`, which has the compound's order.
  static ColliderEntry* ColliderOf(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == kStaticObject) return static_cast<ColliderEntry*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    auto* b = static_cast<BodyEntry*>(object->getUserPointer());
    if (b->children.empty()) return nullptr;
    // An index outside the compound's children counts as the first child.
    if (childIndex < 0 || childIndex >= static_cast<int>(b->children.size())) childIndex = 0;
    return b->children[static_cast<size_t>(childIndex)];
  }

  // Folds the manifolds of the last step into one Contact per pair of colliders. Two compounds can
  // share one manifold while several of their children touch, so the pair is decided point by
  // point.
  ContactMap CollectTouching() {
    ContactMap now;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      for (int j = 0; j < m->getNumContacts(); ++j) {
        const btManifoldPoint& p = m->getContactPoint(j);
        // Manifolds also hold points of shapes that are merely close, which must not count as
        // touching.
        if (p.getDistance() > kTouching) continue;
        ColliderEntry* c0 = ColliderOf(m->getBody0(), p.m_index0);
        ColliderEntry* c1 = ColliderOf(m->getBody1(), p.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        glm::vec3 normal = ToGlm(p.m_normalWorldOnB);  // from c1 towards c0
        // The lower serial always becomes side a, so a pair has the same key in every step.
        // Serials 7 and 3 give {3, 7}, and the normal is turned to keep pointing towards a.
        if (c0->serial > c1->serial) {
          std::swap(c0, c1);
          normal = -normal;
        }
        const PairKey key{c0->serial, c1->serial};
        auto [it, fresh] = now.try_emplace(key);
        // The sides are filled in once; later points of the pair only add to the list.
        if (fresh) {
          it->second.a = SideOf(c0);
          it->second.b = SideOf(c1);
        }
        ContactPoint cp;
        // The two surfaces have a point each, so the contact is placed halfway between them.
        cp.point = (ToGlm(p.getPositionWorldOnA()) + ToGlm(p.getPositionWorldOnB())) * 0.5f;
        cp.normal = normal;
        cp.separation = p.getDistance();
        it->second.points.push_back(cp);
      }
    }
    return now;
  }

  static PairKey KeyOf(const ColliderEntry* x, const ColliderEntry* y) {
    return x->serial < y->serial ? PairKey{x->serial, y->serial} : PairKey{y->serial, x->serial};
  }

  // Gathers the entries that a probe object overlaps. It serves sphere queries, which filter by
  // layer and trigger flag, and a trigger's own test, which sets `trigger` and `pairs` as well.
  struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    int layerMask = ~0;
    bool triggers = true;
    // For a trigger's own test: the trigger, and the pairs found so far this step.
    const ColliderEntry* trigger = nullptr;
    const ContactMap* pairs = nullptr;
    std::vector<ColliderEntry*> found;

    // Decides per object before any exact test is made. `live` dates from the last Reconcile, so
    // that has to run before a query.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (object == self || object->getUserIndex() != kQueryObject) return false;
      auto* e = static_cast<ColliderEntry*>(object->getUserPointer());
      if (!e->live || (!triggers && e->collider->isTrigger())) return false;
      const int layer = e->collider->sceneObject()->layer();
      if (layer < 0 || layer >= 32 || (layerMask >> layer & 1) == 0) return false;
      return !trigger || CanPair(*trigger, *e);
    }
    // Skipped before the narrowphase: what a trigger's pairs would leave out anyway, and a pair of
    // two triggers already found from the other one's side.
    bool CanPair(const ColliderEntry& mine, const ColliderEntry& other) const {
      // `pairs` must be set whenever `trigger` is, as the last line dereferences it;
      // CollectOverlapping sets both.
      if (!mine.attached && !other.attached) return false;  // two static colliders never meet
      if (mine.attached && mine.attached == other.attached) return false;
      return !other.collider->isTrigger() || !pairs->count(KeyOf(&mine, &other));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
      // Bullet also reports points that are near but apart. The return value carries no meaning
      // for a contact test.
      if (cp.getDistance() > kOverlap) return 0;
      // Bullet may pass the probe on either side, so the other object is found by comparing with
      // `self`.
      const btCollisionObject* other = w0->getCollisionObject() == self ? w1->getCollisionObject() : w0->getCollisionObject();
      auto* e = static_cast<ColliderEntry*>(other->getUserPointer());
      // The points of one object come together: it is tested once, all its points at a time.
      if (found.empty() || found.back() != e) found.push_back(e);
      return 0;
    }
  };

  std::vector<ColliderEntry*> Overlaps(btCollisionObject& probe, int layerMask, bool triggers) {
    OverlapCallback cb;
    cb.self = &probe;
    cb.layerMask = layerMask;
    cb.triggers = triggers;
    queries.contactTest(&probe, cb);
    // Bullet's order depends on its bounds tree; sorting by serial gives registration order.
    std::sort(cb.found.begin(), cb.found.end(), [](ColliderEntry* x, ColliderEntry* y) { return x->serial < y->serial; });
    return cb.found;
  }

  // Tests each live trigger against the query world. `now` doubles as the callback's `pairs`, so
  // when two triggers overlap, the one tested second skips the pair already entered.
  ContactMap CollectOverlapping() {
    ContactMap now;
    OverlapCallback cb;
    cb.pairs = &now;
    for (auto& c : colliders) {
      if (!c->live || !c->query || !c->collider->isTrigger()) continue;
      cb.self = c->query.get();
      cb.trigger = c.get();
      // The callback object is reused, so the previous trigger's results must go first.
      cb.found.clear();
      queries.contactTest(c->query.get(), cb);
      for (ColliderEntry* o : cb.found) {
        auto [it, fresh] = now.try_emplace(KeyOf(c.get(), o));
        if (fresh) {
          it->second.a = SideOf(c->serial < o->serial ? c.get() : o);
          it->second.b = SideOf(c->serial < o->serial ? o : c.get());
        }
      }
    }
    return now;
  }

  // Lists the components to be told about one side: those on the collider's object, then those on
  // the body's object if that is another one. The list holds weak handles and is complete before
  // any callback runs, so callbacks may add or destroy components without disturbing the walk.
  static std::vector<Ref<Component>> Receivers(const Side& side) {
    SceneObject* objects[2] = {nullptr, nullptr};
    if (Collider* c = side.collider.get()) objects[0] = c->sceneObject();
    if (Rigidbody* rb = side.body.get()) {
      // The collider may have been destroyed since the pair was recorded; the body's object then
      // takes the first place.
      if (!objects[0]) {
        objects[0] = rb->sceneObject();
      } else if (rb->sceneObject() != objects[0]) {
        objects[1] = rb->sceneObject();
      }
    }
    std::size_t count = 0;
    for (SceneObject* g : objects) count += g ? g->Components().size() : 0;
    std::vector<Ref<Component>> list;
    list.reserve(count);
    for (SceneObject* g : objects) {
      if (!g) continue;
      for (const auto& comp : g->Components()) list.emplace_back(comp.get());
    }
    return list;
  }

  enum class Phase { Enter, Stay, Exit };

  // Builds the contact as one side sees it. With velocities of 3 and -1 along an axis, side a gets
  // 4 and side b gets -4. Normals are stored pointing towards a, so b's copy needs `flip`.
  static Collision Describe(const Side& self, const Side& other, const std::vector<ContactPoint>& points, bool flip) {
    Collision c;
    c.otherCollider = other.collider;
    c.otherBody = other.body;
    c.relative = self.velocity - other.velocity;
    c.contacts = points;
    if (flip) {
      for (auto& p : c.contacts) p.normal = -p.normal;
    }
    return c;
  }

  static void DeliverCollision(const Contact& contact, Phase phase) {
    for (int side = 0; side < 2; ++side) {
      const Side& self = side == 0 ? contact.a : contact.b;
      const Side& other = side == 0 ? contact.b : contact.a;
      // Checked again for the second side, because a callback on the first may have destroyed
      // either collider.
      if (!self.collider || !other.collider) return;
      const Collision collision = Describe(self, other, contact.points, side == 1);
      for (auto& ref : Receivers(self)) {
        Component* comp = ref.get();
        // Each handle is resolved just before its call, since an earlier receiver may have
        // destroyed or deactivated this one.
        if (!comp || !comp->sceneObject()->activeInHierarchy()) continue;
        Fence([&] {
          if (phase == Phase::Enter) comp->OnContactBegin(collision);
          if (phase == Phase::Stay) comp->OnContactStay(collision);
          if (phase == Phase::Exit) comp->OnContactEnd(collision);
        });
      }
    }
  }

  static void DeliverTrigger(const Contact& contact, Phase phase) {
    for (int side = 0; side < 2; ++side) {
      const Side& self = side == 0 ? contact.a : contact.b;
      const Side& other = side == 0 ? contact.b : contact.a;
      for (auto& ref : Receivers(self)) {
        Component* comp = ref.get();
        // Looked up for every receiver, because the callback takes a plain reference and an
        // earlier one may have destroyed the collider.
        Collider* otherCollider = other.collider.get();
        if (!comp || !otherCollider || !comp->sceneObject()->activeInHierarchy()) continue;
        Fence([&] {
          if (phase == Phase::Enter) comp->OnTriggerBegin(*otherCollider);
          if (phase == Phase::Stay) comp->OnTriggerStay(*otherCollider);
          if (phase == Phase::Exit) comp->OnTriggerEnd(*otherCollider);
        });
      }
    }
  }

  static bool StillLive(const Contact& c) {
    return c.a.collider && c.b.collider && c.a.collider->isActiveAndEnabled() && c.b.collider->isActiveAndEnabled();
  }

  // Compares two steps' pairs. With {1,2} and {1,3} before and {1,3} and {1,4} now, {1,3} stays,
  // {1,4} begins, then {1,2} ends. The map's key order makes the callbacks come in the same order
  // on every run. Without a `before`, every pair begins.
  template <class Deliver>
  static void Dispatch(const ContactMap* before, const ContactMap& now, Deliver deliver) {
    for (const auto& [key, contact] : now) {
      deliver(contact, before && before->count(key) ? Phase::Stay : Phase::Enter);
    }
    if (!before) return;
    for (const auto& [key, contact] : *before) {
      // A pair that ends because one side left the world (disabled, deactivated, destroyed) ends quietly.
      if (!now.count(key) && StillLive(contact)) deliver(contact, Phase::Exit);
    }
  }
};

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed: scenes torn down at exit still unregister their colliders here.
  static PhysicsWorld* world = new PhysicsWorld();
  return *world;
}

namespace {
// The world is made while the program loads, so the first collider of a run does not pay for making
// it (a few milliseconds) inside a frame.
[[maybe_unused]] const bool worldMadeAtLoad = (PhysicsWorld::Get(), true);
}  // namespace

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {}
// Defined here, where Impl is a complete type, as its unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Register(Collider* collider) {
  // A set entry means the collider is already registered, so a second call changes nothing.
  if (collider->entry) return;
  SceneGeneration::PhysicsChanged();
  auto e = std::make_unique<ColliderEntry>();
  e->collider = collider;
  e->ref = Ref<Collider>(collider);
  e->serial = impl->nextSerial++;
  collider->entry = e.get();
  impl->colliders.push_back(std::move(e));
  impl->UpdateHook();
}

void PhysicsWorld::Unregister(Collider* collider) {
  SceneGeneration::PhysicsChanged();
  auto& list = impl->colliders;
  auto it = std::find_if(list.begin(), list.end(), [collider](const auto& e) { return e->collider == collider; });
  if (it == list.end()) return;
  // Takes the Bullet objects out of their worlds before the entry that owns them is erased. If the
  // shape was part of a body, that body is torn down as well.
  impl->TearDownCollider(**it);
  collider->entry = nullptr;
  list.erase(it);
  impl->UpdateHook();
}

void PhysicsWorld::Register(Rigidbody* body) {
  if (body->entry) return;
  SceneGeneration::PhysicsChanged();
  auto e = std::make_unique<BodyEntry>();
  e->rb = body;
  e->ref = Ref<Rigidbody>(body);
  e->serial = impl->nextSerial++;
  body->entry = e.get();
  impl->bodies.push_back(std::move(e));
  impl->UpdateHook();
}

void PhysicsWorld::Unregister(Rigidbody* body) {
  SceneGeneration::PhysicsChanged();
  auto& list = impl->bodies;
  auto it = std::find_if(list.begin(), list.end(), [body](const auto& e) { return e->rb == body; });
  if (it == list.end()) return;
  // Cuts the colliders' links to this body. Their `attached` and `desiredBody` are worked out anew
  // by the next full Reconcile.
  impl->TearDownBody(**it);
  body->entry = nullptr;
  list.erase(it);
  impl->UpdateHook();
}

void PhysicsWorld::Step(float seconds) {
  // A zero or negative time does nothing at all, not even callbacks.
  if (seconds <= 0) return;
  impl->Reconcile();
  impl->PreStep(seconds, gravity);
  // With zero substeps allowed, Bullet takes one step of exactly `seconds` instead of dividing it
  // into fixed ones of its own.
  impl->dynamics.stepSimulation(seconds, 0, seconds);
  impl->PostStep();
  // Needs the transforms written by PostStep, so that triggers are tested where things ended up.
  impl->SyncQueries();

  const auto touching = std::make_shared<const ContactMap>(impl->CollectTouching());
  const auto overlapping = std::make_shared<const ContactMap>(impl->CollectOverlapping());
  // The new lists are stored before any callback runs, and the local pointers keep both old and
  // new alive. A callback may therefore step or reset the world, and nothing in `impl` is used
  // after this. Trigger callbacks go out before collision callbacks.
  const auto touchedBefore = std::exchange(impl->touching, touching);
  const auto overlappedBefore = std::exchange(impl->overlapping, overlapping);
  Impl::Dispatch(overlappedBefore.get(), *overlapping, Impl::DeliverTrigger);
  Impl::Dispatch(touchedBefore.get(), *touching, Impl::DeliverCollision);
}

// Every query calls this first, so changes made since the last step are seen. It costs little when
// nothing has changed.
void PhysicsWorld::PrepareQueries() {
  impl->Reconcile();
  impl->SyncQueries();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                 int layerMask, bool hitTriggers) {
  std::vector<RaycastHit> hits;
  // A zero direction cannot be normalised, and a ray without length hits nothing.
  if (glm::length(direction) <= 0 || maxDistance <= 0) return hits;
  PrepareQueries();
  const glm::vec3 dir = glm::normalize(direction);
  // Bullet needs a finite end point, and the default distance is infinity. Rays are therefore cut
  // at 5000 units.
  const float length = std::min(maxDistance, 5000.0f);
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + dir * length);

  struct Callback : btCollisionWorld::RayResultCallback {
    int mask = ~0;
    bool triggers = true;
    std::vector<std::pair<ColliderEntry*, std::pair<float, glm::vec3>>> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (object->getUserIndex() != kQueryObject) return false;
      auto* e = static_cast<ColliderEntry*>(object->getUserPointer());
      if (!e->live || (!triggers && e->collider->isTrigger())) return false;
      const int layer = e->collider->sceneObject()->layer();
      return layer >= 0 && layer < 32 && (mask >> layer & 1) != 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      btVector3 n = r.m_hitNormalLocal;
      // A local normal is only rotated; the position plays no part in a direction.
      if (!normalInWorldSpace) n = r.m_collisionObject->getWorldTransform().getBasis() * n;
      m_collisionObject = r.m_collisionObject;
      found.push_back({static_cast<ColliderEntry*>(r.m_collisionObject->getUserPointer()), {r.m_hitFraction, ToGlm(n)}});
      return m_closestHitFraction;  // keep looking: we want every hit
    }
  } cb;
  cb.mask = layerMask;
  cb.triggers = hitTriggers;
  impl->queries.rayTest(from, to, cb);
  // Nearest first, with equal distances settled by registration order so the result does not
  // depend on Bullet's tree.
  std::stable_sort(cb.found.begin(), cb.found.end(), [](const auto& x, const auto& y) {
    return x.second.first != y.second.first ? x.second.first < y.second.first : x.first->serial < y.first->serial;
  });
  for (auto& [entry, hit] : cb.found) {
    RaycastHit h;
    h.hitCollider = Ref<Collider>(entry->collider);
    // The fraction is relative to the shortened ray: 0.25 of a length of 40 is a distance of 10.
    h.distance = hit.first * length;
    h.point = origin + dir * h.distance;
    // A zero normal is passed on as it is, since normalising it would give NaN.
    h.normal = glm::length(hit.second) > 0 ? glm::normalize(hit.second) : hit.second;
    hits.push_back(h);
  }
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int layerMask, bool hitTriggers) {
  PrepareQueries();
  // A zero or negative radius becomes a tiny sphere, which makes the query a point test.
  btSphereShape sphere(std::max(1e-4f, radius));
  // The probe lives only for this call and is never added to the query world; the contact test
  // takes it from outside.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(Pose(center, glm::quat(1, 0, 0, 0)));
  std::vector<Collider*> list;
  for (ColliderEntry* e : impl->Overlaps(probe, layerMask, hitTriggers)) list.push_back(e->collider);
  return list;
}

bool PhysicsWorld::IsSleeping(const Rigidbody& body) const {
  const BodyEntry* e = body.entry;
  // A body not built yet, or a kinematic one, counts as awake.
  return e && e->body && !body.isKinematic() && !e->body->isActive();
}

void PhysicsWorld::Reset() {
  // A fresh Bullet world, so a run after a reset repeats a first run exactly.
  impl->TearDownAll();
  auto fresh = std::make_unique<Impl>();
  // Moving the lists leaves each entry at its address, so the `entry` pointers in colliders and
  // rigidbodies stay valid. The Bullet objects were torn down above, and the next Reconcile builds
  // them in the new world.
  fresh->colliders = std::move(impl->colliders);
  fresh->bodies = std::move(impl->bodies);
  fresh->nextSerial = impl->nextSerial;
  fresh->hook = impl->hook;
  // The loop hook now belongs to the new Impl. It goes through PhysicsWorld::Get(), so it needs no
  // new registration.
  impl->hook = 0;
  impl = std::move(fresh);
  gravity = glm::vec3(0, -9.81f, 0);
  queriesHitTriggers = true;
}

}  // namespace Platform
