#include "foundation/pool/kiv_object_pool_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/state.h"
#include "engine/scene/scene.h"

namespace quendrix::foundation {
namespace {

using engine::Object;
using engine::Ref;
using engine::Template;

Ref<KivObjectPoolManager>& StoredManager() {
    return engine::State<Ref<KivObjectPoolManager>>();
}

void RecycleEach(const std::vector<Ref<Object>>& instances) {
    for (const Ref<Object>& instance : instances) {
        // Recycling one can make another below it recycle itself.
        if (instance && KivObjectPoolManager::IsSpawned(*instance)) {
            KivObjectPoolManager::Recycle(*instance);
        }
    }
}

} // namespace

void KivObjectPoolManager::StartupPool::Describe(engine::Fields& fields) {
    fields.Optional("size", Size);
    fields.Required("template", Template);
}

KivObjectPoolManager& KivObjectPoolManager::Instance() {
    Ref<KivObjectPoolManager>& manager = StoredManager();
    if (!manager) {
        manager = engine::Scene::Find<KivObjectPoolManager>();
    }
    if (!manager) {
        manager = &Object::Create("KivObjectPoolManager").AddComponent<KivObjectPoolManager>();
    }
    if (!manager->_pooledObjectsContainer) {
        manager->_pooledObjectsContainer = &Object::Create("PooledObjects");
        manager->_pooledObjectsContainer->SetActive(false);
    }
    return *manager;
}

void KivObjectPoolManager::Describe(engine::Fields& fields) {
    fields.Optional("startupPoolMode", _startupPoolMode);
    fields.Optional("startupPools", _startupPools);
}

void KivObjectPoolManager::OnCreate() {
    StoredManager() = this;
    if (_startupPoolMode == StartupPoolModes::Awake) {
        CreateStartupPools();
    }
}

void KivObjectPoolManager::OnStart() {
    if (_startupPoolMode == StartupPoolModes::Start) {
        CreateStartupPools();
    }
}

void KivObjectPoolManager::CreateStartupPools() {
    KivObjectPoolManager& manager = Instance();
    if (!std::exchange(manager._startupPoolsCreated, true)) {
        for (const StartupPool& pool : manager._startupPools) {
            CreatePool(pool.Template, pool.Size);
        }
    }
}

void KivObjectPoolManager::CreatePool(const Template& source, int initialPoolSize) {
    KivObjectPoolManager& manager = Instance();
    if (!source || manager._pools.contains(source)) {
        return;
    }
    Pool& pool = manager._pools[source];
    for (int made = 0; made < initialPoolSize; ++made) {
        manager.Shelve(MakeInstance(source, pool), pool);
    }
}

Object& KivObjectPoolManager::Spawn(const Template& source, Object* parent, const engine::Vec3& position,
                                    const engine::Quat& rotation) {
    if (!source) {
        throw std::invalid_argument("An empty template cannot be spawned");
    }
    CreatePool(source, 1);
    KivObjectPoolManager& manager = Instance();
    Pool& pool = manager._pools[source];
    Object& instance = Take(source, pool);
    instance.SetParent(parent, engine::Keep::LocalPose);
    instance.SetLocalPosition(pool.pose->DefaultPosition + position);
    instance.SetLocalRotation(rotation * pool.pose->DefaultRotation);
    instance.SetLocalScale(pool.pose->DefaultScale);
    manager._spawnedObjects.push_back({&instance, source});
    return instance;
}

Object& KivObjectPoolManager::MakeInstance(const Template& source, Pool& pool) {
    if (!pool.pose) {
        // An instance's creation hooks may move it, so the pose is read before it wakes.
        Object& first = source.Instantiate(engine::Placement{.parent = Instance()._pooledObjectsContainer.Get()});
        pool.pose = {first.LocalPosition(), first.LocalScale(), first.LocalRotation()};
        first.SetParent(nullptr, engine::Keep::LocalPose);
        return first;
    }
    return source.Instantiate();
}

Object& KivObjectPoolManager::Take(const Template& source, Pool& pool) {
    while (!pool.idle.empty()) {
        Object* instance = pool.idle.front().Get();
        pool.idle.pop_front();
        if (instance != nullptr) {
            return *instance;
        }
    }
    return MakeInstance(source, pool);
}

void KivObjectPoolManager::Recycle(Object& instance) {
    KivObjectPoolManager& manager = Instance();
    const auto record = std::ranges::find(manager._spawnedObjects, Ref<Object>(&instance), &SpawnRecord::instance);
    if (record == manager._spawnedObjects.end()) {
        manager.Discard(instance);
        return;
    }
    Pool& pool = manager._pools[record->source];
    manager._spawnedObjects.erase(record);
    manager.Shelve(instance, pool);
}

void KivObjectPoolManager::Shelve(Object& instance, Pool& pool) {
    pool.idle.emplace_back(&instance);
    instance.SetParent(_pooledObjectsContainer.Get(), engine::Keep::LocalPose);
}

void KivObjectPoolManager::Discard(Object& instance) {
    instance.Destroy();
    // It lives until the frame ends, and must not be handed out meanwhile.
    for (auto& [source, pool] : _pools) {
        std::ranges::replace(pool.idle, Ref<Object>(&instance), Ref<Object>());
    }
}

void KivObjectPoolManager::RecycleAll(const Template& source) {
    RecycleEach(Out(source));
}

void KivObjectPoolManager::RecycleAll() {
    RecycleEach(Out(std::nullopt));
}

void KivObjectPoolManager::DestroyPooled(const Template& source) {
    auto& pools = Instance()._pools;
    if (const auto pool = pools.find(source); pool != pools.end()) {
        for (const Ref<Object>& instance : std::exchange(pool->second.idle, {})) {
            if (instance) {
                instance->Destroy();
            }
        }
    }
}

void KivObjectPoolManager::DestroyAll(const Template& source) {
    RecycleAll(source);
    DestroyPooled(source);
}

bool KivObjectPoolManager::IsSpawned(const Object& instance) {
    return std::ranges::any_of(Instance()._spawnedObjects,
                               [&](const SpawnRecord& record) { return record.instance == &instance; });
}

int KivObjectPoolManager::CountAllPooled() {
    std::size_t count = 0;
    for (const auto& [source, pool] : Instance()._pools) {
        count += pool.idle.size();
    }
    return static_cast<int>(count);
}

std::vector<Ref<Object>> KivObjectPoolManager::Idle(const Template& source) {
    const auto& pools = Instance()._pools;
    const auto pool = pools.find(source);
    return pool == pools.end() ? List<Object>() : List<Object>(pool->second.idle.begin(), pool->second.idle.end());
}

std::vector<Ref<Object>> KivObjectPoolManager::Out(const std::optional<Template>& source) {
    List<Object> instances;
    for (const SpawnRecord& record : Instance()._spawnedObjects) {
        if (!source || record.source == *source) {
            instances.push_back(record.instance);
        }
    }
    return instances;
}

} // namespace quendrix::foundation
