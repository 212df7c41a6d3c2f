#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElementInterfaces.h"

namespace engine {

class Sprite;

// A sprite (or a plain colour without one) in the element's rectangle: whole,
// nine-sliced by the sprite's borders, or filled part way (a bar, or a clock sweep).
class Image : public ComponentOf<Image, Graphic>, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial90 the
    // corner BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180 the edge Bottom
    // 0, Left 1, Top 2, Right 3; Radial360 the start direction Bottom 0, Right 1, Top 2, Left 3.

    void Load(const nlohmann::json& properties) override;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void SetType(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float v);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v);
    bool fillCenter = true;

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    // The texture the sprite lies in, by resource name (empty for a placeholder).
    std::string textureName() const;

    float preferredWidth() const override;
    float preferredHeight() const override;

    void Draw(UiPaint& paint) override;
    ILayoutElement* AsLayoutElement() override { return this; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Rect DrawingRect() const;
    Vector4 SpriteUv() const;
    Vector4 BaseColor() const;
    void Simple(VertexHelper& vh, const Rect& r, const Vector4& uv, Color32 c) const;
    void Sliced(VertexHelper& vh, const Rect& r, Color32 c) const;
    void FilledLinear(VertexHelper& vh, const Rect& r, const Vector4& uv, Color32 c) const;
    void FilledRadial(VertexHelper& vh, const Rect& r, const Vector4& uv, Color32 c) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

} // namespace engine
