#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"
#include "stock/UnPosicaoEstoque.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>
#include <vector>

// "Consultar Histórico Comercial": the documents, product items, service
// lines and repaired equipment of the commercial operations under the
// inquiry's filters, and the summaries by kind of movement.
//
// Each search is one statement built from parts; every id, text and date is
// a bound parameter, and only the program's own fixed keys are statement
// text. The prices a user may not see (purchase side without the purchase
// area, sales side without the commercial area) come out of the statement
// as 0, so no screen or summary ever holds them. The operation types
// allowed to the user and his seller restriction apply to every search.
namespace stock {

using platform::Decimal;

// "Situação do Documento", in the order of the boxes.
enum class SituacaoHistorico { Aberto = 0, EmEdicao, Calculado, Impresso, Arquivado, Cancelado, Excluido };
inline constexpr int kSituacoesHistorico = 7;
// The document situation (`id_st_nf`) of a box.
int IdSituacaoHistorico(SituacaoHistorico s);

// "Ordenar por", in the order of the choices; Nenhuma while none is chosen.
enum class OrdemHistorico { Nenhuma = -1, Data = 0, ClasseOperacao, ProdutoServico, Quantidade, PrecoUnitario, DataHoraSolicitacao };
const QStringList& OrdensHistorico();

struct FiltrosHistorico {
    // Period on the entry/exit date: none without an initial date; an
    // initial date alone leaves the end open.
    QDate inicial, final;
    std::optional<int> empresa, destinatario, natureza, classeOperacao, tipoMovimento, faseProcesso, vendedor;
    QString refCliente, nossaRef;            // the whole text, in upper case
    QString loteFabricacao, loteVenda;       // the typed text, trimmed
    std::array<bool, kSituacoesHistorico> situacoes{true, true, true, true, true, true, true};
    bool devolvido = true;  // false: returned documents are left out
    bool produtos = false;
    std::optional<int> produto;
    bool servicos = false;
    std::optional<int> servico;
    bool equipamentos = false;
    std::optional<int> equipamento;
    OrdemHistorico ordem = OrdemHistorico::Nenhuma;
    bool pendente = false;  // a ready search of pending movements
};

// What the logged-in user limits the searches to.
struct UsuarioHistorico {
    int codusuario = 0;
    int vendedorRestrito = 0;  // above 0: only the documents of that seller
};
UsuarioHistorico LeUsuarioHistorico(platform::db::Transaction& tr, int codusuario);

enum class TipoPesquisaHistorico { Documentos, Produtos, Servicos, Equipamentos };

struct SqlHistorico {
    QString sql;
    platform::db::Params params;
};
SqlHistorico MontaSqlHistorico(TipoPesquisaHistorico tipo, const FiltrosHistorico& f, const UsuarioHistorico& u);

// The rows of a search, columns by the statement's names (upper case);
// amounts and quantities as Decimal, dates as QDate, nulls invalid.
struct TabelaHistorico {
    QStringList colunas;
    std::vector<std::vector<QVariant>> linhas;

    int size() const { return int(linhas.size()); }
    bool isEmpty() const { return linhas.empty(); }
    int coluna(const QString& nome) const { return int(colunas.indexOf(nome.toUpper())); }
    QVariant valor(int linha, const QString& nome) const;
    Decimal decimal(int linha, const QString& nome) const;
    QString texto(int linha, const QString& nome) const;
    int inteiro(int linha, const QString& nome) const;
};

// Runs one search on the transaction given.
TabelaHistorico PesquisaHistorico(platform::db::Transaction& tr, TipoPesquisaHistorico tipo, const FiltrosHistorico& f,
                                  const UsuarioHistorico& u);
// The product search as the screen runs it: the daily stock rows brought up
// to date first when asked (up to the period's end, or today), then the
// search on a transaction of its own.
TabelaHistorico PesquisaHistoricoAtualizada(TipoPesquisaHistorico tipo, const FiltrosHistorico& f, int codusuario,
                                            bool recalculaEstoque);

// A line of a summary: rows, quantity and quantity x unit price as returned.
struct LinhaResumoHistorico {
    qint64 operacoes = 0;
    Decimal quantidade, valor;
    void soma(Decimal qt, Decimal unitario);
};

// "Resumo das Operações Comerciais" of the product items: each row in the
// first bucket that fits (sales, purchases, other exits, other entries,
// no movement); the balance is entries + purchases - exits - sales.
struct ResumoProdutosHistorico {
    LinhaResumoHistorico vendas, compras, outrasSaidas, outrasEntradas, semMovimento;
    qint64 operacoes = 0;
    Decimal saldo;
};
ResumoProdutosHistorico ResumoProdutos(const TabelaHistorico& itens);

// The service lines by their operation type: provided, requested, others.
struct ResumoServicosHistorico {
    LinhaResumoHistorico prestados, requisitados, outros;
};
ResumoServicosHistorico ResumoServicos(const TabelaHistorico& servicos);

// The quantity-correction gate: false for a printed document whose
// operation type may not be changed.
bool PermiteAlterarQuantidade(platform::db::Transaction& tr, int idNfComercio);

// The billing address of a person: neighbourhood, city, state.
struct EnderecoFaturaHistorico {
    QString bairro, cidade, estado;
};
EnderecoFaturaHistorico LeEnderecoFatura(platform::db::Transaction& tr, int idPessoa);

// The display masks and the seller category's name of the parameters row.
struct ParametrosHistorico {
    QString mascaraValor, mascaraQuantidade, nomeRepresentante;
};
ParametrosHistorico LeParametrosHistorico();

// The lists of the filters: key and name.
QList<ItemLista> ListaPessoasHistorico();
QList<ItemLista> ListaVendedoresHistorico();
QList<ItemLista> ListaNaturezasHistorico();
QList<ItemLista> ListaClassesOperacaoHistorico();
QList<ItemLista> ListaTiposMovimentoHistorico();
QList<ItemLista> ListaFasesProcessoHistorico();
QList<ItemLista> ListaProdutosHistorico();
QList<ItemLista> ListaServicosHistorico();

}  // namespace stock
