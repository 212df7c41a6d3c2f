#pragma once
#include <memory>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class Material;

// What a graphic is drawn with in one frame.
struct UiPaint {
    IPainter& painter;
    float alpha = 1.f;              // canvas group alpha
    float screenHeight = 0.f;       // for turning y-up screen points into y-down pixels
    const Canvas* canvas = nullptr; // the root canvas: world to screen (through its camera)
    // A world point of the UI into painter pixels.
    glm::vec2 ToPixels(const Vector3& world) const;
    // A rectangle of screen points (y up) into painter pixels.
    PixelRect ToPixels(const Rect& screenRect) const {
        return {screenRect.x, screenHeight - screenRect.y - screenRect.height, screenRect.width, screenRect.height};
    }
};

// Base of everything drawn in the UI: a colour, an optional material and a mesh built
// from the element's rectangle (OnPopulateMesh), changed by the mesh effects on the
// same object. A graphic that is a ray-cast target is hit by the UI ray cast.
class Graphic : public UIBehaviour {
public:
    void Load(const nlohmann::json& properties) override;

    const Vector4& color() const { return color_; }
    void SetColor(const Vector4& c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m);
    // A multiplier on the colour for state transitions (buttons, toggles).
    const Vector4& tint() const { return tint_; }
    void CrossFadeColor(const Vector4& target) { tint_ = target; }
    void CrossFadeAlpha(float alpha) { tint_.a = alpha; }

    void SetVerticesDirty();
    void SetLayoutDirty();
    void SetAllDirty();
    bool verticesDirty() const { return dirty_; }

    // The mesh, rebuilt when dirty.
    const VertexHelper& mesh();
    void Rebuild();

    // Draws the graphic (UiSystem's renderer calls it in draw order).
    virtual void Draw(UiPaint& paint);
    // Whether a screen point inside the rectangle counts as a hit.
    virtual bool Raycast(Vector2 screenPoint);
    // The colour drawn: colour times tint times the canvas group alpha.
    Vector4 DrawColor(float groupAlpha) const;

protected:
    Graphic() = default;
    Graphic(const Graphic& other);
    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
    // A new size may change the sizes the graphic asks of a layout (a wrapped text's
    // height): unless the layout itself set it.
    void OnRectTransformDimensionsChange() override;

    // Fills the mesh in the element's own space. The base fills the rectangle.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // Draws a mesh (own space) with a texture name (empty for plain colour).
    void DrawMesh(UiPaint& paint, const VertexHelper& vh, const std::string& texture, float groupAlpha);
    bool GrayMaterial() const;

private:
    Vector4 color_{1.f};
    Vector4 tint_{1.f};
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    VertexHelper mesh_;
    bool dirty_ = true;
};

} // namespace engine
