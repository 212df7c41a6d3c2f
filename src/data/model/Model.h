#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "contracts/BattleType.h"
#include "data/model/ScreenFit.h"

namespace engine {
class Camera;
class DistortEffect;
class OutlineEffect;
class ShakeTween;
} // namespace engine

namespace KV {

class IBattleModel;
class MagicObject;
class Reward;
class SaveObject;

// The static player model: the one place through which every subsystem reaches the
// screen-fit values, the two battle models and the current one, the two save objects
// and the current one (always of the same mode as the current battle model), the
// map-link flag, the run bag, the operations that start, continue, leave and end a
// battle world, and the stamina recovery clock. Its state lives for the process (a
// service of the hub). Main thread only.
class Model {
public:
    class Bag;
    using MagicObject = KV::MagicObject;
    // One reward offer (the progression library defines it; the battle contracts
    // name it, so it is not nested here).
    using Reward = KV::Reward;

    Model() = delete;

    // Environment values.
    static std::string& AppVersionID();
    static float& LeftBattleBorder();
    static float& RightBattleBorder();
    // True between the application's pause and its resume.
    static bool IsAppPause();
    static float ScreenFitRate();
    static float FullScreenUpFix();
    static float FullScreenDownFix();
    static float FullScreenCameraOffsetZ();
    static float ScreenFitOSize();
    static bool isScreenScaleFit();
    static glm::vec4 ScreenScaleTRect();
    static glm::vec3& CameraOPos();
    static bool& NeedFixFrameRateInGraphic();
    static std::int32_t& QualityLevel();
    // Where the main camera returns after a shake; the battle model sets it.
    static glm::vec3& CameraShakeBeforePos();
    // Fits the main camera to a screen of that size whose authored orthographic size
    // is `orthographicSize`; keeps the values and returns what the camera takes.
    static const ScreenFit& FitScreen(int pixelWidth, int pixelHeight, float orthographicSize);

    // The display environment, set up once at start (none of the cameras before).
    static engine::Camera* MainCamera();
    static engine::OutlineEffect* MainCameraOutline();
    // "b_Camera": draws the bullet layer over the main camera.
    static engine::Camera* BulletCamera();
    // The UI root's camera.
    static engine::Camera* UICamera();
    // "e_Camera": draws the UI effect layer over the UI.
    static engine::Camera* UIEffectCamera();
    static engine::DistortEffect* DistortPostEffect();
    // The camera shake that runs, or none.
    static std::shared_ptr<engine::ShakeTween> CameraShakeTween();
    // Takes the main camera, fits it to the screen, makes the bullet and UI effect
    // cameras, sets quality 1 and keeps the camera across scene loads.
    // Also links the tables to the current save (LinkCurrentSave).
    static void ConfigGameEnvironment();
    // Lets the tables read and write the current save (TablesSave) from now on, until
    // the hub is dropped.
    static void LinkCurrentSave();
    // The current save once the tables are linked to it, or none (looking does not
    // make the model's state).
    static KV::SaveObject* TablesSave();
    // The current save for the tables to read: before the link, a save with the start
    // values.
    static const KV::SaveObject& TablesReadSave();
    // The quality level and graphics tier; the vignette is on above 0 unless the
    // device needs its frame rate fixed; bloom and outline off.
    static void SetQuality(std::int32_t level);
    // The main camera back at its start position, clearing to a solid colour.
    static void CameraReset();
    static void SetVSyncCount(std::int32_t level);
    // 0 nothing, 1 a light shake, anything else a strong one.
    static void CameraShake(std::int32_t mode);
    // Fades the screen distortion in / out (at once with `imme`).
    static void CameraDistort();
    static void CameraFadeDistort(bool imme = false);
    static void CameraFitPosY(float y = 0.f);
    static float GetCameraFitY();

    // The save object "Save", loaded on first access.
    static KV::SaveObject& NormalSave();
    // The save object "Save02", loaded on first access; world ids below 1000 become
    // 1001, the first challenge world.
    static KV::SaveObject& ChallengeSave();
    // The current save object (the normal save until another is made current).
    static KV::SaveObject& SaveObject();
    static void SaveObject(KV::SaveObject& save);
    // The battle models, made on first use through the battle library's link; none
    // when it has set none.
    static IBattleModel* NormalBattle();
    static IBattleModel* ChallengeBattle();
    // The current battle model (the normal one until another is made current).
    static IBattleModel* Battle();
    static void Battle(IBattleModel* battle);
    // Set while the map service holds a linked battle map.
    static bool IsMapLinked();
    static void IsMapLinked(bool linked);
    // The run bag (capacity 10), made on first access.
    static Bag& BagObj();

    // Makes the mode's battle model and save current and starts a new run in it.
    static void StartNewBattleWorld(BattleType toBattleMode);
    // Makes the mode's battle model and save current; nothing else changes.
    static void ContinuePlayBattleWorld(BattleType toBattleMode);
    // Makes the normal battle model and save current.
    static void OutPlayBattleWorld();
    // Ends the run of that mode: its save and run records are reset and the save
    // written. Which pair is current does not change.
    static void EndCurBattle(BattleType toBattleMode);

    // The stamina clock (the current save's PhysicalTime, Unix seconds; 0 = stopped).
    // With timeTick 0 it starts at the current time unless it runs; any other
    // timeTick restarts it from then. False when nothing changed.
    static bool StartPhysRecoverCount(std::int64_t timeTick = 0);
    static bool EndPhysRecoverCount();
    // Turns the time since the clock started into stamina, one per recovery interval
    // up to the full amount, and restarts the clock at the start of the interval
    // still running (or ends it when stamina is full).
    static void PhysTimeSubmit();
};

} // namespace KV
