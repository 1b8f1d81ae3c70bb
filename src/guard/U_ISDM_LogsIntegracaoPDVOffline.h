#pragma once

#include <QString>
#include <memory>

#include "isdm.h"

namespace soap {
class HttpClient;
struct InterfaceDescription;
}  // namespace soap

// The client side of the integration web service that every OFFLINE PDV publishes: the IsDM
// interface, a terminal's endpoint settings and the status check of the PDV change guard.

/// The endpoint settings of a terminal's web service; all empty when no terminal matches.
struct TParametroWebService {
    QString Servico;  // the service's name inside the WSDL document
    QString URL;      // the service's address, for a client without WSDL
    QString Host;     // where the WSDL document is
    QString Porta;    // the port's name inside the WSDL document
};

/// IsDM as the terminals' service declares it: identifier, namespace, SOAP action and its ten
/// operations in declaration order.
soap::InterfaceDescription isdmDescription();

/// Records IsDM with the SOAP client runtime; the library's load calls it. Calling it again
/// records the same description again, which changes nothing.
void RegistraIsDM();

/// Among the active OFFLINE terminals with all four settings filled in, the settings that the
/// most of them share: of the terminal `sequencialPdv`, or of all terminals for 0. Throws the
/// database's error.
TParametroWebService BuscaParametroWebService(double sequencialPdv);

/// The IsDM interface of a client for a terminal's service. With `wsdlPadrao` not empty it and
/// `urlPadrao` are the endpoint (service "IsDMservice", port "IsDMPort"); otherwise the
/// terminal's own settings are. An empty `endereco` becomes the WSDL location with `usaWsdl`,
/// else the URL. The interface uses `httpRio` when given, else a client of its own that it owns.
/// Throws the database's error while reading the settings, and soap::SoapError (Usage) when
/// IsDM is not registered.
std::unique_ptr<IsDM> CriaServicoIsDM(bool usaWsdl, const QString& endereco,
                                      soap::HttpClient* httpRio, const QString& wsdlPadrao,
                                      const QString& urlPadrao, double sequencialPdv);

/// True when the terminal's service, reached through its WSDL document, answers statusWS with
/// true; false when it answers false or the call fails in any way. An error while reading the
/// terminal's settings goes on to the caller.
bool WebServicePDVAtivo(double sequencialPdv);
