/*
 * Brings the local bundle folder up to date through coroutines, then raises one of two callbacks.
 * Awake starts Begin, which a frame later chooses between unpacking the packaged bundles and going
 * straight to the update pass; unpacking ends by starting that same pass. The pass hands one
 * download at a time to a worker and polls, frame by frame, two name lists that the worker's
 * notices fill under lock_. A download is known by its temporary file path, so the path given to
 * BeginDownload must be the one waited for.
 */
#include "core/media/CheckResManager.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/define/Define.h"
#include "core/helpers/PathTools.h"
#include "core/helpers/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/resources/ResourceName.h"

namespace KV {
namespace fs = std::filesystem;

namespace {
std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Splits at '\n' and keeps empty pieces: "a\nb\n" gives "a", "b" and "". Even an empty text gives
// one empty line, so callers skip blanks themselves.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        out.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return out;
}

std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Path and digest of a list line; the digest is empty when the line has none.
std::pair<std::string, std::string> Fields(const std::string& line) {
    // A third field is ignored: "/a.ab|d1|120" gives "/a.ab" and "d1". The digest is trimmed,
    // which drops a trailing '\r'; a path before a bar is kept as written.
    auto bar = line.find('|');
    if (bar == std::string::npos) return {Trim(line), {}};
    auto next = line.find('|', bar + 1);
    return {line.substr(0, bar), Trim(line.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1))};
}

// Both paths are normalized as text, without touching the disk, so "ab/../x" counts as "x". The
// added '/' stops a sibling from matching: "/d/ab2/f" is not inside "/d/ab". The folder does not
// count as inside itself.
bool Inside(const std::string& file, const std::string& folder) {
    std::string f = fs::path(file).lexically_normal().generic_string();
    std::string d = fs::path(folder).lexically_normal().generic_string();
    if (!d.empty() && d.back() != '/') d += '/';
    return f.size() > d.size() && f.compare(0, d.size(), d) == 0;
}

// A failed digest becomes empty text. ReadUpdateList lets no entry without a digest through, so an
// empty result never equals an expected one and the file counts as different.
std::string Md5OrEmpty(const std::string& file) {
    try {
        return Utils::md5file(file);
    } catch (const std::exception& e) {
        engine::log::Error("CheckResManager: {}", e.what());
        return {};
    }
}
} // namespace

CheckResManager::CheckResManager() : serverUrl(Define::WebUrl()) {}

// The worker calls back into this object: end it before anything else goes.
CheckResManager::~CheckResManager() { worker_.reset(); }

std::unique_ptr<engine::Component> CheckResManager::Clone() const { return std::make_unique<CheckResManager>(); }

void CheckResManager::Awake() { StartCoroutine(Begin()); }

engine::Routine CheckResManager::Begin() {
    // Subscribers attach after the component is made: decide on the first frame.
    co_await engine::NextFrame{};
    CheckExtractResource();
}

std::string CheckResManager::LoadFolder() { return PathTools::GetABLoadFilePath(); }

// Adds the '/' after the base only when it is missing, and none after the platform name, since
// list paths begin with '/' and are appended directly.
std::string CheckResManager::ServerFolder(const std::string& url) {
    std::string base = url;
    if (!base.empty() && base.back() != '/') base += '/';
    return base + PathTools::GetPlatformName();
}

std::string CheckResManager::VersionStamp() {
    const engine::WallClock& clock = engine::WallClock::Get();
    std::int64_t utc = clock.UtcMilliseconds();
    std::time_t local = static_cast<std::time_t>(utc / 1000 + clock.LocalOffsetSeconds(utc));
    std::tm t{};
    gmtime_r(&local, &t);
    // Hours run from 1 to 12: 0 and 12 both give 12, and 15 gives 3.
    int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_min, t.tm_mday, hour12,
                  t.tm_min, t.tm_sec);
    return text;
}

bool CheckResManager::IsSafeListPath(const std::string& path) {
    return path.size() > 1 && path.front() == '/' && engine::ResourceName::IsSafe(std::string_view(path).substr(1));
}

