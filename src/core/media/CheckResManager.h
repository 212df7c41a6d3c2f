#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/media/UpdateDownloader.h"
#include "engine/routine/RoutineHost.h"

namespace KV {

// Keeps the device's bundle folder in step with the download server before bundles
// are loaded: on a first run it unpacks the packaged bundles, then it compares every
// file of the server's "files.txt" by MD5 digest and downloads what differs, one file
// at a time. With Define::LocalMode on it only raises OnInitialized.
//
// Every download lands in a temporary file and is moved into place only once its digest
// matches the list. Paths of the list must stay inside the bundle folder. A list that
// cannot be fetched, a file that fails or a refused line raise OnFailed instead of
// OnInitialized, so that start-up goes on with the packaged resources.
class CheckResManager : public engine::RoutineHost {
public:
    CheckResManager();
    ~CheckResManager() override;
    std::unique_ptr<engine::Component> Clone() const override;

    std::function<void()> OnInitialized;
    std::function<void(const std::string& reason)> OnFailed;
    // Base address of the download server, its path ending in "VesperAssetBundles/";
    // read when the update pass starts.
    std::string serverUrl;

    void CheckExtractResource();
    engine::Routine OnExtractResource();
    engine::Routine OnUpdateResource();
    void BeginDownload(const std::string& url, const std::string& file);
    void OnThreadCompleted(const UpdateDownloader::Notice& data);
    bool IsDownOK(const std::string& file);
    bool IsDownFailed(const std::string& file);
    void OnResourceInited();
    void OnInitialize();
    void OnUpdateFailed(const std::string& file);

    // The pass is over (initialized or failed).
    bool IsFinished() const { return finished_; }
    // Local paths of the files this run moved into place.
    std::vector<std::string> UpdatedFiles() const;

    static std::string LoadFolder();
    static std::string ServerFolder(const std::string& serverUrl);
    // "yyyymmddhhmmss" of the local time: year, minutes, day, 12-hour hour, minutes,
    // seconds; it only defeats caches.
    static std::string VersionStamp();
    // A list path ("/material/material.ab") that stays inside the bundle folder.
    static bool IsSafeListPath(const std::string& path);

    // A line of the server's list, "/path|digest", with the file it lands in.
    struct UpdateEntry {
        std::string path;
        std::string md5;
        std::string localFile;
    };
    // The entries of the server's list for the bundle folder `dataPath`, in order.
    // A line whose path leaves the folder or that has no digest is left out with a log
    // line, its path added to `refused`.
    static std::vector<UpdateEntry> ReadUpdateList(const std::string& text, const std::string& dataPath,
                                                   std::vector<std::string>& refused);

protected:
    void Awake() override;

private:
    engine::Routine Begin();
    engine::Routine WaitFor(std::string file);
    void Fail(const std::string& reason);

    std::unique_ptr<UpdateDownloader> worker_;
    mutable std::mutex lock_;
    std::vector<std::string> downloadFiles;
    std::vector<std::string> failedFiles_;
    std::vector<std::string> updated_;
    bool finished_ = false;
};

} // namespace KV
