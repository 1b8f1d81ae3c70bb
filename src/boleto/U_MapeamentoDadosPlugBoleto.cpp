/*
 * Builds the five boleto mapping lists from constant tables and frees them again. CriaMapeamentos
 * turns each table into a heap ListaMapeamento held in a global pointer. LiberaMapeamentos deletes
 * each list and sets its pointer back to null, so the lists exist only between these two calls.
 * The title and print tables key each entry by its database column and keep both names in the
 * entry. The issuer, account and agreement tables key by the service's field name and leave both
 * of the entry's names empty. Lookups use indexOf, a linear case-insensitive search in table
 * order.
 */
#include "U_MapeamentoDadosPlugBoleto.h"

#include <span>

// Null until CriaMapeamentos runs and again after LiberaMapeamentos.
ListaMapeamento* MapeamentoTitulo = nullptr;
ListaMapeamento* MapeamentoImpressao = nullptr;
ListaMapeamento* MapeamentoCedente = nullptr;
ListaMapeamento* MapeamentoConta = nullptr;
ListaMapeamento* MapeamentoConvenio = nullptr;

namespace {

using enum TipoDadoJSON;

// A column and the service's field; the column is the key, empty where the field has none.
struct ColunaCampo {
    const char* banco;
    const char* json;
    TipoDadoJSON tipo;
};

// Every row with an empty column shares the key "", so indexOf("") finds only the first of them,
// TituloCodDesconto at index 25; VALOR is the table's only Valor entry.
constexpr ColunaCampo kTitulo[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", Texto},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", Texto},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", Texto},
    {"CODIGO_EMPRESA_BANCO", "CedenteConvenioNumero", Texto},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", Texto},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", Texto},
    {"EMAIL_FINANCEIRO", "SacadoEmail", Texto},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", Texto},
    {"BAIRRO", "SacadoEnderecoBairro", Texto},
    {"CEP", "SacadoEnderecoCep", Texto},
    {"CIDADE", "SacadoEnderecoCidade", Texto},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", Texto},
    {"ENDERECO", "SacadoEnderecoLogradouro", Texto},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", Texto},
    {"UF", "SacadoEnderecoUf", Texto},
    {"NOME_CLIENTE", "SacadoNome", Texto},
    {"SacadoTelefone", "SacadoTelefone", Texto},
    {"SacadoCelular", "SacadoCelular", Texto},
    {"DATA_EMISSAO", "TituloDataEmissao", Texto},
    {"DATA_VENCIMENTO", "TituloDataVencimento", Texto},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", Texto},
    {"NUMERO_TITULO", "TituloNumeroDocumento", Texto},
    {"VALOR", "TituloValor", Valor},
    {"ACEITE_COBRANCA", "TituloAceite", Texto},
    {"ESPECIE_BOLETO", "TituloDocEspecie", Texto},
    {"", "TituloCodDesconto", Texto},
    {"DATA_DESCONTO", "TituloDataDesconto", Texto},
    {"DESCONTO", "TituloValorDescontoTaxa", Texto},
    {"", "TituloCodDesconto2", Texto},
    {"", "TituloDataDesconto2", Texto},
    {"", "TituloValorDescontoTaxa2", Texto},
    {"", "TituloCodigoJuros", Texto},
    {"", "TituloDataJuros", Texto},
    {"", "TituloValorJuros", Texto},
    {"", "TituloCodigoMulta", Texto},
    {"", "TituloDataMulta", Texto},
    {"MULTA", "TituloValorMultaTaxa", Texto},
    {"", "TituloCodProtesto", Texto},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", Texto},
    {"", "TituloCodBaixaDevolucao", Texto},
    {"", "TituloPrazoBaixa", Texto},
    {"", "TituloSacadorAvalista", Texto},
    {"", "TituloSacadorAvalistaEndereco", Texto},
    {"", "TituloSacadorAvalistaCidade", Texto},
    {"", "TituloSacadorAvalistaCEP", Texto},
    {"", "TituloSacadorAvalistaUF", Texto},
    {"", "TituloInscricaoSacadorAvalista", Texto},
    {"", "TituloEmissaoBoleto", Texto},
    {"", "TituloCategoria", Texto},
    {"", "TituloPostagemBoleto", Texto},
    {"", "TituloCodEmissaoBloqueto", Texto},
    {"", "TituloOutrosAcrescimos", Texto},
    {"", "TituloInformacoesAdicionais", Texto},
    {"", "TituloInstrucoes", Texto},
    {"", "TituloParcela", Texto},
    {"", "TituloVariacaoCarteira", Texto},
    {"", "TituloCodigoReferencia", Texto},
    {"", "TituloTipoCobranca", Texto},
};

