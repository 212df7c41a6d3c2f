/*
 * Shortens amounts, fills wildcards in text, hashes strings and files, reads files, destroys child
 * objects and prints integer grids. GetNumFormWithUnit and md5file build their result in the one
 * shared text builder, clearing it first and returning a copy, so a later call can't change text
 * already handed out. The unit letter is shared too and lasts until the next amount is formatted.
 */
#include "core/helpers/Utils.h"

#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

std::string& Utils::textBuilder() {
    static std::string builder;
    return builder;
}

std::string& Utils::unit() {
    static std::string u;
    return u;
}

std::string Utils::GetNumFormWithUnit(float value) {
    unit().clear();
    std::string& sb = textBuilder();
    sb.clear();
    struct Step {
        float bound;
        float divisor;
        const char* letter;
    };
    // Largest unit first, so the first bound reached decides and the entry before it is the next
    // unit up. Thousands start at 10,000 but divide by 1,000: 12345 gives "12.3".
    static const Step steps[] = {{bNum, 1000000000.f, "B"}, {mNum, 1000000.f, "M"}, {kNum, kNum / 10.f, "K"}};
    int chosen = -1;
    for (int i = 0; i < 3; ++i) {
        if (value >= steps[i].bound) {
            chosen = i;
            break;
        }
    }
    if (chosen < 0) {
        char buf[64];
        // Negative amounts of whatever size also end here, with unit() left empty. %g keeps six
        // significant digits: 1234.567 gives "1234.57".
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
        return buf;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(value) / steps[chosen].divisor);
    // An amount that rounds up to a thousand of its unit reads as one of the next unit
    // (999,999 is "1M", not "1000K").
    if (chosen > 0 && std::atof(buf) >= 1000.0) {
        // 999,999 first prints as "1000.0"; one unit up, 0.999999 prints as "1.0". Billions have
        // no higher unit, so 2e12 stays "2000B".
        --chosen;
        std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(value) / steps[chosen].divisor);
    }
    sb += buf;
    // With one decimal printed, a final '0' means ".0", and both characters go: "12.0" becomes
    // "12".
    if (!sb.empty() && sb.back() == '0') sb.erase(sb.size() - 2);
    unit() = steps[chosen].letter;
    sb += unit();
    return sb;
}

std::string Utils::ReplaceWildcard(const std::string& str, const std::string& newStrValue,
                                   const std::string& wildcard) {
    // An empty wildcard would match at position 0 and put the value in front of the text.
    if (wildcard.empty()) return str;
    auto at = str.find(wildcard);
    if (at == std::string::npos) return str;
    std::string out = str;
    out.replace(at, wildcard.size(), newStrValue);
    return out;
}

// Each pass fills one wildcard: "a%b%" with the values "1" and "2" becomes "a1b2". Surplus values
// change nothing; surplus wildcards stay.
std::string Utils::ReplaceWildcard(const std::string& str, const std::vector<std::string>& newStrValues,
                                   const std::string& wildcard) {
    std::string out = str;
    for (const auto& v : newStrValues) out = ReplaceWildcard(out, v, wildcard);
    return out;
}

namespace {
std::string hexOf(const unsigned char* digest, unsigned len) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < len; ++i) {
        // High four bits first: byte 0xA7 gives "a7".
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    while (out.size() < 32) out.insert(out.begin(), '0');
    return out;
}

// Frees the digest context on each way out of md5file, the throws included.
struct MdCtx {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    ~MdCtx() { EVP_MD_CTX_free(ctx); }
};
} // namespace

std::string Utils::md5(const std::string& source) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned len = 0;
    EVP_Digest(source.data(), source.size(), digest, &len, EVP_md5(), nullptr);
    return hexOf(digest, len);
}

std::string Utils::md5file(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("md5file() fail, error:could not open " + file);
    MdCtx md;
    if (!md.ctx || EVP_DigestInit_ex(md.ctx, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("md5file() fail, error:digest unavailable");
    char buf[65536];
    while (in) {
        in.read(buf, sizeof buf);
        // The last read usually comes up short and sets the fail state, yet its bytes still belong
        // in the digest.
        if (in.gcount() > 0) EVP_DigestUpdate(md.ctx, buf, static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end of the file also ends the loop, so only bad() marks a real read error.
    if (in.bad()) throw std::runtime_error("md5file() fail, error:read failed for " + file);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned len = 0;
    EVP_DigestFinal_ex(md.ctx, digest, &len);
    std::string& sb = textBuilder();
    sb.clear();
    sb += hexOf(digest, len);
    return sb;
}

// A file that can't be opened reads as empty text; binary mode keeps line endings as stored.
std::string Utils::GetFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
}

void Utils::ClearChild(engine::Transform* go) {
    if (!go) return;
    // Counting down keeps the lower indices valid whether or not a destroyed child leaves the list
    // at once.
    for (int i = go->childCount() - 1; i >= 0; --i) engine::Object::Destroy(&go->GetChild(i)->gameObject());
}

// The desktop build has no network state of its own to report.
bool Utils::NetAvailable() { return false; }
bool Utils::IsWifi() { return false; }

// With ids, row 3 holding 5 and -2 reads "03 ->0:5 1:-2 " unpadded and "03 ->0:005 1*:02 " padded
// to width 3.
std::vector<std::string> Utils::DebugArrayLines(const std::vector<std::vector<int>>& ay, int defaultLevel,
                                                bool padded, bool needShowID) {
    std::vector<std::string> lines;
    auto pad = [](int v, int width) {
        std::string s = std::to_string(v);
        while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
        return s;
    };
    for (std::size_t row = 0; row < ay.size(); ++row) {
        std::string line = row < 10 ? "0" + std::to_string(row) + " ->" : std::to_string(row) + " ->";
        for (std::size_t col = 0; col < ay[row].size(); ++col) {
            int v = ay[row][col];
            std::string cell;
            if (!padded) {
                cell = needShowID ? std::to_string(col) + ":" + std::to_string(v) + " " : std::to_string(v) + " ";
            } else if (v >= 0) {
                cell = needShowID ? std::to_string(col) + ":" + pad(v, defaultLevel) + " " : pad(v, defaultLevel) + " ";
            } else {
                // The star takes one place of the width, so -5 at width 3 is "*05", as wide as
                // "005".
                std::string body = "*" + pad(-v, defaultLevel - 1);
                cell = needShowID ? std::to_string(col) + "*:" + pad(-v, defaultLevel - 1) + " " : body + " ";
            }
            line += cell;
        }
        lines.push_back(line);
    }
    return lines;
}

void Utils::DebugArray(const std::vector<std::vector<int>>& ay, int defaultLevel, bool needShowID) {
    engine::log::Info("Debug array ------> ");
    for (const auto& l : DebugArrayLines(ay, defaultLevel, true, needShowID)) engine::log::InfoText(l);
}

// A bool second argument selects this overload, an int the padded one. The width of 0 goes unused
// here.
void Utils::DebugArray(const std::vector<std::vector<int>>& ay, bool needShowID) {
    engine::log::Info("Debug array ------> ");
    for (const auto& l : DebugArrayLines(ay, 0, false, needShowID)) engine::log::InfoText(l);
}

} // namespace KV
