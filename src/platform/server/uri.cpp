/*
 * Finds where a libpq connection URI holds passwords, and uses those spans both to mask them for
 * display and to copy them out for hiding elsewhere. passwordRanges is the one scanner.
 * redactedUri and uriPasswords both work only from the (start, length) pairs it returns, and
 * isServerUri tells a server URI from a folder by its scheme.
 */
#include "uri.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace server {
namespace {

constexpr std::string_view kSchemes[] = {"postgresql://", "postgres://"};
constexpr std::string_view kHidden = "***";

// Where the URI holds passwords (start, length): after "user:" in the authority, and as the
// value of a password= query parameter; in order, not overlapping.
std::vector<std::pair<size_t, size_t>> passwordRanges(std::string_view text) {
    std::vector<std::pair<size_t, size_t>> ranges;
    // With no "://" the text is not a URI, and no ranges are reported.
    const size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) {
        return ranges;
    }
    const size_t authority = schemeEnd + 3;
    const size_t authorityEnd = std::min(text.find_first_of("/?", authority), text.size());
    // The last '@' before the authority's end separates the user part from the host. The check
    // against `authority` rejects an '@' found before the scheme ends.
    const size_t at = text.substr(0, authorityEnd).rfind('@');
    if (at != std::string_view::npos && at >= authority) {
        // A colon after the '@' belongs to host:port, and npos never compares below `at`. In both
        // cases no range is added. In the example the colon is at 14 and the '@' at 17, so the
        // range is (15, 2), giving "pw".
        const size_t colon = text.find(':', authority);
        if (colon < at) {
            ranges.emplace_back(colon + 1, at - colon - 1);
        }
    }
    constexpr std::string_view key = "password=";
    // Visits the first '?' and then every '&' after it. Each parameter starts just past one of
    // these, and the key must match in lower case.
    for (size_t separator = text.find('?'); separator != std::string_view::npos;
         separator = text.find('&', separator + 1)) {
        const size_t start = separator + 1;
        if (text.substr(start).starts_with(key)) {
            const size_t value = start + key.size();
            ranges.emplace_back(value, std::min(text.find('&', value), text.size()) - value);
        }
    }
    return ranges;
}

}  // namespace

bool isServerUri(std::string_view location) {
    // Sixteen characters cover the longest scheme. The lambda lowers ASCII letters only, by
    // setting bit 0x20.
    std::string lower(location.substr(0, 16));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(c | (c >= 'A' && c <= 'Z' ? 0x20 : 0));
    });
    return std::any_of(std::begin(kSchemes), std::end(kSchemes),
                       [&](std::string_view scheme) { return lower.starts_with(scheme); });
}

std::string redactedUri(std::string_view uri) {
    std::string text(uri);
    const auto ranges = passwordRanges(uri);
    // Back to front, so replacing a later span with "***" never shifts the start of an earlier
    // one.
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
        text.replace(range->first, range->second, kHidden);
    }
    return text;
}

std::vector<std::string> uriPasswords(std::string_view uri) {
    std::vector<std::string> passwords;
    for (const auto& [start, length] : passwordRanges(uri)) {
        // An empty password, as in "u:@h", is masked by redactedUri but not returned here.
        if (length > 0) {
            passwords.emplace_back(uri.substr(start, length));
        }
    }
    return passwords;
}

}  // namespace server
