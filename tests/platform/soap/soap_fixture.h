#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <optional>
#include <ostream>

#include "platform/soap/calllimits.h"
#include "platform/soap/error.h"
#include "platform/soap/httpclient.h"

// Readable values in gtest's failure messages.
void PrintTo(const QString& text, std::ostream* out);
namespace soap {
void PrintTo(ErrorKind kind, std::ostream* out);
}  // namespace soap

namespace soaptest {

/// How a statusWS call ended: a value, or an error of some kind with its message.
struct Outcome {
    std::optional<bool> value;
    std::optional<soap::ErrorKind> error;
    QString message;
    QString faultCode;    // set for a SoapFault
    QString faultString;  // set for a SoapFault
};

/// Creates the process's QCoreApplication once and registers the interfaces the tests call:
/// "IsDM" as the service declares it (statusWS and two operations the client cannot encode) and
/// "Elsewhere", statusWS in another namespace.
class SoapTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();

    /// For calls expected to fail by a time-out: short, so the test ends soon.
    static soap::CallLimits shortLimits();
    /// For calls expected to succeed: generous, so a slow machine does not fail them.
    static soap::CallLimits patientLimits();

    static std::unique_ptr<soap::HttpClient> urlClient(const QString& url,
                                                       const soap::CallLimits& limits);
    static std::unique_ptr<soap::HttpClient> wsdlClient(const QString& location,
                                                        const QString& service, const QString& port,
                                                        const soap::CallLimits& limits);
    /// Calls `operation` of `interface` synchronously and records how it ended.
    static Outcome call(soap::HttpClient& client, const QString& interface = QStringLiteral("IsDM"),
                        const QString& operation = QStringLiteral("statusWS"));
};

}  // namespace soaptest
