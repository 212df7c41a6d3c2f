// Renders a UI page template to a PNG with the software renderer (no display needed):
//   ui_preview TEMPLATE.prefab.json OUT.png [WIDTH HEIGHT] [--resources DIR]
// The template is instantiated on a fresh scene, laid out and drawn once through the
// render pipeline's UI pass.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/sdl/Screenshot.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/UiComponents.h"

int main(int argc, char** argv) {
    // Made first so that the loop outlives the singletons that unhook from it at exit.
    engine::Application::Instance();
    if (argc < 3) {
        engine::log::Error("usage: ui_preview TEMPLATE.prefab.json OUT.png [WIDTH HEIGHT] [--resources DIR]");
        return 2;
    }
    std::string file = argv[1], out = argv[2];
    int width = 750, height = 1334;
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--resources" && i + 1 < argc) {
            engine::Resources::SetRoot(argv[++i]);
        } else if (i + 1 < argc && std::atoi(argv[i]) > 0) {
            width = std::atoi(argv[i]);
            height = std::atoi(argv[++i]);
        }
    }
    engine::RegisterUiComponents();
    engine::Screen::SetSize(width, height);
    std::unique_ptr<engine::GameObject> page = engine::TemplateLoader::LoadFile(file);
    if (!page) return 1;
    engine::Object::Instantiate(*page);
    engine::UIRenderer::AddToPipeline();
    engine::Application::Instance().Frame(1.f / 60.f);
    return engine::SaveScreenshot(out, width, height) ? 0 : 1;
}
