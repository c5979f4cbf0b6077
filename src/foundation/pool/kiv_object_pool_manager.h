#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/template.h"

namespace quendrix::foundation {

enum class StartupPoolModes { Awake = 0, Start = 1, CallManually = 2 };

/// The local pose that a template gives its root.
struct PooledObjectTransform {
    engine::Vec3 DefaultPosition;
    engine::Vec3 DefaultScale;
    engine::Quat DefaultRotation;
};

/// Keeps idle instances of templates under an inactive container, to be used again. It never switches an instance
/// on or off: one that was recycled switched off is spawned so. A pool has no upper bound.
class KivObjectPoolManager final : public engine::Component {
public:
    struct StartupPool {
        void Describe(engine::Fields& fields);

        int Size = 0;
        engine::Template Template;
    };

    template <class T>
    using List = std::vector<engine::Ref<T>>;

    /// The scene's manager, or else a new one.
    static KivObjectPoolManager& Instance();

    void Describe(engine::Fields& fields) override;

    /// Makes the authored pools, once.
    static void CreateStartupPools();
    /// Does nothing for an empty template, or one that has its pool already.
    static void CreatePool(const engine::Template& source, int initialPoolSize = 0);

    /// The instance that has been idle the longest, or else a new one, in the template's own local pose. `position`
    /// and `rotation` are added to that pose. Throws std::invalid_argument for an empty template.
    static engine::Object& Spawn(const engine::Template& source, engine::Object* parent = nullptr,
                                 const engine::Vec3& position = {}, const engine::Quat& rotation = engine::kNoRotation);
    static engine::Object& Spawn(const engine::Template& source, const engine::Vec3& position,
                                 const engine::Quat& rotation = engine::kNoRotation) {
        return Spawn(source, nullptr, position, rotation);
    }
    /// Gives the first `T` of the instance's root, or null.
    template <std::derived_from<engine::Component> T, class... Placement>
    static T* Spawn(const engine::Template& source, const Placement&... placement) {
        return Spawn(source, placement...).template GetComponent<T>();
    }

    /// Destroys an object that is not out of a pool, so also one that is recycled twice.
    static void Recycle(engine::Object& instance);
    static void Recycle(const engine::Component& component) { Recycle(component.GetObject()); }
    static void RecycleAll(const engine::Template& source);
    static void RecycleAll();

    /// Both leave the pool itself in place.
    static void DestroyPooled(const engine::Template& source);
    static void DestroyAll(const engine::Template& source);

    static bool IsSpawned(const engine::Object& instance);
    /// Counts and lists include instances that were destroyed elsewhere; in a list they are empty handles.
    static int CountPooled(const engine::Template& source) { return static_cast<int>(Idle(source).size()); }
    static int CountSpawned(const engine::Template& source) { return static_cast<int>(Out(source).size()); }
    static int CountAllPooled();

    /// The idle instances, oldest first, or each one's component `T`; after those of `list` when it is given.
    template <class T = engine::Object>
    static List<T> GetPooled(const engine::Template& source, List<T> list = {}) {
        return Appended(std::move(list), Idle(source));
    }
    template <class T = engine::Object>
    static List<T> GetSpawned(const engine::Template& source, List<T> list = {}) {
        return Appended(std::move(list), Out(source));
    }

private:
    struct Pool {
        std::deque<engine::Ref<engine::Object>> idle;
        /// Read off the first instance, since a template is not an object.
        std::optional<PooledObjectTransform> pose;
    };
    struct SpawnRecord {
        engine::Ref<engine::Object> instance;
        engine::Template source;
    };

    template <class T>
    static List<T> Appended(List<T> list, const List<engine::Object>& instances) {
        for (const engine::Ref<engine::Object>& instance : instances) {
            if constexpr (std::same_as<T, engine::Object>) {
                list.push_back(instance);
            } else {
                list.emplace_back(instance ? instance->GetComponent<T>() : nullptr);
            }
        }
        return list;
    }

    static List<engine::Object> Idle(const engine::Template& source);
    /// Of every template when none is given.
    static List<engine::Object> Out(const std::optional<engine::Template>& source);
    static engine::Object& MakeInstance(const engine::Template& source, Pool& pool);
    static engine::Object& Take(const engine::Template& source, Pool& pool);

    void OnCreate() override;
    void OnStart() override;

    void Shelve(engine::Object& instance, Pool& pool);
    void Discard(engine::Object& instance);

    std::map<engine::Template, Pool> _pools;
    std::vector<SpawnRecord> _spawnedObjects;
    StartupPoolModes _startupPoolMode = StartupPoolModes::Awake;
    std::vector<StartupPool> _startupPools;
    bool _startupPoolsCreated = false;
    engine::Ref<engine::Object> _pooledObjectsContainer;
};

/// Gives its object back to the pool when it is switched off. Switch such an object off in place of recycling it:
/// the move into the pool switches it off, which recycles it a second time and so destroys it.
class AutoRecycler final : public engine::Component {
private:
    void OnDisable() override { KivObjectPoolManager::Recycle(*this); }
};

} // namespace quendrix::foundation
