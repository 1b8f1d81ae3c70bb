/*
 * Client side of a terminal's IsDM web service: describes the interface for the SOAP registry,
 * reads a terminal's endpoint from the database, builds the interface on an HTTP client and asks
 * whether the service answers. CriaServicoIsDM needs RegistraIsDM to have run first, or it throws.
 * WebServicePDVAtivo builds through the WSDL path and turns every failure of the call itself into
 * false.
 */
#include "U_ISDM_LogsIntegracaoPDVOffline.h"

#include <exception>

#include "formapagamento/formapagamento_sql.h"
#include "platform/data/query.h"
#include "platform/data/temporaryquery.h"
#include "platform/soap/error.h"
#include "platform/soap/httpclient.h"
#include "platform/soap/interfacedescription.h"
#include "platform/soap/invokableregistry.h"

namespace {

using soap::ParameterMode;
using soap::ValueType;

// Shorthands for the three parameter directions used in the operation list below.
soap::Parameter in(const char* name, ValueType type) {
    return {QString::fromLatin1(name), type, ParameterMode::In};
}
soap::Parameter inOut(const char* name, ValueType type) {
    return {QString::fromLatin1(name), type, ParameterMode::InOut};
}
soap::Parameter out(const char* name, ValueType type) {
    return {QString::fromLatin1(name), type, ParameterMode::Out};
}

}  // namespace

soap::InterfaceDescription isdmDescription() {
    soap::InterfaceDescription isdm;
    isdm.name = QString::fromLatin1(IsDM::kInterfaceName);
    isdm.guid = QStringLiteral("{8A5B0E05-478B-4B76-9DA2-1ACC24122093}");
    isdm.namespaceUri = QStringLiteral("urn:u_sDM-IsDM");
    isdm.encoding = QStringLiteral("utf-8");
    isdm.soapActionPattern = QStringLiteral("urn:u_sDM-IsDM#%operationName%");
    // Each entry gives an operation's name, its parameters in call order with direction and type,
    // and its return type; None marks an operation that returns nothing.
    isdm.operations = {
        {QStringLiteral("AS_ApplyUpdates"),
         {in("ProviderName", ValueType::Text), in("Delta", ValueType::Variant),
          in("MaxErrors", ValueType::Integer), inOut("OwnerData", ValueType::Variant),
          out("ErrorCount", ValueType::Integer)},
         ValueType::Variant},
        {QStringLiteral("AS_GetRecords"),
         {in("ProviderName", ValueType::Text), in("Count", ValueType::Integer),
          in("Options", ValueType::Integer), in("CommandText", ValueType::Text),
          inOut("Params", ValueType::Variant), inOut("OwnerData", ValueType::Variant),
          out("RecsOut", ValueType::Integer)},
         ValueType::Variant},
        {QStringLiteral("AS_DataRequest"),
         {in("ProviderName", ValueType::Text), in("Data", ValueType::Variant)},
         ValueType::Variant},
        {QStringLiteral("AS_GetProviderNames"), {}, ValueType::Variant},
        {QStringLiteral("AS_GetParams"),
         {in("ProviderName", ValueType::Text), inOut("OwnerData", ValueType::Variant)},
         ValueType::Variant},
        {QStringLiteral("AS_RowRequest"),
         {in("ProviderName", ValueType::Text), in("Row", ValueType::Variant),
          in("RequestType", ValueType::Integer), inOut("OwnerData", ValueType::Variant)},
         ValueType::Variant},
        {QStringLiteral("AS_Execute"),
         {in("ProviderName", ValueType::Text), in("CommandText", ValueType::Text),
          inOut("Params", ValueType::Variant), inOut("OwnerData", ValueType::Variant)},
         ValueType::None},
        {QStringLiteral("statusWS"), {}, ValueType::Boolean},
        {QStringLiteral("RecepcaoFechamento"),
         {in("PacoteFechamento", ValueType::Text), in("Id_Fechamento", ValueType::Double)},
         ValueType::Text},
        {QStringLiteral("CaixaAbertoConsulta"),
         {in("Sequencial_PDV", ValueType::Double)},
         ValueType::Text},
    };
    return isdm;
}

