/*
 * Runs queued table loads one at a time and reports the load state of the table services in the
 * hub. Load adds a step and starts RunNext when idle; the done callback of a step brings RunNext
 * back for the following one.
 */
#include "data/tables/ConfigSystem.h"

#include "core/hub/SingletonHub.h"
#include "data/tables/combat/BulletVO.h"
#include "data/tables/effect/EffectVO.h"
#include "data/tables/framework/AConfigTable.h"
#include "data/tables/language/LanguageVO.h"

namespace KV {

void ConfigSystem::Active() {
    ASingleton::Active();
    BindConfig<LanguageVO>("/Language.json");
    BindConfig<BulletVO>("/Bullet.json");
    BindConfig<EffectVO>("/Effect.json");
}

void ConfigSystem::RunNext() {
    if (queue_.empty()) {
        running_ = false;
        return;
    }
    running_ = true;
    // The step leaves the queue before it runs, since a callback inside it may call Load and add
    // more steps.
    Step step = std::move(queue_.front());
    queue_.pop_front();
    // A load may finish after this object is destroyed; the expired token then prevents the call.
    std::weak_ptr<char> alive = life_;
    step([this, alive] {
        if (!alive.expired()) RunNext();
    });
}

ConfigSystem::TablesReport ConfigSystem::Tables() {
    TablesReport report;
    for (ASingleton* service : SingletonHub::Instance().Services()) {
        const auto* table = dynamic_cast<const AConfigTable*>(service);
        if (!table) continue;
        switch (table->LoadState()) {
            case TableLoadState::NotLoaded: report.notLoaded.push_back(table->Name()); break;
            case TableLoadState::Loading: report.loading.push_back(table->Name()); break;
            case TableLoadState::Loaded: report.loaded.push_back(table->Name()); break;
            case TableLoadState::Failed:
                // A table with two failures gives two entries.
                for (const std::string& failure : table->Failures())
                    report.failed.push_back(table->Name() + ": " + failure);
                break;
        }
    }
    return report;
}

} // namespace KV