std::vector<CheckResManager::UpdateEntry> CheckResManager::ReadUpdateList(const std::string& text,
                                                                         const std::string& dataPath,
                                                                         std::vector<std::string>& refused) {
    std::vector<UpdateEntry> entries;
    for (const std::string& line : Lines(text)) {
        if (Trim(line).empty()) continue;
        auto [path, md5] = Fields(line);
        // dataPath must end in '/', because the path is appended without its own: "/d/ab/" and
        // "/m/m.ab" give "/d/ab/m/m.ab". The empty case is split off because substr(1) on an empty
        // string throws.
        std::string localFile = Trim(dataPath + (path.empty() ? path : path.substr(1)));
        if (!IsSafeListPath(path) || !Inside(localFile, dataPath)) {
            engine::log::Error("CheckResManager: refused the update entry \"{}\" (absolute, or leaving the bundle folder)", path);
            refused.push_back(path);
            continue;
        }
        if (md5.empty()) {
            engine::log::Error("CheckResManager: the update entry \"{}\" has no digest; not downloaded", path);
            refused.push_back(path);
            continue;
        }
        entries.push_back({std::move(path), std::move(md5), std::move(localFile)});
    }
    return entries;
}

void CheckResManager::CheckExtractResource() {
    if (Define::LocalMode) {
        // Set before the callback, so that a subscriber that asks IsFinished gets true.
        finished_ = true;
        if (OnInitialized) OnInitialized();
        return;
    }
    std::error_code ec;
    std::string folder = LoadFolder();
    // files.txt marks a folder that was unpacked or updated before. It is copied first when
    // unpacking, so a run cut short still takes the update branch next time, where absent files
    // are downloaded.
    if (fs::is_directory(folder, ec) && fs::is_regular_file(fs::path(folder) / "files.txt", ec))
        StartCoroutine(OnUpdateResource());
    else
        StartCoroutine(OnExtractResource());
}

engine::Routine CheckResManager::OnExtractResource() {
    std::string dataPath = LoadFolder();
    std::string resPath = PathTools::GetStreamingAssetsFilePath() + PathTools::GetPlatformName();
    std::error_code ec;
    // Old content is cleared first, so nothing that the packaged list no longer names stays
    // behind. The error_code overloads put filesystem failures in ec instead of throwing them out
    // of the coroutine.
    if (fs::exists(dataPath, ec)) fs::remove_all(dataPath, ec);
    fs::create_directories(dataPath, ec);
    std::string infile = resPath + "/files.txt";
    std::string outfile = dataPath + "files.txt";
    fs::remove(outfile, ec);
    engine::log::Info("{}", infile);
    engine::log::Info("{}", outfile);
    if (!fs::is_regular_file(infile, ec)) {
        engine::log::Warning("No local package: downloading from the remote address");
        StartCoroutine(OnUpdateResource());
        co_return;
    }
    fs::copy_file(infile, outfile, fs::copy_options::overwrite_existing, ec);
    co_await engine::WaitForEndOfFrame{};
    std::vector<std::string> lines;
    for (auto& line : Lines(ReadAll(outfile))) {
        if (!Trim(line).empty()) lines.push_back(line);
    }
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::string path = Fields(lines[n]).first;
        if (!IsSafeListPath(path)) {
            engine::log::Error("CheckResManager: refused the packaged list entry \"{}\"", path);
            continue;
        }
        std::string source = resPath + path;
        std::string target = dataPath + path.substr(1);
        engine::log::Debug("Unpacking file {}/{}: {}", n + 1, lines.size(), source);
        fs::create_directories(fs::path(target).parent_path(), ec);
        fs::remove(target, ec);
        // A failed copy is only logged: the update pass that follows finds the file absent and
        // downloads it if the server lists it.
        if (!fs::copy_file(source, target, ec)) engine::log::Error("CheckResManager: {} cannot be copied: {}", source, ec.message());
        co_await engine::WaitForEndOfFrame{};
    }
    co_await engine::WaitForSeconds(0.1f);
    StartCoroutine(OnUpdateResource());
}

// Takes the name by value, because the coroutine needs its own copy across suspensions. It ends
// once either list holds the name, so the caller must then ask IsDownOK which one it was.
engine::Routine CheckResManager::WaitFor(std::string file) {
    while (!IsDownOK(file) && !IsDownFailed(file)) co_await engine::WaitForEndOfFrame{};
}

