#pragma once
#include "uikit/page/WQUIPage.h"

namespace KV {

// A plain page with its display settings and template only.
class UIMain : public TWQUIPage<UIMain> {
public:
    UIMain()
        : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::Normal, UISType::Normal, UIExceptable::False) {}
};

} // namespace KV
