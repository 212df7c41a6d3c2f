/*
 * Wraps file and directory work: listing, copying, clearing, appending, measuring and loading
 * text. Directory walks go through a sorted snapshot, so their order is repeatable. Loads and
 * copies of packaged files for Android are queued with the timer for the next frame, while the
 * rest runs at once. Error handling differs by method: some throw filesystem errors, others log or
 * return false. Some methods join folder and name by plain concatenation, so there the folder must
 * end with a separator.
 */
#include "core/helpers/FileHelper.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "core/helpers/PathTools.h"
#include "core/hub/qo_Timer.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"

namespace KV {
namespace fs = std::filesystem;

namespace {
// The iterator's own order is unspecified, hence the sort. Holding the entries in a vector also
// lets callers delete files while looping. A missing directory throws.
std::vector<fs::directory_entry> sortedEntries(const fs::path& dir) {
    std::vector<fs::directory_entry> entries{fs::directory_iterator(dir), fs::directory_iterator()};
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

// Case is folded byte by byte.
bool sameName(const fs::path& a, const fs::path& b) {
    std::string x = a.string(), y = b.string();
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](unsigned char p, unsigned char q) {
               return std::tolower(p) == std::tolower(q);
           });
}

// Whether `inner` is `outer` or lies below it, comparing whole path components (so
// "a/b" is not inside "a/bc") and ignoring case.
bool isWithin(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // a trailing separator
        if (i == inner.end() || !sameName(*i, *o)) return false;
    }
    return true;
}

fs::path fullPath(const std::string& p) {
    // Resolves links and ".." without requiring the path to exist, which a copy target may not yet
    // do.
    fs::path full = fs::weakly_canonical(fs::absolute(p));
    // A trailing separator leaves an empty file name; dropping it makes "a/b/" and "a/b" the same
    // path.
    if (!full.has_filename()) full = full.parent_path();
    return full;
}

// A "file://" URL of a local file as a path; other texts unchanged.
std::string localPath(const std::string& url) {
    const std::string scheme = "file://";
    return url.rfind(scheme, 0) == 0 ? url.substr(scheme.size()) : url;
}

bool readText(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    // On failure the caller's text is left as it was.
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}
} // namespace

// The error_code overload turns an inaccessible path into false instead of an exception.
bool FileHelper::IsFileExists(const std::string& fileName) {
    std::error_code ec;
    return fs::is_regular_file(fileName, ec);
}

bool FileHelper::IsDirectoryExists(const std::string& fileName) {
    std::error_code ec;
    return fs::is_directory(fileName, ec);
}

// Files of a directory come before those of its subdirectories, so b.txt precedes a/c.txt. Results
// are appended and the list is never cleared, which the recursion depends on.
void FileHelper::GetAllFiles(std::vector<std::string>& files, const std::string& dir) {
    auto entries = sortedEntries(dir);
    for (const auto& e : entries)
        if (e.is_regular_file()) files.push_back(e.path().string());
    for (const auto& e : entries)
        if (e.is_directory()) GetAllFiles(files, e.path().string());
}

// Empties the directory but keeps it. A link to a directory is skipped in the first pass and
// removed as a link in the second, so its target's contents survive.
void FileHelper::CleanDirectory(const std::string& dir) {
    auto entries = sortedEntries(dir);
    for (const auto& e : entries)
        if (e.is_directory() && !e.is_symlink()) fs::remove_all(e.path());
    // The directory is listed again because the first snapshot still names the folders just
    // deleted.
    for (const auto& e : sortedEntries(dir)) fs::remove(e.path());
}

void FileHelper::CopyDirectory(const std::string& srcDir, const std::string& tgtDir) {
    fs::path source = fullPath(srcDir);
    fs::path target = fullPath(tgtDir);
    // Checked before anything is written: a target inside the source would be copied into itself.
    // Identical paths are refused too.
    if (isWithin(target, source)) throw std::runtime_error("父目录不能拷贝到子目录！");
    if (!fs::is_directory(source)) return;
    fs::create_directories(target);
    // Files with the same name are overwritten, while files found only in the target stay.
    auto entries = sortedEntries(source);
    for (const auto& e : entries)
        if (e.is_regular_file())
            fs::copy_file(e.path(), target / e.path().filename(), fs::copy_options::overwrite_existing);
    for (const auto& e : entries)
        if (e.is_directory()) CopyDirectory(e.path().string(), (target / e.path().filename()).string());
}

std::string FileHelper::CreateFolder(const std::string& ParentPath, const std::string& FolderName) {
    // No separator is added, so "a/" with "b" gives "a/b" but "a" with "b" gives "ab".
    return CreateFolder(ParentPath + FolderName);
}

std::string FileHelper::CreateFolder(const std::string& dirFullPath) {
    // Missing parent folders are created as well, and an existing folder is left alone.
    if (!fs::is_directory(dirFullPath)) fs::create_directories(dirFullPath);
    return dirFullPath;
}

void FileHelper::CreateFile(const std::string& path, const std::string& name, const std::string& info) {
    // Append mode creates a missing file and adds to an existing one, so repeated calls build up
    // lines.
    std::ofstream out(path + name, std::ios::binary | std::ios::app);
    if (!out) throw fs::filesystem_error("cannot open for appending", fs::path(path + name),
                                         std::make_error_code(std::errc::io_error));
    out << info << '\n';
}

