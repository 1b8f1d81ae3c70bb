/*
 * Binds IsDM's statusWS operation to an HTTP client, either waiting for a boolean answer or
 * starting the call and returning it.
 */
#include "isdm.h"

#include "platform/soap/httpclient.h"

namespace {

QString interfaceName() {
    return QString::fromLatin1(IsDM::kInterfaceName);
}
QString statusOperation() {
    return QStringLiteral("statusWS");
}

}  // namespace

IsDM::IsDM(soap::HttpClient& client, std::unique_ptr<soap::HttpClient> owned)
    : client_(client), owned_(std::move(owned)) {}

// Defined here, where HttpClient is complete, so the owned pointer can destroy it.
IsDM::~IsDM() = default;

bool IsDM::statusWS() {
    return client_.callBoolean(interfaceName(), statusOperation());
}

soap::SoapCall* IsDM::startStatusWS() {
    return client_.call(interfaceName(), statusOperation());
}
