#pragma once

#include "commercial/UnAcessoDados.h"
#include "platform/core/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// The capture of an import declaration (DI) into a commercial operation:
// the declaration's products, read from a JSON file or from the answer of
// the DI conversion service, are matched to the document's items (or added
// as new items), their customs values and import taxes written into them,
// the declaration's header into the document, and the cent differences
// between the item values and the declaration's totals spread over the
// items.
namespace commercial {

// One product of the declaration (an item of an addition), as parsed.
// Amounts absent, empty or "null" are nullopt.
struct ProdutoDI {
    QString descricao;  // "descricao_mercadoria", decoded
    int adicao = 0;
    int itemAdicao = 0;
    platform::Decimal quantidade;
    std::optional<platform::Decimal> valorAduaneiro, valorII, baseIPI, aliquotaIPI, valorIPI, basePIS, aliquotaPIS,
        valorPIS, aliquotaCOFINS, valorCOFINS, pesoLiquido;
    QString ncm;
    QString fornecedor;
    QString cnpjImportador;
    QString numeroDI;
    QDate dataRegistro;
    QDate dataDesembaraco;
    QString localDesembaraco;
    std::optional<int> codigoFormaImportacao;
    QString viaTransporte;

    // The product code: the text before the description's first blank
    // ("ABC123 PARAFUSO M6" gives "ABC123"; no blank gives an empty code).
    QString codigo() const;
};

// The declaration: its products in the order of the file.
struct DeclaracaoDI {
    std::vector<ProdutoDI> produtos;
};

// Reads the answer (a JSON array of product objects, UTF-8). Numbers are
// texts with a decimal comma ("1234,56"; a text without a comma reads its
// point as the decimal one) or JSON numbers. An answer that is not a
// non-empty array of objects, or a value that is not what its key holds (a
// non-number "adicao"), is refused with a message: nothing is captured.
DeclaracaoDI LeRespostaDI(const QByteArray& utf8);

// True when the file is read directly as the answer: its name ends in
// ".json", in any letter case. Any other file goes to the service.
bool ArquivoRespostaDI(const QString& caminho);

// The DI conversion service: its address (setting "ServicoDI/Endereco",
// empty by default) and its access token (tab_parametro's
// DS_TOKEN_SERVICO_DI, kept encrypted). Both are needed to send a file.
QString EnderecoServicoDI();
QString TokenServicoDI(platform::db::Transaction& tr);

// Posts the file to "/api/di/enviar_di" of the service (multipart parts
// "arquivo", as application/xml, and "token"), certificate verified, and
// gives the answer's bytes. A service not configured, a failed transfer
// (time-out, certificate, connection), an error status or an answer that
// reports an error are refused with a message.
QByteArray EnviaDIConversao(const QString& arquivo, int segundosLimite = 60);

// The answer for the chosen file: a ".json" file read as it is, any other
// sent to the service.
QByteArray CarregaArquivoDI(const QString& caminho, int segundosLimite = 60);

// The rounding matrix: for each of seven item columns, the declaration's
// values summed as received and each rounded to two places, the
// difference between the two totals, the item with the largest value and
// the parts of the difference already spread.
class MatrizValoresDI {
public:
    enum Linha { Aduaneiro, ImpostoImportacao, BaseIPI, ValorIPI, BasePIS, ValorPIS, ValorCOFINS, kLinhas };
    struct Valores {
        platform::Decimal recebido;     // column 0
        platform::Decimal arredondado;  // column 1
        platform::Decimal diferenca;    // column 2
        platform::Decimal maior;        // column 3
        int itemMaior = 0;              // column 4
        platform::Decimal partes;       // column 5
        platform::Decimal resto;        // column 6
    };
    // The item column each row adjusts.
    static QString coluna(int linha);

    void zera() { linhas_ = {}; }
    // One captured product and its item.
    void acumula(const ProdutoDI& p, int idItem);
    void acumula(int linha, const std::optional<platform::Decimal>& valor, int idItem);
    // Column 2 of every row; true when some row has a difference.
    bool calculaDiferencas();
    const Valores& operator[](int linha) const { return linhas_[size_t(linha)]; }
    Valores& operator[](int linha) { return linhas_[size_t(linha)]; }

private:
    std::array<Valores, kLinhas> linhas_{};
};

// The spread of the rounding differences over the document's items and
// the document's totals from the declaration's, on the capture's unit of
// work. Does nothing when the rounded item values already add up.
void AjustaArredondamentoDI(platform::db::Transaction& tr, int idNfComercio, MatrizValoresDI& matriz);

struct ResultadoCapturaDI {
    int capturados = 0;            // products bound to an item
    int fornecedorDiferente = 0;   // products of another supplier, skipped
    int itensForaDaDI = 0;         // items of the document no product claimed
    bool itensSemAdicao = false;   // stopped before the spread: items without addition
    bool ajustouArredondamento = false;
};

// The whole capture of the declaration into the document, one unit of work
// on a transaction of its own. The importer question comes first: "No"
// leaves the document as it was. Items left without an addition stop the
// run before the spread (what was captured is kept, so the user sees which
// items to delete); a refusal or a failure anywhere writes nothing.
ResultadoCapturaDI CapturaDadosDI(int idNfComercio, const DeclaracaoDI& di);

}  // namespace commercial
