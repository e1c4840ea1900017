#pragma once

#include <deque>

#include "platform/core/Log.h"
#include "platform/engine/SingletonBehavior.h"

namespace velmor {

/// Lets go of one object a frame, to spread the cost of destroying many.
class ObjectDisposer : public SingletonBehavior<ObjectDisposer> {
public:
    void Add(std::shared_ptr<void> object) { disposingObjects.push_back(std::move(object)); }

private:
    void Awake() override { KeepAcrossSceneLoads(); }
    void OnDestroy() override { disposingObjects.clear(); }

    void Update() override {
        if (disposingObjects.empty()) return;
        disposingObjects.pop_front();
        Log::Info("QeObjectDisposer: Object Dispose");
    }

    std::deque<std::shared_ptr<void>> disposingObjects;
};

}  // namespace velmor
