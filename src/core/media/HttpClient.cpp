/*
 * Runs blocking HTTP GETs through libcurl, into a string or a file. Both entry points go through
 * Perform and differ only in the write callback and its target. Each request has its own handle,
 * and failures come back as text in the Result.
 */
#include "core/media/HttpClient.h"

#include <cstdio>
#include <filesystem>
#include <mutex>

#include <curl/curl.h>

namespace KV {
namespace {
void GlobalInit() {
    // libcurl's global setup must come before the first handle and run once, even when several
    // threads make requests.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t ToString(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

std::size_t ToFile(char* data, std::size_t size, std::size_t count, void* target) {
    // fwrite counts items, libcurl expects bytes. A short count, as on a full disk, makes libcurl
    // abort the transfer with a write error.
    return std::fwrite(data, size, count, static_cast<std::FILE*>(target)) * size;
}

HttpClient::Result Perform(const std::string& url, curl_write_callback write, void* target) {
    GlobalInit();
    HttpClient::Result result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    char error[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, HttpClient::ConnectTimeout);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, HttpClient::TransferTimeout);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or above, such as 404, counts as a failed transfer instead of delivering the
    // error page as the body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, target);
    CURLcode code = curl_easy_perform(curl);
    // The status has to be read before cleanup frees the handle; it stays 0 if no response
    // arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    result.ok = code == CURLE_OK;
    // The buffer holds the more detailed message, but libcurl may leave it empty.
    if (!result.ok) result.error = error[0] ? error : curl_easy_strerror(code);
    return result;
}
} // namespace

HttpClient::Result HttpClient::Get(const std::string& url, std::string& body) {
    body.clear();
    return Perform(url, ToString, &body);
}

HttpClient::Result HttpClient::Download(const std::string& url, const std::string& file) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        Result r;
        r.error = "cannot write " + file;
        return r;
    }
    Result r = Perform(url, ToFile, out);
    // Buffered data may reach the disk only at close, so a failure here turns a finished transfer
    // into a failed one.
    if (std::fclose(out) != 0 && r.ok) {
        r.ok = false;
        r.error = "cannot write " + file;
    }
    if (!r.ok) {
        // With the error code passed in, a failed removal does not throw and the transfer's own
        // error is still returned.
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    return r;
}

} // namespace KV
