#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace KV {

// What a loaded file becomes.
enum class FileType : std::int32_t { None = 0, AudioClip = 1, String = 2, Texture = 3 };
// Where a file is loaded from.
enum class FolderType : std::int32_t { None = 0, StreamingAssets = 1, PersistentData = 2 };

// File and folder operations, and the steps that copy packaged files into the
// persistent folder or load them. Paths given as two parts are joined exactly as the
// comment shows. File system errors reach the caller (std::filesystem::filesystem_error)
// unless said otherwise.
struct FileHelper {
    static bool IsFileExists(const std::string& fileName);
    static bool IsDirectoryExists(const std::string& fileName);
    // Appends the full paths of the files of `dir`, then of each subfolder in turn
    // (names in order).
    static void GetAllFiles(std::vector<std::string>& files, const std::string& dir);
    // Deletes every subfolder of `dir` with its content, then every file; `dir` stays.
    static void CleanDirectory(const std::string& dir);
    // Copies the folder into `tgtDir`, overwriting files. A target inside the source
    // (or the source itself) is refused with std::runtime_error before anything is copied.
    static void CopyDirectory(const std::string& srcDir, const std::string& tgtDir);
    // ParentPath + FolderName, created unless it exists.
    static std::string CreateFolder(const std::string& ParentPath, const std::string& FolderName);
    static std::string CreateFolder(const std::string& dirFullPath);
    // Appends `info` and a line break to path + name.
    static void CreateFile(const std::string& path, const std::string& name, const std::string& info);
    // The lines of path + name; empty (and a log line) when it cannot be read.
    static std::vector<std::string> LoadFile(const std::string& path, const std::string& name);
    // KiB of every file below the folder, each file's size rounded down on its own; 0
    // for a missing folder.
    static std::int64_t GetAllFileSize(const std::string& filePath);
    // KiB of FilePath + FileName rounded down; 0 when the folder FilePath is missing.
    static std::int64_t GetFileSize(const std::string& FilePath, const std::string& FileName);
    static void MoveFile(const std::string& from, const std::string& to);
    // An existing target is an error.
    static void CopyFile(const std::string& from, const std::string& to);
    // Deletes path + "/" + name.
    static void DeleteFile(const std::string& path, const std::string& name);
    static void DeleteFile(const std::string& filePath);
    // Deletes path + "/" + filesName when the folder and the file exist; false
    // otherwise and on any error.
    static bool DeleteFiles(const std::string& path, const std::string& filesName);
    // Unless path + "/" + name exists, creates it with the first `length` bytes of `info`.
    static void CreateAssetBundleFile(const std::string& path, const std::string& name,
                                      const std::vector<std::uint8_t>& info, std::size_t length);

    // On Android starts a CopyFile_S_To_P per name; in the Windows editor copies each
    // packaged file to the persistent folder at once, overwriting; elsewhere nothing.
    static void CopyStreamingFileToPersistentDataPath(const std::vector<std::string>& filePath);
    // On a later frame: copies the packaged file to the persistent folder unless a file
    // of that name is already there (never replaced).
    static void CopyFile_S_To_P(const std::string& fileName);
    using TextCallback = std::function<void(const std::string& text)>;
    static void LoadFileByStreamingAssets(const std::string& file, FileType fileType, TextCallback Callback);
    static void LoadFileByPersistentDataPath(const std::string& file, FileType fileType, TextCallback Callback);
    // On a later frame: reads folder + "/" + file and calls back with what was read
    // (empty when it could not be). Only text loads are supported here; other kinds
    // end without calling back.
    static void LoadFileIEnumerator(const std::string& file, FileType fileType, FolderType m_FolderType,
                                    TextCallback Callback);
};

} // namespace KV
