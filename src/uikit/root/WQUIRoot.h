#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/routine/RoutineHost.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class RawImage;
class Texture;
} // namespace engine

namespace KV {

// The persistent UI root: the scene component on the top object of the UI root
// template. Built from "UIPrefab/UIRoot.prefab" on its first access, it survives
// scene loads and gives the pages their layer roots, the full-screen mask and the
// host of their routines. It also fits the canvas to the screen, preloads the pages
// marked PreLoadUIAttribute behind a black mask and renders 3D models into UI images.
class WQUIRoot : public engine::ComponentOf<WQUIRoot, engine::RoutineHost> {
public:
    static constexpr const char* RootUrl = "UIPrefab/UIRoot.prefab";
    // Width over height of the reference screen (750 x 1334).
    static constexpr float ReferenceAspect = 0.5622189f;
    static constexpr const char* ModelLayer = "UI3DModel";
    static constexpr int PreviewTextureSize = 1024;

    // One model shown in a raw image: the camera clone that looks at it, the image,
    // the image's texture and the place the preview holds.
    struct ModelPreview {
        engine::Ref<engine::GameObject> model;
        engine::Ref<engine::GameObject> camera;
        engine::Ref<engine::RawImage> rawImage;
        std::shared_ptr<engine::Texture> texture;
        int slot = 0;
    };

    engine::Ref<engine::Transform> root;
    engine::Ref<engine::Transform> fixedRoot;
    engine::Ref<engine::Transform> normalRoot;
    engine::Ref<engine::Transform> popupRoot;
    engine::Ref<engine::GameObject> circleGuidance;
    engine::Ref<engine::GameObject> rectGuidance;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Camera> uiModelRenderCamera;
    engine::Ref<engine::Image> Mask;
    engine::Ref<engine::Canvas> MainCanvas;

    // The root, built when there is none; none when its template cannot be loaded.
    static WQUIRoot* Instance();
    static bool HasInstance();
    static WQUIRoot* InitRoot();
    // Adds a registered page class to the preload list once.
    static void AddToPreload(std::type_index type);
    static const std::vector<std::type_index>& PreloadList();
    // Shows and closes each listed page, then (a frame after the list emptied) runs
    // the callback.
    static engine::Routine PreLoad(std::function<void()> callback);

    // Shows a 3D model in a raw UI image; nothing for a model already shown, or a
    // missing model or image.
    static void Render3DModel(engine::GameObject* gameObject, engine::RawImage* rawImage, engine::Vector3 offset,
                              engine::Vector3 sizeOffset);
    static void ReleaseRender3DModel(engine::GameObject* gameObject);
    static const ModelPreview* FindPreview(const engine::GameObject* gameObject);
    static std::size_t PreviewCount();

    // A new object "canvas" on the layer "UI" under `parent`, stretched over it.
    static engine::GameObject* CreateSubCanvasForRoot(engine::Transform* parent, int sort);

    // Forgets the root, the preload list and the previews (tests, fresh boots).
    static void ResetStatics();

protected:
    void OnDestroy() override;

private:
    void FindParts();
    // The two cameras: found, set like the main camera; the preview template kept off.
    void SetUpCameras();
    // Width over height of the UI camera's view; 0 without a UI camera.
    float UICameraAspect() const;
    void FitScreen();
    // A clone of the preview camera at the preview's place and its render target.
    static bool StartPreviewCamera(ModelPreview& preview);
};

} // namespace KV
