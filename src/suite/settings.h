#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace suite {

/// The settings file of the suite tools (suitedb, pdv-guard): $SUITEDB_CONFIG when set, else
/// share/formaspdv/suite.conf beside the installed binary, else the source tree's
/// config/suite.conf. Lines are key=value; blank lines and lines starting with # are skipped.
class Settings {
public:
    /// Reads the file; throws std::runtime_error when there is none or it cannot be read.
    static Settings load();

    /// The value of `key`; throws std::runtime_error when the file does not set it.
    std::string value(const std::string& key) const;

private:
    std::filesystem::path file_;
    std::string text_;
};

/// `name` (a file or folder) in share/formaspdv beside the installed binary, else `sourceFile`
/// (its place in the source tree the tools were built from); nullopt when neither is there.
std::optional<std::filesystem::path> installedFile(std::string_view name,
                                                   const std::filesystem::path& sourceFile);

}  // namespace suite
