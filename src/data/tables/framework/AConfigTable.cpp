/*
 * Tracks how many files of a table are in flight and which failed, and derives the load state from
 * that.
 */
#include "data/tables/framework/AConfigTable.h"

#include "data/tables/framework/ConfigFile.h"

namespace KV {

TableLoadState AConfigTable::LoadState() const {
    // The order decides: while one of two files is pending the state is Loading even if the other
    // failed, and a failure outranks an isLoad_ left true by an earlier round.
    if (pending_ > 0) return TableLoadState::Loading;
    if (!failures_.empty()) return TableLoadState::Failed;
    return isLoad_ ? TableLoadState::Loaded : TableLoadState::NotLoaded;
}

void AConfigTable::BeginFile() {
    // A new round of loads forgets the failures of the last one.
    if (pending_ == 0) failures_.clear();
    ++pending_;
}

void AConfigTable::EndFile() {
    if (pending_ > 0) --pending_;
}

void AConfigTable::MarkFailed(const std::string& configPath, const std::string& reason) {
    failures_.push_back(configPath + ": " + reason);
}

void AConfigTable::RefuseFile(const std::string& configPath, const std::string& reason) {
    ConfigFile::ReportFailure(configPath, reason);
    MarkFailed(configPath, reason);
}

void AConfigTable::FailFile(const std::string& configPath, const std::string& reason) {
    if (pending_ > 0) --pending_;
    failures_.push_back(configPath + ": " + reason);
}

} // namespace KV
