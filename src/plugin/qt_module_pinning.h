#pragma once

namespace plugin {

/// Keeps the Qt modules that the library brings into the host loaded after the library is
/// unloaded: they hook into the host's application object, which outlives the library, and the
/// host would call into unmapped code when it ends.
void keepQtModulesLoaded();

}  // namespace plugin