engine::Routine CheckResManager::OnUpdateResource() {
    const std::string dataPath = LoadFolder();
    const std::string server = ServerFolder(serverUrl);
    const std::string stamp = VersionStamp();
    const std::string listUrl = server + "/files.txt?v=" + stamp;
    engine::log::Warning("LoadUpdate---->>>{}", listUrl);
    std::error_code ec;
    fs::create_directories(dataPath, ec);
    const std::string listPart = dataPath + "files.txt.download";
    BeginDownload(listUrl, listPart);
    co_await WaitFor(listPart);
    if (!IsDownOK(listPart)) {
        OnUpdateFailed("");
        engine::log::Error("CheckResManager: the update list {} could not be fetched", listUrl);
        Fail("the update list could not be fetched");
        co_return;
    }
    // Read before the move, so the pass can go on from memory even if the rename fails.
    const std::string text = ReadAll(listPart);
    fs::rename(listPart, dataPath + "files.txt", ec);
    if (ec) engine::log::Error("CheckResManager: the update list cannot be kept: {}", ec.message());

    std::vector<std::string> problems;
    // Refused lines are in problems before the first download, so one refused line and two failed
    // files are reported as 3 file(s). A problem with one entry does not stop the rest.
    for (const UpdateEntry& entry : ReadUpdateList(text, dataPath, problems)) {
        const std::string& path = entry.path;
        const std::string& md5 = entry.md5;
        const std::string& localFile = entry.localFile;
        fs::create_directories(fs::path(localFile).parent_path(), ec);
        const std::string fileUrl = server + path + "?v=" + stamp;
        if (fs::is_regular_file(localFile, ec)) {
            // A matching digest means there is nothing to fetch; this also covers a path listed
            // twice with the same digest.
            if (Md5OrEmpty(localFile) == md5) continue;
            fs::remove(localFile, ec);
        }
        engine::log::Debug("Updating the file {}", fileUrl);
        const std::string part = localFile + ".download";
        BeginDownload(fileUrl, part);
        engine::log::Info("wait{}", localFile);
        co_await WaitFor(part);
        if (!IsDownOK(part)) {
            problems.push_back(path);
            continue;
        }
        std::string got = Md5OrEmpty(part);
        if (got != md5) {
            engine::log::Error("CheckResManager: {} arrived with the digest {} instead of {}; discarded", fileUrl, got, md5);
            fs::remove(part, ec);
            problems.push_back(path);
            continue;
        }
        fs::rename(part, localFile, ec);
        if (ec) {
            engine::log::Error("CheckResManager: {} cannot be moved into place: {}", localFile, ec.message());
            fs::remove(part, ec);
            problems.push_back(path);
            continue;
        }
        // Nothing suspends after this point in the iteration, so the lock is never held across a
        // co_await.
        std::lock_guard<std::mutex> g(lock_);
        updated_.push_back(localFile);
    }
    co_await engine::WaitForEndOfFrame{};
    if (!problems.empty()) {
        Fail(std::to_string(problems.size()) + " file(s) of the update list could not be brought up to date");
        co_return;
    }
    finished_ = true;
    if (OnInitialized) OnInitialized();
}

void CheckResManager::Fail(const std::string& reason) {
    finished_ = true;
    if (OnFailed) OnFailed(reason);
}

void CheckResManager::BeginDownload(const std::string& url, const std::string& file) {
    if (!worker_) worker_ = std::make_unique<UpdateDownloader>();
    worker_->AddEvent(url, file, [this](const UpdateDownloader::Notice& n) { OnThreadCompleted(n); });
}

// Takes lock_ because notices can arrive while the coroutine is polling. evParam has to be the
// file path given to AddEvent, since IsDownOK and IsDownFailed compare it as text. Other event
// names are ignored.
void CheckResManager::OnThreadCompleted(const UpdateDownloader::Notice& data) {
    std::lock_guard<std::mutex> g(lock_);
    if (data.evName == UpdateDownloader::UPDATE_DOWNLOAD) {
        downloadFiles.push_back(data.evParam);
        engine::log::Info("Resource update done: {}", data.evParam);
    } else if (data.evName == UpdateDownloader::UPDATE_DOWNLOAD_FAILED) {
        failedFiles_.push_back(data.evParam);
    }
}

bool CheckResManager::IsDownOK(const std::string& file) {
    std::lock_guard<std::mutex> g(lock_);
    return std::find(downloadFiles.begin(), downloadFiles.end(), file) != downloadFiles.end();
}

bool CheckResManager::IsDownFailed(const std::string& file) {
    std::lock_guard<std::mutex> g(lock_);
    return std::find(failedFiles_.begin(), failedFiles_.end(), file) != failedFiles_.end();
}

// Returns a copy made under the lock, so the caller can walk it while the pass goes on.
std::vector<std::string> CheckResManager::UpdatedFiles() const {
    std::lock_guard<std::mutex> g(lock_);
    return updated_;
}

void CheckResManager::OnResourceInited() {
    if (OnInitialized) OnInitialized();
}

void CheckResManager::OnInitialize() {
    if (OnInitialized) OnInitialized();
}

void CheckResManager::OnUpdateFailed(const std::string&) {}

} // namespace KV
