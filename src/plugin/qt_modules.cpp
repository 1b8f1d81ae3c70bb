#include "qt_modules.h"

#include <dlfcn.h>

#include <QNetworkAccessManager>

namespace plugin {

void keepQtModulesLoaded() {
    // The host may have no network module of its own; the guard's web-service calls load it.
    Dl_info info{};
    if (dladdr(&QNetworkAccessManager::staticMetaObject, &info) != 0 && info.dli_fname) {
        // A second reference that is never released, marked never to be unloaded.
        dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace plugin
