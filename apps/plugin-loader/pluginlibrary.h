#pragma once

#include <QString>
#include <cstdint>

#include "formaspdv.h"

/// The plug-in loaded with dlopen, as any host would, and its four exports.
class PluginLibrary final {
public:
    /// What the host hands DBSync as its parameter lines.
    struct Login {
        QString suiteDir;
        QString user;
        QString password;
        int language = 1;
    };

    /// Throws std::runtime_error naming the file when it cannot be loaded.
    explicit PluginLibrary(const QString& path);
    /// Calls LibExit first unless it was called.
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    /// Calls an export and turns a failure it reports into std::runtime_error.
    void dbSync(sqlite3* handle, const Login& login) const;
    void openScreen(bool modal) const;
    void libExit();

    /// Where the installation keeps the plug-in, seen from this program: ../lib.
    static QString installedPath();

private:
    void check() const;
    void* handle_;
    decltype(&::DBSync) dbSync_;
    decltype(&::ex_F_FormaPagamentoPDV) open_;
    decltype(&::LibExit) exit_;
    decltype(&::FormasPdvLastError) lastError_;
    bool exited_ = false;
};
