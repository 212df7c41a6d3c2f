#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/store/DbParam.h"

namespace KV {
class DataBase;
}

namespace fuzz {

// Once per process: the console log is silenced (set BASTION_FUZZ_LOG=1 to keep it)
// and a scratch folder is made, in memory when the system has /dev/shm.
void Init();

// The scratch folder of this process (removed at exit).
const std::filesystem::path& Scratch();

// Replaces the file with exactly these bytes.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run on a broken promise of a loader (a round trip that differs, a
// refusal without a log line); libFuzzer keeps the input that did it.
// The game's tables for a run of table loads: a copy of content/Config in the
// scratch folder as the packaged folder, and a scratch persistent folder. Each call
// starts a fresh process state (the service hub, the timer, the folders) and puts
// back every file an earlier input replaced.
void FreshTables();
// Replaces one file of that copy ("Unit.json") until the next FreshTables.
void PutTable(const std::string& name, std::string_view bytes);
// Runs `n` frames of the main loop (loads finish on the next timer tick).
void Frames(int n);

// The input's lines, each cut into `columns` cells at "|" (missing cells are empty,
// a last cell keeps the bars that follow it).
std::vector<std::vector<std::string>> BarRows(std::string_view text, std::size_t columns);

// The rows of a name/value table, one input line "Name=Value" each (a line without
// "=" is a row with an empty value). A table keeps one row per name (its key index):
// of lines with the same name only the last one stays, where it stood.
std::vector<std::vector<std::string>> NameValueRows(std::string_view text);
// The same rows as the store's writer takes them (every value a text).
std::vector<std::vector<KV::DbParam>> StoreRows(const std::vector<std::vector<std::string>>& rows);

// The game's store, opened once for the whole run over a scratch data folder (no
// packaged database). `what` names the program in the failure when it does not open.
KV::DataBase& OpenStore(const std::string& what);
// A fresh process state with the store opened again over the same scratch folder, as
// a new start of the game finds it (slower: for loaders that read once per start).
KV::DataBase& RestartStore(const std::string& what);

// The game's store with the shipped content tables (content/Config) loaded, for
// loaders that read progress against the content. The content, the store and a
// manual calendar clock (2026-09-01 12:00 UTC, never advanced) are made once per
// process. Each call then puts the process back to an empty save without loading the
// content again: every service made since the content loaded is dropped (its disposal
// runs), the tables every start makes (the key/value tables, the save's) are emptied
// and every other table of the store is dropped, so that an input sees only its own
// rows and no state of an earlier one.
KV::DataBase& ContentStore(const std::string& what);
// The same without the content, for loaders that read the store alone (a smaller heap
// for the leak checks between inputs).
KV::DataBase& EmptyStore(const std::string& what);

// The next start of the game, as far as the progress services see it: the queued
// writes reach the file and every service made since the content loaded is dropped;
// the store's rows stay, and the services that read them read them again when they
// are next used.
void RestartServices();

[[noreturn]] void Fail(const std::string& what);

inline void Check(bool ok, const std::string& what) {
    if (!ok) Fail(what);
}

} // namespace fuzz
