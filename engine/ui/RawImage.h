#pragma once
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A whole texture (or a part of it, by uvRect) in the element's rectangle. The texture
// is an image asset or a render target that a backend draws into, named by its
// resource name.
class RawImage : public ComponentOf<RawImage, Graphic> {
public:
    void Load(const nlohmann::json& properties) override;

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t);
    // The name the painter knows the texture by (a render target's name).
    const std::string& textureName() const { return textureName_; }
    void SetTextureName(std::string name);
    // x, y, width, height in 0..1 of the texture.
    Rect uvRect{0.f, 0.f, 1.f, 1.f};

    void Draw(UiPaint& paint) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture> texture_;
    std::string textureName_;
};

} // namespace engine
