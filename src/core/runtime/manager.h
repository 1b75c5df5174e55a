#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/async/task.h"
#include "platform/crypto/guid.h"
#include "platform/engine/routine.h"

namespace bw {

// The managers that hold a part of the player's state. The start-up's managers' list runs init once per new
// instance; a re-login drops the instance so that the next Instance() builds a fresh one for the new player.
// A dropped instance stays alive while work inside it holds it (weak_from_this / shared_from_this) and can
// ask isInstanceActive() to learn that it is no longer current.
class IManager {
public:
    virtual ~IManager() = default;
    virtual const crypto::Guid& instanceId() const = 0;
    virtual void init() = 0;
    virtual void onRelogin() = 0;
};

class IAsyncManager {
public:
    virtual ~IAsyncManager() = default;
    virtual engine::Routine init() = 0;
};

class ITrueAsyncManager {
public:
    virtual ~ITrueAsyncManager() = default;
    virtual async::Task<> init() = 0;
};

// Instance storage and identity shared by the three manager bases. A class whose collaborators are passed to
// its constructor gets its game instances from the factory that the start-up provides.
template <class T>
class ManagerInstance : public std::enable_shared_from_this<T> {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    static T& Instance() {
        if (!instance_) instance_ = build();
        return *instance_;
    }
    static bool hasInstance() { return instance_ != nullptr; }
    // Test fixtures: the given object (not owned) becomes the instance; nullptr drops it.
    static void installForTests(T* instance) {
        instance_ = instance ? std::shared_ptr<T>(instance, [](T*) {}) : nullptr;
    }
    // The current instance, built when there is none; holding it keeps it alive past a re-login.
    static std::shared_ptr<T> sharedInstance() {
        Instance();
        return instance_;
    }

    static void provideFactory(Factory factory) { factory_ = std::move(factory); }
    // False when Instance() could not build one: no factory and no default constructor.
    static bool canBuildInstance() { return factory_ || std::is_default_constructible_v<T>; }

    const crypto::Guid& managerInstanceId() const { return instanceId_; }
    bool isInstanceActive() const { return instance_ && instance_->managerInstanceId() == instanceId_; }

protected:
    ManagerInstance() = default;
    static void dropInstance() { instance_.reset(); }
    static T* currentInstance() { return instance_.get(); }

private:
    static std::shared_ptr<T> build() {
        if (factory_) return factory_();
        if constexpr (std::is_default_constructible_v<T>) {
            return std::make_shared<T>();
        } else {
            throw std::logic_error(std::string("no factory provided for the game's ") + typeid(T).name());
        }
    }

    static inline std::shared_ptr<T> instance_;  // Instance storage (core/runtime/singleton.h).
    static inline Factory factory_;              // The start-up's factory, a current() slot.
    crypto::Guid instanceId_ = crypto::Guid::newGuid();
};

template <class T>
class Manager : public ManagerInstance<T>, public IManager {
public:
    const crypto::Guid& instanceId() const override { return this->managerInstanceId(); }
    void onRelogin() override {}

    // Runs the current instance's onRelogin hook, then drops it.
    static void relogin() {
        if (T* current = ManagerInstance<T>::currentInstance()) current->onRelogin();
        ManagerInstance<T>::dropInstance();
    }
};

template <class T>
class AsyncManager : public ManagerInstance<T>, public IAsyncManager {
public:
    const crypto::Guid& instanceId() const { return this->managerInstanceId(); }
    static void relogin() { ManagerInstance<T>::dropInstance(); }
};

template <class T>
class TrueAsyncManager : public ManagerInstance<T>, public ITrueAsyncManager {
public:
    const crypto::Guid& instanceId() const { return this->managerInstanceId(); }
    static void relogin() { ManagerInstance<T>::dropInstance(); }
};

}  // namespace bw
