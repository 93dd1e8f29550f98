#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

// The operation selection of the sales reports: the options of the
// commercial operations report turned into one condition over
// mov_nf_comercio mc (with cad_pessoa pe and tab_nat_operacao tab), every
// value bound as a parameter. The operation types allowed to the user
// (tmp_nat_operacao_usuario) and his seller restriction sit in a WHERE that
// always exists, so every statement built on the selection carries them.
namespace reports {

struct PeriodoOperacoes {
    QDate inicial, final;
};

enum class TipoDocumentoOperacoes { Proprio = 0, Terceiros, Todos };
enum class DevolucaoOperacoes { NaoDevolvido = 0, Devolvido, Todos };
enum class OrdemOperacoes { Emissao = 0, Solicitacao, Documento };

// The operation-type flags ("Apenas os Tipos de Operação").
struct FlagsOperacao {
    bool compra = false, servicosRequisitados = false, servicosPrestados = false, venda = false;
    bool bonificacao = false, doacao = false, devolucao = false, retorno = false;
};

struct OpcoesOperacoes {
    std::optional<int> empresa, natureza, classe, emitente, grupoEmpresa, vendedor, tecnico, regiao, fase;
    std::optional<PeriodoOperacoes> emissao, entradaSaida, periodoFase;
    bool faseDiferente = false;
    // A fiscal model; `todosSintegra` is the model list's "<TODOS PARA
    // SINTEGRA>": every document with a model.
    std::optional<int> modelo;
    bool todosSintegra = false;
    std::optional<int> tipoDocIss;
    QList<int> tiposEstoque;  // id_tp_mov_estoque codes 1..6
    FlagsOperacao flags;
    QList<int> situacoes;     // id_st_nf codes; empty: any
    TipoDocumentoOperacoes tipoDocumento = TipoDocumentoOperacoes::Todos;
    DevolucaoOperacoes devolvido = DevolucaoOperacoes::Todos;
    QString serie;            // upper case as typed; empty: any
    OrdemOperacoes ordem = OrdemOperacoes::Emissao;
};

// The seller restriction of a user (sis_usuario.st_restricao_nf "S").
struct RestricaoVendedor {
    bool restrito = false;
    int pessoa = 0;  // the person linked to the user; 0 when none
};
RestricaoVendedor LeRestricaoVendedor(platform::db::Transaction& tr, int codusuario);

// The user the selection runs for: his allowed operation types, and the
// seller whose documents alone he sees (0: every seller).
struct UsuarioOperacoes {
    int codusuario = 0;
    int vendedor = 0;
};

struct SelecaoOperacoes {
    // " inner join cad_pessoa pe ... inner join tmp_nat_operacao_usuario tmp ..."
    // after "from mov_nf_comercio mc".
    QString juncoes;
    // " where ..." : the user's types and seller, then each option asked for.
    QString condicao;
    QString ordem;  // without "order by"
    platform::db::Params params;
    // The four summaries' WHERE: the same, without the series and the ISS
    // document type, which filter the list only.
    QString condicaoResumos;
    platform::db::Params paramsResumos;
};
SelecaoOperacoes MontaSelecaoOperacoes(const OpcoesOperacoes& o, const UsuarioOperacoes& u);
// The same options over every operation, whatever the user may see: for
// the figures that count the firm's history (a customer's first or last
// purchase, a cost), which a user's rights must not change. Its WHERE
// always exists too.
SelecaoOperacoes MontaSelecaoTodasOperacoes(const OpcoesOperacoes& o);

// The line a report's header carries when the user's rights leave
// operations out of it: "Restrito às operações dos tipos de operação
// liberados ao usuário", "... do vendedor <name>", or both joined by " e ";
// empty when he may see every operation type and every seller.
QString TextoRestricaoOperacoes(platform::db::Transaction& tr, const UsuarioOperacoes& u);

// The statements of the report over a selection (the summaries over its
// condicaoResumos, bound with paramsResumos).
QString SqlListaOperacoes(const SelecaoOperacoes& s);
QString SqlResumoTipo(const SelecaoOperacoes& s);
QString SqlResumoClasse(const SelecaoOperacoes& s);
QString SqlResumoNatureza(const SelecaoOperacoes& s);
QString SqlResumoFormaPagto(const SelecaoOperacoes& s);
enum class DetalheOperacoes { Produtos, Servicos, Tecnicos, Origem, Gerados };

// The sub-details are read a block of listed documents at a time, by the
// documents' keys (bound, nulls filling a short block, so every block sends
// the same statement): each statement reads the rows of its block's
// documents through the tables' document index, whatever the selection. Columns: ID_NF_COMERCIO (the listed document), ID_LINHA
// (the row's key, its order within the document), then the row's values.
constexpr int kDocumentosPorBloco = 200;
QString SqlDetalheBloco(DetalheOperacoes d);

// "RESUMO POR TIPO DE OPERAÇÃO": documents with at least one item, neither
// cancelled nor deleted, by kind.
struct LinhaResumoTipo {
    int qtde = 0;
    platform::Decimal quantidade, valor;
};
struct ResumoTipo {
    LinhaResumoTipo compra, venda, outrasEntradas, outrasSaidas;
    int totalDocumentos() const { return compra.qtde + venda.qtde + outrasEntradas.qtde + outrasSaidas.qtde; }
    platform::Decimal total() const { return compra.valor + venda.valor + outrasEntradas.valor + outrasSaidas.valor; }
};
ResumoTipo CalculaResumoTipo(platform::db::Transaction& tr, const SelecaoOperacoes& s);

// Rows read as named values (amounts as Decimal), for the layouts.
struct LinhasOperacoes {
    QStringList colunas;
    std::vector<std::vector<QVariant>> linhas;
};
LinhasOperacoes LeLinhas(platform::db::Transaction& tr, const QString& sql, const platform::db::Params& params);
// The current row of a query as LeLinhas reads it.
std::vector<QVariant> ValoresLinha(const platform::db::Query& q);
// Reads the sub-details of documents by their keys, each kind's statement
// prepared once for every block it is sent for.
class LeitorDetalhes {
public:
    explicit LeitorDetalhes(platform::db::Transaction& tr);
    ~LeitorDetalhes();
    LeitorDetalhes(const LeitorDetalhes&) = delete;
    LeitorDetalhes& operator=(const LeitorDetalhes&) = delete;
    // The rows of the documents `ids` (any number, sent in blocks),
    // ordered by document and row key.
    LinhasOperacoes le(DetalheOperacoes d, const std::vector<int>& ids);

private:
    platform::db::Transaction& tr_;
    std::vector<std::pair<DetalheOperacoes, std::unique_ptr<platform::db::Query>>> consultas_;
};

}  // namespace reports
