/*
 * Counts the live TDeDadosParaJSON entries: each constructor adds one and each destructor takes
 * one away, in an atomic function-local counter that vivos reads.
 */
#include "UDeDadosParaJSON.h"

#include <atomic>
#include <utility>

namespace {

std::atomic<int>& existentes() {
    static std::atomic<int> quantos{0};
    return quantos;
}

}  // namespace

TDeDadosParaJSON::TDeDadosParaJSON(QString campoBanco, QString campoJSON, TipoDadoJSON tipoDado)
    : CampoBanco(std::move(campoBanco)), CampoJSON(std::move(campoJSON)), TipoDado(tipoDado) {
    ++existentes();
}

TDeDadosParaJSON::~TDeDadosParaJSON() {
    --existentes();
}

int TDeDadosParaJSON::vivos() {
    return existentes();
}
