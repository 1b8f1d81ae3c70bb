#pragma once

#include "platform/data/parameterlist.h"

namespace plugin {

/// The connection parameters of Database1 as loaded, before any DBSync: the fixed ones, and
/// the server, user and password from the installation's settings file
/// (<lib>/../share/formaspdv/formaspdv.conf), so no credential lives in the code.
data::ParameterList loadedParameters();

/// The 21 names DBSync copies from the host, in order, spelled as the library writes them.
const QStringList& copiedParameterNames();

}  // namespace plugin
