#pragma once

namespace data {
class Query;
}

namespace framework {

/// What a list screen needs of the filter dialog: its criteria table, the filter run on the
/// main dataset and whether a filter was applied.
class FiltroDialogo {
public:
    virtual ~FiltroDialogo() = default;
    virtual data::Query& Q_Criterio() = 0;
    /// Shows the dialog modally; on confirmed criteria rewrites the WHERE section of `mainTable`
    /// and opens it again.
    virtual void Filtro(data::Query& mainTable) = 0;
    virtual bool FiltroAplicado() const = 0;
};

}  // namespace framework
