#pragma once

// The messages of the lookup and filter dialogs, as users read them; \r breaks the line.
namespace texts::dialogs {

inline constexpr char kErroCriterio[] = "Erro no Critério de Seleção!";
inline constexpr char kDataInvalida[] = "Data Inválida!\n\rFormato válido : DD/MM/AAAA";
inline constexpr char kErroFiltro[] = "Erro no filtro!";

}  // namespace texts::dialogs
