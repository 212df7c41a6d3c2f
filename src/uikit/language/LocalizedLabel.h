#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/hub/SingletonHub.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace KV {

// The shared body of the two localized-label components: the label of kind `Label` on
// the same object is filed with the language table under `_textID` while the
// component is enabled, so that the table rewrites it whenever the language changes.
template <typename Self, typename Label, typename Interface>
class LocalizedLabel : public engine::ComponentOf<Self, engine::UIBehaviour>, public Interface {
public:
    LocalizedLabel() = default;
    // A copy keeps the text id and takes the label of its own object when it wakes.
    LocalizedLabel(const LocalizedLabel& other) : engine::ComponentOf<Self, engine::UIBehaviour>(other), _textID(other._textID) {}

    void Load(const nlohmann::json& p) override { _textID = p.value("_textID", p.value("textID", _textID)); }

    std::int32_t TextID() const { return _textID; }
    Label* label() const { return _label.get(); }

    // Keeps the id and files the label under it; the text shows at once when the
    // table is loaded.
    void SetupTextID(std::int32_t textID) {
        _textID = textID;
        Singleton<LanguageVODictionary>::Dock().Bind(static_cast<Interface*>(this), _textID);
    }

    void SetText(const std::string& text) override {
        if (!_label) _label = this->template GetComponent<Label>();
        if (Label* l = _label.get()) l->SetText(text);
    }

protected:
    void Awake() override { _label = this->template GetComponent<Label>(); }
    void OnEnable() override { SetupTextID(_textID); }
    // Withdrawn while disabled, so hidden labels are not rewritten (and a label never
    // stays filed after it is gone).
    void OnDisable() override {
        if (!SingletonHub::HasInstance()) return;
        if (auto* table = SingletonHub::Instance().Find<LanguageVODictionary>())
            table->UnBind(static_cast<Interface*>(this), _textID);
    }

    std::int32_t _textID = 0;
    engine::Ref<Label> _label;
};

} // namespace KV
