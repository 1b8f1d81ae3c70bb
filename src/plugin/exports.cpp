// The C boundary: no exception crosses it; a failed call leaves its message for
// FormasPdvLastError.
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "formaspdv.h"
#include "lifecycle.h"
#include "platform/abort.h"

namespace {

// The flag tells a failed call apart from a success, even when the failure's message is empty.
struct LastError {
    std::string message;
    bool set = false;
};

// Freed at unload, so nothing of ours outlives the library's code.
LastError* theLastError = nullptr;

LastError& lastError() {
    if (theLastError == nullptr) {
        theLastError = new LastError();
    }
    return *theLastError;
}

// Each call clears the flag first, so FormasPdvLastError reports only the latest call; catching
// everything keeps the noexcept promise at the C boundary.
template <class F>
void exported(F&& f) noexcept {
    LastError& error = lastError();
    error.set = false;
    try {
        f();
    } catch (const platform::Abort&) {
        // A rule already told the user; the host has nothing to show.
    } catch (const std::exception& e) {
        error.message = e.what();
        error.set = true;
    } catch (...) {
        error.message = "unexpected failure in the plug-in";
        error.set = true;
    }
}

bool loaded = false;
std::string* loadFailure = nullptr;

// Runs when the library is mapped in. A failed load leaves loaded false and keeps its message
// separately, because the next exported call may overwrite the one in lastError.
__attribute__((constructor)) void onLoad() {
    exported([] {
        plugin::load();
        loaded = true;
    });
    if (!loaded) {
        loadFailure = new std::string(lastError().message);
    }
}

__attribute__((destructor)) void onUnload() {
    exported([] { plugin::unload(); });
    // Freed only after unload, since unload itself runs inside exported and writes to this record.
    delete std::exchange(theLastError, nullptr);
    delete std::exchange(loadFailure, nullptr);
}

void requireLoaded() {
    if (!loaded) {
        throw std::runtime_error("the plug-in did not start: " + (loadFailure ? *loadFailure : ""));
    }
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void DBSync(uint32_t, sqlite3* databaseHandle,
                                                   const char* const* params) {
    exported([&] {
        requireLoaded();
        plugin::dbSync(databaseHandle, params);
    });
}

// Any nonzero byte means modal.
__attribute__((visibility("default"))) void ex_F_FormaPagamentoPDV(uint32_t, unsigned char modal) {
    exported([&] {
        requireLoaded();
        plugin::openScreen(modal != 0);
    });
}

__attribute__((visibility("default"))) void LibExit(void) {
    exported([] { plugin::libExit(); });
}

// The pointer stays valid until the next exported call changes the message or the library unloads.
// Null means the last call succeeded or was stopped by an Abort.
__attribute__((visibility("default"))) const char* FormasPdvLastError(void) {
    const LastError& error = lastError();
    return error.set ? error.message.c_str() : nullptr;
}

}  // extern "C"
