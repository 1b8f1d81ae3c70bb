// The SOAP client's WSDL reader: the soap:address of a service's port.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "platform/soap/calllimits.h"
#include "platform/soap/error.h"
#include "platform/soap/wsdl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Sized explicitly, so embedded zero bytes reach the reader.
    const QByteArray document(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A SoapError is a refused document; anything else escaping is a finding.
    try {
        (void)soap::detail::findSoapAddress(document, QStringLiteral("IsDMservice"),
                                            QStringLiteral("IsDMPort"), QStringLiteral("the WSDL"),
                                            soap::CallLimits{});
    } catch (const soap::SoapError&) {
    }
    return 0;
}
