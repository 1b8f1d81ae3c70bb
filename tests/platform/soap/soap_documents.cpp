#include "soap_documents.h"

namespace soaptest {

QByteArray statusAnswer(const QByteArray& returnText) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
           "<SOAP-ENV:Body><NS1:statusWSResponse xmlns:NS1=\"urn:u_sDM-IsDM\">"
           "<return xsi:type=\"xsd:boolean\">" +
           returnText + "</return></NS1:statusWSResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

QByteArray faultAnswer(const QByteArray& faultString) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
           "<faultstring>" +
           faultString + "</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

QByteArray wsdlDocument(const QString& service, const QString& port, const QString& location) {
    const QByteArray address = location.isEmpty()
                                   ? QByteArray()
                                   : "<soap:address location=\"" + location.toUtf8() + "\"/>";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
           "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" xmlns:tns=\"http://tempuri.org/\" "
           "targetNamespace=\"http://tempuri.org/\">"
           "<portType name=\"IsDM\"/>"
           "<service name=\"" +
           service.toUtf8() + "\"><port name=\"" + port.toUtf8() +
           "\" binding=\"tns:IsDMbinding\">" + address + "</port></service></definitions>";
}

}  // namespace soaptest