// One entry, whose kind is an integer rather than text.
constexpr ColunaCampo kImpressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", Inteiro},
};

// A service field that carries only its kind; the field's name is the key.
struct CampoServico {
    const char* chave;
    TipoDadoJSON tipo;
};

constexpr CampoServico kCedente[] = {
    {"CedenteRazaoSocial", Texto},
    {"CedenteNomeFantasia", Texto},
    {"CedenteCPFCNPJ", Texto},
    {"CedenteEnderecoLogradouro", Texto},
    {"CedenteEnderecoNumero", Texto},
    {"CedenteEnderecoComplemento", Texto},
    {"CedenteEnderecoBairro", Texto},
    {"CedenteEnderecoCEP", Texto},
    {"CedenteEnderecoCidadeIBGE", Texto},
    {"CedenteTelefone", Texto},
    {"CedenteEmail", Texto},
};

constexpr CampoServico kConta[] = {
    {"ContaCodigoBanco", Texto},        {"ContaAgencia", Texto},
    {"ContaAgenciaDV", Texto},          {"ContaNumero", Texto},
    {"ContaNumeroDV", Texto},           {"ContaTipo", Texto},
    {"ContaCodigoBeneficiario", Texto}, {"ContaCodigoEmpresa", Texto},
    {"ContaValidacaoAtiva", Logico},    {"ContaImpressaoAtualizada", Logico},
};

constexpr CampoServico kConvenio[] = {
    {"ConvenioNumero", Texto},
    {"ConvenioDescricao", Texto},
    {"ConvenioCarteira", Texto},
    {"ConvenioEspecie", Texto},
    {"ConvenioPadraoCNAB", Texto},
    {"ConvenioReiniciarDiariamente", Logico},
    {"ConvenioNumeroRemessa", Texto},
    {"ConvenioUtilizaVan", Logico},
    {"Conta", Inteiro},
    {"ConvenioDensidaDeRemessa", Inteiro},
    {"ConvenioApiId", Texto},
    {"ConvenioApiKey", Texto},
    {"ConvenioApiSecret", Texto},
    {"ConvenioEstacao", Texto},
    {"ConvenioNossoNumeroBanco", Logico},
};

// The column string is converted once and serves as both the list key and the entry's CampoBanco;
// the tables hold plain ASCII, so Latin-1 conversion keeps it as written.
ListaMapeamento* lista(std::span<const ColunaCampo> tabela) {
    auto* criada = new ListaMapeamento();
    for (const ColunaCampo& c : tabela) {
        const QString banco = QString::fromLatin1(c.banco);
        criada->add(banco,
                    std::make_unique<TDeDadosParaJSON>(banco, QString::fromLatin1(c.json), c.tipo));
    }
    return criada;
}

// For these tables the key is the service's field name; the entry keeps only the kind.
ListaMapeamento* lista(std::span<const CampoServico> tabela) {
    auto* criada = new ListaMapeamento();
    for (const CampoServico& c : tabela) {
        criada->add(QString::fromLatin1(c.chave),
                    std::make_unique<TDeDadosParaJSON>(QString(), QString(), c.tipo));
    }
    return criada;
}

// Taking the pointer by reference lets it null the global itself; deleting a null pointer does
// nothing, so freeing twice is harmless.
void libera(ListaMapeamento*& referencia) {
    delete referencia;
    referencia = nullptr;
}

}  // namespace

// Appending keeps table order, so the index indexOf returns is the row's position in its table;
// duplicate keys are stored as they come.
void ListaMapeamento::add(const QString& chave, std::unique_ptr<TDeDadosParaJSON> entrada) {
    itens_.emplace_back(chave, std::move(entrada));
}

// Case is ignored, so "valor" finds VALOR at 22 in the title list; the first match wins, and -1
// means no key matched.
int ListaMapeamento::indexOf(const QString& chave) const {
    for (size_t i = 0; i < itens_.size(); ++i) {
        if (itens_[i].first.compare(chave, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace boleto {

// Each call allocates new lists and overwrites all five global pointers.
void CriaMapeamentos() {
    MapeamentoTitulo = lista(kTitulo);
    MapeamentoImpressao = lista(kImpressao);
    MapeamentoCedente = lista(kCedente);
    MapeamentoConta = lista(kConta);
    MapeamentoConvenio = lista(kConvenio);
}

// Entries free without failing (their destructors cannot throw), so one entry never keeps the
// others or the lists alive.
void LiberaMapeamentos() {
    libera(MapeamentoTitulo);
    libera(MapeamentoImpressao);
    libera(MapeamentoCedente);
    libera(MapeamentoConta);
    libera(MapeamentoConvenio);
}

}  // namespace boleto
