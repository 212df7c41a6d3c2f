/*
 * Holds the one list of marked classes that EventSystem::OnInit reads, without duplicates.
 */
#include "core/ecs/EvenSystemAttribute.h"

#include <algorithm>

namespace KV {
namespace {
std::vector<MarkedClass>& marked() {
    // Built on the first call, so marking works even from another file's static initialiser.
    static std::vector<MarkedClass> list;
    return list;
}
} // namespace

const std::vector<MarkedClass>& EvenSystemAttribute::Marked() { return marked(); }

void EvenSystemAttribute::Add(MarkedClass m) {
    auto& list = marked();
    if (std::any_of(list.begin(), list.end(), [&](const MarkedClass& x) { return x.classType == m.classType; }))
        return;
    list.push_back(std::move(m));
}

} // namespace KV
