#pragma once
#include <string>

namespace KV {

// Plain HTTP(S) GETs over libcurl, bounded in time. Only the http and https schemes
// are followed (redirects to other schemes are refused).
struct HttpClient {
    struct Result {
        bool ok = false;
        long status = 0;
        std::string error;
    };
    // Seconds to connect, and for the whole transfer.
    static inline long ConnectTimeout = 5;
    static inline long TransferTimeout = 60;

    // Writes the body to `file` (created or replaced); a failed transfer leaves no file.
    static Result Download(const std::string& url, const std::string& file);
    static Result Get(const std::string& url, std::string& body);
};

} // namespace KV
