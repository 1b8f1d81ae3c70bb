// IsDM registered as the library's load does, once for every test of this program.
#include "guard/U_ISDM_LogsIntegracaoPDVOffline.h"

namespace {

[[maybe_unused]] const bool kIsDM = [] {
    RegistraIsDM();
    return true;
}();

}  // namespace
