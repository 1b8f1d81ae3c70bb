// The SOAP client's reading of an answer to statusWS, faults included.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "platform/soap/calllimits.h"
#include "platform/soap/envelope.h"
#include "platform/soap/error.h"
#include "platform/soap/interfacedescription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once per process and reused for every input, so each run only pays for reading the
    // answer.
    static const soap::InterfaceDescription interface = [] {
        soap::InterfaceDescription description;
        description.name = QStringLiteral("IsDM");
        description.namespaceUri = QStringLiteral("urn:u_sDM-IsDM");
        soap::Operation statusWS;
        statusWS.name = QStringLiteral("statusWS");
        statusWS.result = soap::ValueType::Boolean;
        description.operations.push_back(statusWS);
        return description;
    }();
    // The size is passed explicitly, so zero bytes in the input stay part of the answer.
    const QByteArray answer(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A SoapError is the reader turning the input down; any other exception leaves the target and
    // counts as a finding.
    try {
        (void)soap::detail::readBooleanReturn(answer, interface, interface.operations.front(),
                                              soap::CallLimits{});
    } catch (const soap::SoapError&) {
    }
    return 0;
}
