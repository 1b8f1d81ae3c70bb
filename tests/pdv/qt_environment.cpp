// One QApplication for every test of this program, and IsDM registered as the library's load does.
#include "pdv/U_ISDM_LogsIntegracaoPDVOffline.h"
#include "support/qt_application.h"

namespace {

[[maybe_unused]] const bool kQt = testsupport::registerQtApplication();

[[maybe_unused]] const bool kIsDM = [] {
    RegistraIsDM();
    return true;
}();

}  // namespace
