#pragma once

#include "commercial/UnAcessoDados.h"
#include "platform/core/Decimal.h"
#include "platform/db/MemoryTable.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// "Pesquisar Operações Comerciais": the search statement built from the
// criteria of the five tabs, the result list `cdsOperacao` (an in-memory
// table the batch actions work on, by the field names below), its count and
// total, its re-sort in memory and its marks.
//
// Every criterion is one condition with its value bound as a parameter;
// only keys of the program's own lists and fixed texts are statement text.
// The operation types allowed to the user (tmp_nat_operacao_usuario) and
// his seller restriction apply to every search, the ID search included.

namespace commercial {

// A date range of the criteria; active when the initial date is set (an
// empty final date counts as the initial one).
struct PeriodoPesquisa {
    QDate inicial;
    QDate final;
    bool ativo() const { return inicial.isValid(); }
};

// "Tipos Especiais", in the selector's order.
enum class TipoEspecialPesquisa {
    Todos = 0, Bonificacao, Compra, DevolucaoCompra, DevolucaoVenda, Doacao, Importacao, PerdaDescarte, Remessa,
    Retorno, ServicoPrestado, ServicoRequisitado, Transporte, Venda, VendaAtacado
};
QStringList TitulosTiposEspeciais();

// "Situação do Documento", in the selector's order.
enum class SituacaoPesquisa {
    Todas = 0, Pendente, Finalizado, Valido, NFeNaoAutorizada, ComNFePendente, ComNFSePendente, DisponivelResumo,
    ImportadoXML, Aberto, Arquivado, Cancelado, EmEdicao, Excluido, Calculado, Impresso
};
QStringList TitulosSituacoes();

// "Ordenar por", in the selector's order.
enum class OrdemPesquisa {
    Agendamento = 0, ClasseOperacao, DataEmissaoMaior, DataEmissaoMenor, NumeroDocumento, Operacao, RemetDest, Serie,
    Situacao, TipoEntradaSaida, ValorMaior, ValorMenor, FaseProcesso, RefCliente, NossaRef
};
QStringList TitulosOrdenacao();

// "Liberado Comercial" and "Liberado Financeiro": "<Todos>", "Liberado",
// "Não Liberado".
enum class LiberacaoPesquisa { Todos = 0, Liberado, NaoLiberado };
QStringList TitulosLiberacao();

// "Status da Tarefa - Auvo": "<Todos>", "<Sem Tarefa>", then one entry per
// status ("5. Tarefa Finalizada").
QStringList TitulosStatusAuvo();

struct CriteriosPesquisaOperacao {
    // A. Dados Gerais (texts as typed; trimmed when used)
    QString serie, refCliente, noVolume, noDocumento, nossaRef, codigoAuvo, noSerieEquip, nrEvento;
    PeriodoPesquisa emissao, entradaSaida, cancelamento, docOrigem;
    QString id;  // "ID do Documento": alone with the user's limits when filled
    // B. Pessoas: a key, or nothing; -1 (a person search given up) matches no operation
    std::optional<int> nossaEmpresa, remetenteDestinatario, transportador, vendedor;
    // C. Tipo de Operação
    std::optional<int> natureza, classeOperacao, tipoMovimento;
    TipoEspecialPesquisa tipoEspecial = TipoEspecialPesquisa::Todos;
    // D. Situação
    SituacaoPesquisa situacao = SituacaoPesquisa::Todas;
    std::optional<int> faseProcesso;
    bool pendenteDepto = false;
    LiberacaoPesquisa liberadoComercial = LiberacaoPesquisa::Todos;
    int statusAuvo = 0;  // the entry of TitulosStatusAuvo
    // E. Outras
    QString chaveAcesso;
    bool nfeEmpresa = false, ignorarCanceladoMes = false;
    bool calcularComissao = false, pagarComissao = false, descontarComissao = false;
    std::optional<int> tipoComissao, formaPagto, localSeparacao;
    LiberacaoPesquisa liberadoFinanceiro = LiberacaoPesquisa::Todos;

    OrdemPesquisa ordem = OrdemPesquisa::DataEmissaoMaior;
};

// What the logged-in user limits every search to.
struct UsuarioPesquisa {
    int codusuario = 0;
    int vendedorRestrito = 0;  // above 0: only the documents where that person is the seller
    QList<int> modulos;        // the user's department codes ("Pendente no meu Depto")
};
UsuarioPesquisa LeUsuarioPesquisa(platform::db::Transaction& tr, int codusuario);

// The statement of the list with its parameters. Refuses an ID or document
// number that is not digits only ("O campo ... aceita apenas números.").
struct SqlPesquisaOperacao {
    QString lista;
    platform::db::Params params;
};
SqlPesquisaOperacao MontaSQL(const CriteriosPesquisaOperacao& c, const UsuarioPesquisa& u);

// The fields of `cdsOperacao`, with their grid captions and formats.
struct CampoOperacao {
    const char* nome;
    platform::db::FieldType tipo;
    const char* titulo;  // null: not shown
    const char* formato;  // "###,##0.00", "dd/mm/yyyy" ... or null
};
const std::vector<CampoOperacao>& CamposOperacao();
// Declares the fields on the table (emptying it).
void PreparaListaOperacoes(platform::db::MemoryTable& cdsOperacao);

struct TotaisPesquisa {
    qint64 qtde = 0;
    platform::Decimal valorTotal;
};

// Runs the search: an ID that finds nothing is told ("Não encontrado
// documento com este ID") and stops the action with the list as it was;
// otherwise the list is refilled in the statement's order (no index), left
// on its first row, and the count and total of its rows returned.
TotaisPesquisa PesquisaOperacoes(platform::db::Transaction& tr, const CriteriosPesquisaOperacao& c,
                                 const UsuarioPesquisa& u, platform::db::MemoryTable& cdsOperacao);

// "Ordenar por" after a search: the list re-sorted in memory, the current
// row kept.
void OrdenaResultado(platform::db::MemoryTable& cdsOperacao, OrdemPesquisa ordem);

// The marks: the current row toggled ("S" when anything else, else "N"),
// and every row set to one value, back on the first row.
void AlternaMarca(platform::db::MemoryTable& cdsOperacao);
void MarcaTodos(platform::db::MemoryTable& cdsOperacao, const QString& valor);

// The lists of the criteria, each by its display name.
enum class ListaPesquisa {
    Empresas, Pessoas, Transportadores, Vendedores, Naturezas, ClassesOperacao, TiposMovimento, FasesProcesso,
    FormasPagto, LocaisArmazenagem, TiposComissao
};
OpcoesLista LeListaPesquisa(platform::db::Transaction& tr, ListaPesquisa lista);

}  // namespace commercial
