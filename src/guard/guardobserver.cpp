/*
 * The observer's default wait hands the wait to the call's own waitForFinished.
 */
#include "guardobserver.h"

#include "platform/soap/soapcall.h"

namespace pdv {

void GuardObserver::waitFor(soap::SoapCall& call) {
    call.waitForFinished();
}

}  // namespace pdv
