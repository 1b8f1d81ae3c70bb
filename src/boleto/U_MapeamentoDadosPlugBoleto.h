#pragma once

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "UDeDadosParaJSON.h"

/// A list of the boleto mapping: (key, entry) pairs in the order they were added, keys may
/// repeat. It owns its entries.
class ListaMapeamento final {
public:
    void add(const QString& chave, std::unique_ptr<TDeDadosParaJSON> entrada);

    int count() const { return static_cast<int>(itens_.size()); }
    const QString& chave(int indice) const { return itens_.at(static_cast<size_t>(indice)).first; }
    const TDeDadosParaJSON& entrada(int indice) const {
        return *itens_.at(static_cast<size_t>(indice)).second;
    }
    /// The first pair with the key (letter case aside), -1 when none has it.
    int indexOf(const QString& chave) const;

private:
    std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>> itens_;
};

// The lists, from load to unload; null outside that time.
extern ListaMapeamento* MapeamentoTitulo;
extern ListaMapeamento* MapeamentoImpressao;
extern ListaMapeamento* MapeamentoCedente;
extern ListaMapeamento* MapeamentoConta;
extern ListaMapeamento* MapeamentoConvenio;

namespace boleto {

/// Builds the five lists, each complete before the next.
void CriaMapeamentos();
/// Frees the lists in the order they were built.
void LiberaMapeamentos();

}  // namespace boleto