std::vector<std::string> FileHelper::LoadFile(const std::string& path, const std::string& name) {
    std::vector<std::string> lines;
    std::ifstream in(path + name);
    if (!in) {
        engine::log::Error("FileHelper: cannot open {} for reading", path + name);
        return lines;
    }
    for (std::string line; std::getline(in, line);) {
        // Dropping the carriage return gives the same lines for files with Windows and Unix line
        // ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

// The total is in units of 1024 bytes, each file rounded down on its own, so three files of 1000
// bytes add up to 0.
std::int64_t FileHelper::GetAllFileSize(const std::string& filePath) {
    if (!IsDirectoryExists(filePath)) return 0;
    std::int64_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(filePath))
        if (e.is_regular_file()) total += static_cast<std::int64_t>(e.file_size() / 1024);
    return total;
}

std::int64_t FileHelper::GetFileSize(const std::string& FilePath, const std::string& FileName) {
    if (!IsDirectoryExists(FilePath)) return 0;
    // Only the folder is checked above; a missing file makes file_size throw.
    return static_cast<std::int64_t>(fs::file_size(FilePath + FileName) / 1024);
}

void FileHelper::MoveFile(const std::string& from, const std::string& to) { fs::rename(from, to); }

void FileHelper::CopyFile(const std::string& from, const std::string& to) {
    // With no options set, an existing target makes the copy throw instead of being replaced.
    fs::copy_file(from, to, fs::copy_options::none);
}

void FileHelper::DeleteFile(const std::string& path, const std::string& name) { DeleteFile(path + "/" + name); }

// A path that does not exist is not an error here, and an empty directory is removed just like a
// file.
void FileHelper::DeleteFile(const std::string& filePath) { fs::remove(filePath); }

// Reports failure through the result and never deletes a directory, as only a regular file passes
// the check.
bool FileHelper::DeleteFiles(const std::string& path, const std::string& filesName) {
    std::error_code ec;
    fs::path file = fs::path(path) / filesName;
    if (!fs::is_directory(path, ec) || !fs::is_regular_file(file, ec)) return false;
    return fs::remove(file, ec) && !ec;
}

void FileHelper::CreateAssetBundleFile(const std::string& path, const std::string& name,
                                       const std::vector<std::uint8_t>& info, std::size_t length) {
    fs::path file = fs::path(path) / name;
    // An existing file is kept with its old content, so a new version needs the old file deleted
    // first.
    if (fs::exists(file)) return;
    std::ofstream out(file, std::ios::binary);
    if (!out) throw fs::filesystem_error("cannot create", file, std::make_error_code(std::errc::io_error));
    // The smaller of the two lengths keeps the write inside the buffer.
    out.write(reinterpret_cast<const char*>(info.data()), static_cast<std::streamsize>(std::min(length, info.size())));
}

// The editor copies at once and overwrites, whereas Android queues one copy per file and keeps
// files already present. Other platforms do nothing.
void FileHelper::CopyStreamingFileToPersistentDataPath(const std::vector<std::string>& filePath) {
    switch (engine::Platform::Current()) {
        case engine::RuntimePlatform::Android:
            for (const auto& name : filePath) CopyFile_S_To_P(name);
            break;
        case engine::RuntimePlatform::WindowsEditor:
            for (const auto& name : filePath) {
                fs::path target = fs::path(engine::Paths::PersistentFolder()) / name;
                // A name may contain subfolders, which have to exist before the copy.
                fs::create_directories(target.parent_path());
                fs::copy_file(fs::path(engine::Paths::PackagedFolder()) / name, target,
                              fs::copy_options::overwrite_existing);
            }
            break;
        default: break;
    }
}

void FileHelper::CopyFile_S_To_P(const std::string& fileName) {
    std::string source = localPath(PathTools::GetWWWStreamingAssetsPath()) + "/" + fileName;
    fs::path target = fs::path(engine::Paths::PersistentFolder()) / fileName;
    // Paths are captured by value because this method has returned by the time the callback runs.
    qo_Timer::NextFrameExecute([source, target] {
        std::string bytes;
        // The source is read completely before the target is opened, so an unreadable source
        // leaves no empty file behind.
        if (!readText(source, bytes)) {
            engine::log::Warning("FileHelper: cannot read the packaged file {}", source);
            return;
        }
        std::error_code ec;
        if (fs::exists(target, ec)) return;
        fs::create_directories(target.parent_path(), ec);
        std::ofstream out(target, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // This also catches a failed open, since the stream stays in its failed state.
        if (!out) engine::log::Error("FileHelper: cannot write {}", target.string());
    });
}

void FileHelper::LoadFileByStreamingAssets(const std::string& file, FileType fileType, TextCallback Callback) {
    LoadFileIEnumerator(file, fileType, FolderType::StreamingAssets, std::move(Callback));
}

void FileHelper::LoadFileByPersistentDataPath(const std::string& file, FileType fileType, TextCallback Callback) {
    LoadFileIEnumerator(file, fileType, FolderType::PersistentData, std::move(Callback));
}

void FileHelper::LoadFileIEnumerator(const std::string& file, FileType fileType, FolderType m_FolderType,
                                     TextCallback Callback) {
    // For types other than String the callback is never called, so a caller must not wait for it.
    if (fileType != FileType::String) {
        if (fileType != FileType::None)
            engine::log::Warning("FileHelper: loading {} as a sound or a picture is not supported here", file);
        return;
    }
    std::string folder;
    if (m_FolderType == FolderType::StreamingAssets)
        folder = PathTools::GetWWWStreamingAssetsPath();
    else if (m_FolderType == FolderType::PersistentData)
        folder = PathTools::GetPersistentWWWDataPath();
    else
        return;
    std::string source = localPath(folder) + "/" + file;
    qo_Timer::NextFrameExecute([source, Callback] {
        std::string text;
        // A failed read still reaches the callback, with empty text, which looks the same as an
        // empty file.
        if (!readText(source, text)) engine::log::Warning("FileHelper: cannot read {}", source);
        if (Callback) Callback(text);
    });
}

} // namespace KV
