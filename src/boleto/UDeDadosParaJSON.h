#pragma once

#include <QString>
#include <cstdint>

/// The kind of value a boleto service field carries.
enum class TipoDadoJSON : std::uint8_t { Texto = 0, Inteiro = 2, Logico = 3, Valor = 6 };

/// One pair of the boleto mapping: a database column, the service's field name and the kind of
/// value. Either name may be empty.
class TDeDadosParaJSON final {
public:
    TDeDadosParaJSON(QString campoBanco, QString campoJSON, TipoDadoJSON tipoDado);
    ~TDeDadosParaJSON();
    TDeDadosParaJSON(const TDeDadosParaJSON&) = delete;
    TDeDadosParaJSON& operator=(const TDeDadosParaJSON&) = delete;

    QString CampoBanco;
    QString CampoJSON;
    TipoDadoJSON TipoDado;

    /// How many entries exist now.
    static int vivos();
};
