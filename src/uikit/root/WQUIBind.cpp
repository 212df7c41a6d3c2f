/*
 * Hands the page system its template loaders, guarded by a flag so that repeated calls install
 * nothing; Reset clears just that flag, and the next Bind installs them again.
 */
#include "uikit/root/WQUIBind.h"

#include "core/media/ResourceMgr.h"
#include "uikit/page/WQUIPage.h"

namespace KV {

bool WQUIBind::isBind = false;

void WQUIBind::Bind() {
    if (isBind) return;
    isBind = true;
    WQUIPage::SetLoaders(
        [](const std::string& path) { return ResourceMgr::Load<engine::GameObject>(path); },
        [](const std::string& path, std::function<void(std::shared_ptr<engine::GameObject>)> done) {
            ResourceMgr::LoadAsync<engine::GameObject>(path, std::move(done));
        });
}

} // namespace KV