void RegistraIsDM() {
    // The registry is reached through instance(), so CriaServicoIsDM can find the interface by
    // name afterwards.
    soap::InvokableRegistry::instance().registerInterface(isdmDescription());
}

TParametroWebService BuscaParametroWebService(double sequencialPdv) {
    data::TemporaryQuery query(formapagamento::SqlParametroWebService());
    query.setParam(QStringLiteral("pSequencialPDV"), sequencialPdv);
    query.open();
    TParametroWebService parametro;
    // With no matching row the struct keeps its four empty strings instead of failing.
    if (!query.isEmpty()) {
        parametro.Host = query.fieldByName(QStringLiteral("WS_WSEPDV_HOST")).asString();
        parametro.Porta = query.fieldByName(QStringLiteral("WS_WSEPDV_PORTA")).asString();
        parametro.Servico = query.fieldByName(QStringLiteral("WS_WSEPDV_SERVICO")).asString();
        parametro.URL = query.fieldByName(QStringLiteral("WS_WSEPDV_URL")).asString();
    }
    return parametro;
}

std::unique_ptr<IsDM> CriaServicoIsDM(bool usaWsdl, const QString& endereco,
                                      soap::HttpClient* httpRio, const QString& wsdlPadrao,
                                      const QString& urlPadrao, double sequencialPdv) {
    QString wsdl;
    QString url;
    QString servico;
    QString porta;
    // An explicit WSDL location overrides the database: the terminal's settings are then never
    // read, and the service and port take fixed names.
    if (!wsdlPadrao.isEmpty()) {
        wsdl = wsdlPadrao;
        url = urlPadrao;
        servico = QStringLiteral("IsDMservice");
        porta = QStringLiteral("IsDMPort");
    } else {
        const TParametroWebService parametro = BuscaParametroWebService(sequencialPdv);
        wsdl = parametro.Host;
        url = parametro.URL;
        servico = parametro.Servico;
        porta = parametro.Porta;
    }
    // Example: usaWsdl true with an empty endereco and no wsdlPadrao targets the terminal's Host;
    // usaWsdl false targets its URL.
    QString address = endereco;
    if (address.isEmpty()) {
        address = usaWsdl ? wsdl : url;
    }
    // A client made here goes with the interface, or with this scope when none is obtained.
    std::unique_ptr<soap::HttpClient> owned;
    soap::HttpClient* client = httpRio;
    // Without a caller's client a fresh one is made; moving it into the interface ties its
    // lifetime to the interface.
    if (client == nullptr) {
        owned = std::make_unique<soap::HttpClient>();
        client = owned.get();
    }
    const QString name = QString::fromLatin1(IsDM::kInterfaceName);
    // Checked after the client exists but before the interface takes it, so on this throw the
    // owned client dies with this scope.
    if (!soap::InvokableRegistry::instance().contains(name)) {
        throw soap::SoapError(
            soap::ErrorKind::Usage,
            QStringLiteral("The web service interface %1 is not registered").arg(name));
    }
    // The interface keeps a reference to client, which stays valid either because the caller keeps
    // httpRio or because owned moves into the interface.
    auto service = std::make_unique<IsDM>(*client, std::move(owned));
    // With usaWsdl the address names a WSDL document, resolved with the service and port names;
    // otherwise the address is the endpoint itself.
    if (usaWsdl) {
        client->setWsdl(address, servico, porta);
    } else {
        client->setUrl(address);
    }
    return service;
}

bool WebServicePDVAtivo(double sequencialPdv) {
    // Built outside the try: a failure reading the settings or finding the interface travels on,
    // and only the status call's failure becomes false.
    const std::unique_ptr<IsDM> servico =
        CriaServicoIsDM(true, QString(), nullptr, QString(), QString(), sequencialPdv);
    try {
        return servico->statusWS();
    } catch (const std::exception&) {
        // Whatever went wrong, the terminal counts as not answering.
        return false;
    }
}
