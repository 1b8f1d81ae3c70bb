// The simulator process of the SOAP client's tests, built into this program as well.
#include "platform/soap/simulator_process.cpp"  // NOLINT(bugprone-suspicious-include)
