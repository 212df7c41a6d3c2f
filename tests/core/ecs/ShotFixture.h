#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ecs/ASystem.h"
#include "core/ecs/EvenSystemAttribute.h"
#include "core/ecs/EventSystem.h"
#include "core/ecs/FrameworkType.h"
#include "core/ecs/IPoolObject.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/AObject.h"
#include "support/FrameworkTest.h"

namespace shots {

// What the systems did, in order: "<system class>.<event> <object tag>".
inline std::vector<std::string> trace;

// A pooled class straight below AObject: its own base.
struct AShot : KV::AObject, KV::IPoolObject {
    KV_FRAMEWORK_PARENT(AShot, AObject)
    bool active = false;
    std::string tag;
    int disposed = 0;
    // Run by the update systems, so a test can act from inside a pass.
    std::function<void()> onUpdate;
    bool Active() const override { return active; }
    void SetActive(bool a) override { active = a; }
    void OnDispose() override {
        ++disposed;
        AObject::OnDispose();
    }
};
struct FastShot : AShot {
    KV_FRAMEWORK_PARENT(FastShot, AShot)
};
// Two levels below the base: the middle class's systems never run for it.
struct VeryFastShot : FastShot {
    KV_FRAMEWORK_PARENT(VeryFastShot, FastShot)
};
// Only an Awake system: never queued for Update.
struct Spark : KV::AObject, KV::IPoolObject {
    bool active = false;
    std::string tag;
    bool Active() const override { return active; }
    void SetActive(bool a) override { active = a; }
};

template <typename T, KV::CEvent E>
struct Traced : KV::ASystem<T> {
    Traced(const char* name) : KV::ASystem<T>(E), name_(name) {}
    void Run(T& o, const typename KV::ASystem<T>::Action&) override {
        trace.push_back(name_ + " " + static_cast<AShot&>(o).tag);
        // The hook runs in the object's own class's system.
        if (E == KV::CEvent::Update && typeid(o) == typeid(T) && o.onUpdate) {
            auto hook = o.onUpdate;  // may be replaced while it runs
            hook();
        }
    }
    std::string name_;
};

struct AShotCreateSystem : Traced<AShot, KV::CEvent::Create> { AShotCreateSystem() : Traced("AShot.Create") {} };
struct AShotAwakeSystem : Traced<AShot, KV::CEvent::Awake> { AShotAwakeSystem() : Traced("AShot.Awake") {} };
struct AShotUpdateSystem : Traced<AShot, KV::CEvent::Update> { AShotUpdateSystem() : Traced("AShot.Update") {} };
struct AShotDormancySystem : Traced<AShot, KV::CEvent::Dormancy> { AShotDormancySystem() : Traced("AShot.Dormancy") {} };
// A second system for (Awake, AShot): rejected at discovery.
struct AShotAwakeAgainSystem : Traced<AShot, KV::CEvent::Awake> { AShotAwakeAgainSystem() : Traced("AShot.AwakeAgain") {} };
struct FastShotCreateSystem : Traced<FastShot, KV::CEvent::Create> { FastShotCreateSystem() : Traced("FastShot.Create") {} };
struct FastShotAwakeSystem : Traced<FastShot, KV::CEvent::Awake> { FastShotAwakeSystem() : Traced("FastShot.Awake") {} };
struct FastShotUpdateSystem : Traced<FastShot, KV::CEvent::Update> { FastShotUpdateSystem() : Traced("FastShot.Update") {} };
struct FastShotPauseSystem : Traced<FastShot, KV::CEvent::AppPause> { FastShotPauseSystem() : Traced("FastShot.AppPause") {} };
struct FastShotContinueSystem : Traced<FastShot, KV::CEvent::AppContinue> { FastShotContinueSystem() : Traced("FastShot.AppContinue") {} };
struct VeryFastShotUpdateSystem : Traced<VeryFastShot, KV::CEvent::Update> { VeryFastShotUpdateSystem() : Traced("VeryFastShot.Update") {} };

struct SparkAwakeSystem : KV::ASystem<Spark> {
    SparkAwakeSystem() : ASystem(KV::CEvent::Awake) {}
    void Run(Spark&, const Action&) override { trace.push_back("Spark.Awake"); }
};

class ShotTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        using KV::EvenSystemAttribute;
        EvenSystemAttribute::Mark<AShotCreateSystem>();
        EvenSystemAttribute::Mark<AShotAwakeSystem>();
        EvenSystemAttribute::Mark<AShotUpdateSystem>();
        EvenSystemAttribute::Mark<AShotDormancySystem>();
        EvenSystemAttribute::Mark<AShotAwakeAgainSystem>();
        EvenSystemAttribute::Mark<FastShotCreateSystem>();
        EvenSystemAttribute::Mark<FastShotAwakeSystem>();
        EvenSystemAttribute::Mark<FastShotUpdateSystem>();
        EvenSystemAttribute::Mark<FastShotPauseSystem>();
        EvenSystemAttribute::Mark<FastShotContinueSystem>();
        EvenSystemAttribute::Mark<VeryFastShotUpdateSystem>();
        EvenSystemAttribute::Mark<SparkAwakeSystem>();
        trace.clear();
    }

    KV::ObjectPool& Pools() { return KV::Singleton<KV::ObjectPool>::Dock(); }
    template <typename T>
    T& Take(const std::string& tag) {
        return Pools().Create<T>([&](T& s) { s.tag = tag; });
    }
    template <typename T>
    KV::EventSystemPellet<T>& Pellet() {
        return KV::Singleton<KV::EventSystemPellet<T>>::Dock();
    }
    // The trace since the last call, only the lines that start with `prefix`.
    std::vector<std::string> Took(const std::string& prefix) {
        std::vector<std::string> out;
        for (auto& line : Took())
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
    // The trace since the last call.
    std::vector<std::string> Took() {
        std::vector<std::string> out;
        out.swap(trace);
        return out;
    }
};

using Trace = std::vector<std::string>;

} // namespace shots
