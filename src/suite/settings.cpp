/*
 * Finds and reads the tools' settings file: settingsFile chooses the path, Settings::load keeps
 * the whole text, and value scans that text again on each call.
 */
#include "settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace suite {
namespace {

namespace fs = std::filesystem;

// getline has already removed newlines, so only spaces, tabs and CR are trimmed.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

fs::path settingsFile() {
    // An empty SUITEDB_CONFIG counts as unset.
    if (const char* configured = std::getenv("SUITEDB_CONFIG"); configured && *configured) {
        return configured;
    }
    if (auto file = installedFile("suite.conf", FORMASPDV_SOURCE_CONFIG)) {
        return *file;
    }
    throw std::runtime_error("no settings file suite.conf found; set SUITEDB_CONFIG");
}

}  // namespace

std::optional<fs::path> installedFile(std::string_view name, const fs::path& sourceFile) {
    std::error_code error;
    // /proc/self/exe exists only on Linux; when it cannot be read, only the source-tree path is
    // tried.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    std::vector<fs::path> candidates;
    if (!error) {
        candidates.push_back(executable.parent_path() / ".." / "share" / "formaspdv" / name);
    }
    candidates.push_back(sourceFile);
    for (const fs::path& candidate : candidates) {
        // An error while checking a candidate counts as absent.
        if (fs::exists(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

Settings Settings::load() {
    Settings settings;
    settings.file_ = settingsFile();
    std::ifstream in(settings.file_);
    if (!in) {
        throw std::runtime_error("cannot read the settings file " + settings.file_.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    settings.text_ = text.str();
    return settings;
}

// The first non-comment line whose trimmed key equals key exactly wins. Lines without '=' are
// skipped, and the value is split at the first '='. Example: " max = a=b " gives "a=b" for max.
std::string Settings::value(const std::string& key) const {
    std::istringstream lines(text_);
    std::string line;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto equals = line.find('=');
        if (equals != std::string::npos && trimmed(line.substr(0, equals)) == key) {
            return trimmed(line.substr(equals + 1));
        }
    }
    throw std::runtime_error("the settings file " + file_.string() + " does not set " + key);
}

}  // namespace suite
