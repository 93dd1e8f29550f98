#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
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
};
SelecaoOperacoes MontaSelecaoOperacoes(const OpcoesOperacoes& o, const UsuarioOperacoes& u);

// The statements of the report over a selection.
QString SqlListaOperacoes(const SelecaoOperacoes& s);
QString SqlResumoTipo(const SelecaoOperacoes& s);
QString SqlResumoClasse(const SelecaoOperacoes& s);
QString SqlResumoNatureza(const SelecaoOperacoes& s);
QString SqlResumoFormaPagto(const SelecaoOperacoes& s);
enum class DetalheOperacoes { Produtos, Servicos, Tecnicos, Origem, Gerados };
QString SqlDetalhe(const SelecaoOperacoes& s, DetalheOperacoes d);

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

}  // namespace reports
