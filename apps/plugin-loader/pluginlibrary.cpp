/*
 * Loads the plug-in shared library with dlopen and resolves four exports by name into function
 * pointers. Each call wrapper then asks FormasPdvLastError whether the export failed and rethrows
 * its message. The destructor makes sure LibExit has run before dlclose.
 */
#include "pluginlibrary.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QCoreApplication>
#include <stdexcept>
#include <string>

namespace {
template <class F>
F symbol(void* handle, const char* name) {
    void* address = dlsym(handle, name);
    // A missing export ends construction with the export's name in the message.
    if (address == nullptr) {
        throw std::runtime_error(std::string("the plug-in has no export ") + name);
    }
    return reinterpret_cast<F>(address);
}
}  // namespace

PluginLibrary::PluginLibrary(const QString& path) {
    // RTLD_NOW resolves every symbol at load, so an unresolved one fails here. RTLD_LOCAL keeps
    // the plug-in's symbols out of later lookups by other libraries.
    handle_ = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        throw std::runtime_error("cannot load the plug-in " + path.toStdString() + ": " +
                                 dlerror());
    }
    dbSync_ = symbol<decltype(dbSync_)>(handle_, "DBSync");
    open_ = symbol<decltype(open_)>(handle_, "ex_F_FormaPagamentoPDV");
    exit_ = symbol<decltype(exit_)>(handle_, "LibExit");
    lastError_ = symbol<decltype(lastError_)>(handle_, "FormasPdvLastError");
}

PluginLibrary::~PluginLibrary() {
    // Unloading with the plug-in's windows alive would leave Qt calling into unmapped code.
    if (!exited_) {
        exit_();
    }
    dlclose(handle_);
}

QString PluginLibrary::installedPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/libformaspdv.so");
}

void PluginLibrary::check() const {
    if (const char* message = lastError_()) {
        throw std::runtime_error(message);
    }
}

void PluginLibrary::dbSync(sqlite3* handle, const Login& login) const {
    const QByteArray lines[] = {
        "SERVER NAME=" + login.suiteDir.toUtf8(), "USER NAME=" + login.user.toUtf8(),
        "PASSWORD=" + login.password.toUtf8(), "LANGUAGE=" + QByteArray::number(login.language)};
    // The array is null-terminated, and its pointers stay valid because lines lives until the call
    // returns.
    const char* params[] = {lines[0].constData(), lines[1].constData(), lines[2].constData(),
                            lines[3].constData(), nullptr};
    dbSync_(0, handle, params);
    check();
}

void PluginLibrary::openScreen(bool modal) const {
    open_(0, modal ? 1 : 0);
    check();
}

void PluginLibrary::libExit() {
    exited_ = true;
    exit_();
    check();
}
