// One QApplication for every test of this program, IsDM registered as the library's load does,
// and the simulator found where the build put it.
#include <QtGlobal>

#include "pdv/U_ISDM_LogsIntegracaoPDVOffline.h"
#include "support/qt_application.h"

namespace {

[[maybe_unused]] const bool kQt = testsupport::registerQtApplication();

[[maybe_unused]] const bool kIsDM = [] {
#ifdef PDV_WS_SIM_PATH
    if (qEnvironmentVariableIsEmpty("PDV_WS_SIM")) {
        qputenv("PDV_WS_SIM", PDV_WS_SIM_PATH);
    }
#endif
    RegistraIsDM();
    return true;
}();

}  // namespace
