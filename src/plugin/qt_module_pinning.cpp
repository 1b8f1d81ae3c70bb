#include "qt_module_pinning.h"

#include <dlfcn.h>

#include <QNetworkAccessManager>
#include <QPrintDialog>

namespace plugin {
namespace {

void keepLoaded(const void* symbol) {
    Dl_info info{};
    if (dladdr(symbol, &info) != 0 && info.dli_fname) {
        // A second reference that is never released, marked never to be unloaded.
        dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

void keepQtModulesLoaded() {
    // The host may have no network or print module of its own; the guard's web-service calls
    // and the reports load them, and Qt keeps pointers into them past our unload.
    keepLoaded(&QNetworkAccessManager::staticMetaObject);
    keepLoaded(&QPrintDialog::staticMetaObject);
}

}  // namespace plugin
