#pragma once

#include "fiscal/UnImpostosItem.h"

#include "platform/db/Connection.h"

// The product-line step of the calculation of a commercial operation: the
// zero-quantity question, the document model's limits, the consumer
// category of the lines, the fiscal data of each product, stock, supplier
// links and the recipient's price table, the taxes of each line and the
// header totals. Computed first on a snapshot of the document, written
// once: a refusal leaves every row as it was.

namespace fiscal {

// Everything the step reads, loaded in a few set-based statements.
struct DocumentoCalculo {
    CabecalhoCalculo cabecalho;
    NaturezaCalculo natureza;
    EmpresaCalculo empresa;
    DestinatarioCalculo destinatario;
    ParametrosCalculo parametros;
    std::vector<LinhaCalculo> linhas;  // grid order
    QHash<int, ProdutoCalculo> produtos;
    std::optional<QString> stOperacaoSimplesNacional;  // set by the CST/CSOSN checks when they ran
};

// `ValidarProdutosCalculo` on plain values; never throws a refusal, it is
// in the result.
ResultadoCalculo ValidarProdutosCalculo(const DocumentoCalculo& documento, ConsultasFiscais& consultas,
                                        DecisoesCalculo& decisoes);

// `CompletaZerosParcela`: n padded with zeros to the width of the
// reference number ("03" for 3 of 12).
QString CompletaZerosParcela(int numero, int referencia);

// Counts the statements a load or a save sends.
struct ContadorComandos {
    int leituras = 0;
    int escritas = 0;
};

// The snapshot of an operation and the lookups answered from it.
class CarregadorCalculo : public ConsultasFiscais {
public:
    CarregadorCalculo(platform::db::Database& database, int idNfComercio, ContadorComandos* contador = nullptr);
    ~CarregadorCalculo() override;
    const DocumentoCalculo& documento() const { return documento_; }
    DocumentoCalculo& documento() { return documento_; }

    ResultadoRegra regraICMS(const LinhaCalculo& linha, const ProdutoCalculo& produto) override;
    AliquotasIBPT aliquotasIBPT(const QString& ncm, const QString& uf) override;
    Decimal percentualFCP(const QString& uf) override;
    std::optional<int> tipoFinanceiroCFOP(const QString& cfop) override;
    Decimal estoqueAtual(int idProduto, int idNfComercioItem) override;
    PrecoTabelaCalculo precoTabela(int idTabelaPreco, int idProduto) override;
    bool fornecedorVinculado(int idProduto, int idFornecedor) override;
    // The fiscal messages of the rules the lines took, in order of first
    // appearance, each once; a rule's code is its message's place.
    const QStringList& mensagensFisco() const { return mensagensFisco_; }

    struct Aplicacao;  // a row of tab_regra_grupo

private:
    void carrega(platform::db::Database& database, int idNfComercio);

    DocumentoCalculo documento_;
    ContadorComandos* contador_;
    std::vector<Aplicacao*> aplicacoes_;
    std::vector<std::unique_ptr<Aplicacao>> donos_;
    bool prioridadeNula_ = false;
    QHash<int, RegraICMS> regras_;
    QHash<int, QString> mensagensRegra_;
    QStringList mensagensFisco_;
    QHash<QString, AliquotasIBPT> ibpt_;
    Decimal fcpDestino_;
    QHash<QString, int> cfops_;
    QHash<int, Decimal> estoque_;
    QHash<int, Decimal> movimentoLinha_;  // what each line of a stock-moving document adds to the sum
    QHash<int, PrecoTabelaCalculo> precos_;
    QSet<int> fornecidos_;
    // facts of the rule search shared by every line
    int regimeDestinatario_ = 0;
    QString ufOrigem_, cdInterno_, categoriaRegra_, contribuinteRegra_;
    bool fatosCompletos_ = false;
};

// Stores what a calculation computed, in one unit of work on the main
// transaction; nothing is written when it refused. With `confirmar` false
// the writes stay uncommitted in the caller's unit of work.
void GravaCalculoProdutos(platform::db::Database& database, const DocumentoCalculo& documento,
                          const ResultadoCalculo& resultado, ContadorComandos* contador = nullptr,
                          bool confirmar = true);

// The entry point the operation form's Calcular calls: loads the
// operation, runs the step, shows a refusal and aborts silently, or writes
// the result and runs the steps of other areas that follow each line.
// The form's working values the step reads besides the database.
struct ContextoCalculo {
    bool xmlImportado = false;   // it_bXmlImportado
    int idTpRegistroSped = 0;    // it_iID_TP_REGISTRO_SPED
    int idUsuario = 0;           // codusuario
    QStringList codigosFiscais;  // sCodigoFiscal
    std::optional<QString> stOperacaoSimplesNacional;  // sST_OPERACAO_SIMPLES_NACIONAL
    // Commit once written. The document's calculation runs the
    // step inside its own unit of work and commits (or undoes) it whole.
    bool confirmar = true;
};
ResultadoCalculo CalcularProdutosOperacao(int idNfComercio, DecisoesCalculo& decisoes,
                                          const ContextoCalculo& contexto = {}, ContadorComandos* contador = nullptr);

}  // namespace fiscal
