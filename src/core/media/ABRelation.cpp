/*
 * Keeps two lists of bundle names in insertion order and free of duplicates, with a removal that
 * reports whether its list is now empty.
 */
#include "core/media/ABRelation.h"

#include <algorithm>

namespace KV::ABFW {
namespace {
void AddOnce(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}
// Removing a name that is not listed changes nothing, and still gives true if the list was already
// empty.
bool RemoveAndEmpty(std::vector<std::string>& list, const std::string& name) {
    std::erase(list, name);
    return list.empty();
}
} // namespace

void ABRelation::AddDependence(const std::string& abName) { AddOnce(_LisAllDependenceAB, abName); }
bool ABRelation::RemoveDependence(const std::string& abName) { return RemoveAndEmpty(_LisAllDependenceAB, abName); }
void ABRelation::AddReference(const std::string& abName) { AddOnce(_lisAllReferenceAB, abName); }
bool ABRelation::RemoveReference(const std::string& abName) { return RemoveAndEmpty(_lisAllReferenceAB, abName); }

} // namespace KV::ABFW
