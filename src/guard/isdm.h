#pragma once

#include <memory>

namespace soap {
class HttpClient;
class SoapCall;
}  // namespace soap

/// The IsDM interface of a terminal's integration web service, bound to an HTTP client. Only
/// statusWS is ever called. Owns its client when it was made for it, so the client lives as
/// long as the interface.
class IsDM final {
public:
    /// The registry's name of the interface.
    static constexpr char kInterfaceName[] = "IsDM";

    /// `client` must outlive the interface unless `owned` holds it.
    IsDM(soap::HttpClient& client, std::unique_ptr<soap::HttpClient> owned);
    ~IsDM();
    IsDM(const IsDM&) = delete;
    IsDM& operator=(const IsDM&) = delete;

    soap::HttpClient& client() const { return client_; }

    /// Calls statusWS and waits, user input excluded. Throws soap::SoapError on any failure.
    bool statusWS();
    /// Starts statusWS and returns at once; the call belongs to the client. Throws
    /// soap::SoapError (Usage) when the interface is not registered.
    soap::SoapCall* startStatusWS();

private:
    soap::HttpClient& client_;
    std::unique_ptr<soap::HttpClient> owned_;
};
