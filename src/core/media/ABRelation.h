#pragma once
#include <string>
#include <vector>

namespace KV::ABFW {

// What one bundle depends on and what depends on it, within one folder manager.
class ABRelation {
public:
    explicit ABRelation(std::string abName) : _ABName(std::move(abName)) {}

    const std::string& name() const { return _ABName; }
    void AddDependence(const std::string& abName);
    // True when no dependency is left.
    bool RemoveDependence(const std::string& abName);
    const std::vector<std::string>& GetAllDependence() const { return _LisAllDependenceAB; }
    void AddReference(const std::string& abName);
    // True when no reference is left.
    bool RemoveReference(const std::string& abName);
    const std::vector<std::string>& GetAllReference() const { return _lisAllReferenceAB; }

private:
    std::string _ABName;
    std::vector<std::string> _LisAllDependenceAB;
    std::vector<std::string> _lisAllReferenceAB;
};

} // namespace KV::ABFW
