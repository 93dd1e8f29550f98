#pragma once

#include "people/UnTabelasPessoa.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <set>

// The person marks (cad_pessoa.ST_SELECIONADO): one set for the whole
// installation, which the batch screens read ("st_selecionado = 'S'"). The
// selection screen builds its filters into FiltrosSelecao; the routines here
// count, mark and unmark, each mark committed by itself. ST_AUDITORIA is the
// scratch mark of the audit conditions, rewritten by every count.
//
// Every routine takes the transaction it works in; the screen hands it the
// general transaction, so its commits never take another screen's pending
// edit with them.

namespace people {

// Audit boxes of the fourth tab. The first ones set the scratch mark; the
// last five are plain conditions of the statement.
enum class Auditoria {
    MaisDeUmContatoFinanceiro,
    MaisDeUmContatoComercial,
    MaisDeUmFonePrincipal,
    MaisDeUmFaxPrincipal,
    MaisDeUmEmailPrincipal,
    MaisDeUmEnderecoFaturamento,
    MaisDeUmEnderecoEntrega,
    MaisDeUmEnderecoCobranca,
    SemContatoFinanceiro,
    SemContatoComercial,
    SemFonePrincipal,
    SemFaxPrincipal,
    SemEmailPrincipal,
    SemEnderecoFaturamento,
    SemEnderecoEntrega,
    SemEnderecoCobranca,
    SemTipoPessoa,
    SemRgIe,
    SemCategoria,
    SemTipoContribuinte,
    SemVendedor,
    CnpjCpfInvalido,
    InscricaoEstadualInvalida,
    // plain conditions
    SemCnpjCpf,
    CpfSemDataNascimento,
    SemRegimeTributario,
    SemRegiao1,
    SemRegiao2,
};

// The caption of an audit box, in the order of the enumeration.
QString TextoAuditoria(Auditoria a);
// Every audit box, in the order of the tab.
const QList<Auditoria>& TodasAuditorias();

// Category and segment boxes of the first tab, in the order of the terms.
enum class Categoria { Cliente, Fabricante, Fornecedor, Funcionario, NossaEmpresa, Transportadora, Vendedor, Outros,
                       Outros2, Outros3, Outros4, Outros5, Outros6, Outros7, Outros8, Outros9 };

struct FiltrosSelecao {
    // "Apenas as Pessoas das Categorias ou Segmentos abaixo" and its boxes.
    bool apenasCategorias = false;
    std::set<Categoria> categorias;
    enum Tipo { Fisica, Juridica, TodosTipos } tipo = TodosTipos;
    enum Situacao { Ativos, Inativos, TodasSituacoes } situacao = TodasSituacoes;
    bool apenasComCnpjCpf = false;
    int idCidadeFaturamento = 0;  // 0: <Todas>
    QString ufFaturamento;        // empty: <Todos>
    int idCidadeEntrega = 0;
    QString ufEntrega;
    int idStPessoa = 0;
    // The periods as typed ("dd/mm/yyyy"); checked only when ticked.
    bool cadastradas = false;
    QString cadastroDe, cadastroAte;
    bool alteradas = false;
    QString alteracaoDe, alteracaoAte;
    // commercial
    int idRegiao = 0, idAtividade = 0, idVendedor = 0, idPotencial = 0, idNatOperacao = 0, idTabelaPreco = 0;
    enum Aplicacao { Revenda, ConsumoFinal, Industrializacao, TodasAplicacoes } aplicacao = TodasAplicacoes;
    enum Contribuinte { ContribuinteSim, ContribuinteNao, ContribuinteNaoInformado, TodosContribuintes } contribuinte =
        TodosContribuintes;
    enum Auvo { AuvoTodas, AuvoCadastrado, AuvoNaoCadastrado, AuvoPendente, AuvoErro } auvo = AuvoTodas;
    QString situacaoApp;  // empty: any
    // financial
    int idTpPagto = 0, idPlanoPagto = 0, idConta = 0, idStCredito = 0, idGrupoEmpresa = 0;
    std::set<Auditoria> auditorias;
};

// The statement of the persons the filters would mark, with its values.
struct SelecaoSql {
    QString sql;
    platform::db::Params params;
};

// The state-registration check: registration and state in, 0 for valid.
using ValidadorIE = std::function<int(const QString& inscricao, const QString& uf)>;

// Builds the select text and sets the audit marks of the ticked audit
// boxes (RecalculaQtdes and MarcaPessoas clear them first). Refuses
// (message, then the silent abort) categories ticked without a box and a
// period that is not two dates, before any mark is set. Without a validator
// the system's ConsisteInscricaoEstadual is used.
SelecaoSql MontaSQLSelecao(platform::db::Transaction& tr, const FiltrosSelecao& f, const ValidadorIE& validador = {});

// The document scan of the two document audits: the CPF/CNPJ of every
// person, the state registration of the legal ones (never "ISENTO" nor one
// without a state); marks the failing ones, commits.
void VarreduraDocumentos(platform::db::Transaction& tr, bool cnpjCpf, bool inscricao, const ValidadorIE& validador);

// ConsisteInscricaoEstadual on the registration without "." and "-".
int InscricaoEstadualInvalida(const QString& uf, const QString& inscricao);
QString RemovePontuacaoIE(const QString& texto);

// The counters below the tabs; nothing while the dataset is closed.
struct QtdesSelecao {
    std::optional<int> aMarcar;      // rows of the selection (a person twice when two addresses match)
    std::optional<int> jaMarcadas;
    int naoMarcadas = 0;
    int finalSelecionadas() const { return aMarcar.value_or(0) + jaMarcadas.value_or(0); }
    int total() const { return naoMarcadas + jaMarcadas.value_or(0); }
};
// "###,##0" of a counter; a closed dataset shows "000.000".
QString FormataQtde(std::optional<int> qtde);

// Resets the audit marks, builds the selection and counts it with the
// marked and unmarked persons ("Recalcular Qtdes").
QtdesSelecao RecalculaQtdes(platform::db::Transaction& tr, const FiltrosSelecao& f, const ValidadorIE& validador = {});
// The marked and unmarked counts alone (the selection closed).
QtdesSelecao ContaMarcadas(platform::db::Transaction& tr);

// "Marcar Pessoas": counts again and marks every row of the selection, each
// committed by itself. An error stops the run with "Erro ao marcar as
// Pessoas!" and its text; the persons written stay marked. The number of
// rows written.
int MarcaPessoas(platform::db::Transaction& tr, const FiltrosSelecao& f, const ValidadorIE& validador = {});
// "Desmarcar Todas": resets the audit marks and unmarks every marked
// person, each committed; "Erro ao desmarcar as Pessoas!" on an error.
int DesmarcaTodas(platform::db::Transaction& tr);

// A row of the list "5.Pessoas Selecionadas".
struct PessoaSelecionada {
    int idPessoa = 0;
    QString cdPessoa;
    QString nmPessoa;
    QString nmPesquisa;
    QString selecionado = QStringLiteral("S");
};
enum class OrdemLista { Codigo = 0, NomeCompleto = 1, NomeReduzido = 2 };
QList<PessoaSelecionada> CarregaPessoasSelecionadas(platform::db::Transaction& tr, OrdemLista ordem);

// Writes the mark of one person and commits.
void GravaSelecionado(platform::db::Transaction& tr, int idPessoa, const QString& flag);
// The key of the person with the code (and the mark, when given); 0 when none.
int BuscaPessoaPorCodigo(platform::db::Transaction& tr, const QString& codigo, const QString& flag = QString());

// "Atualizar a Lista": unmarks the unticked rows of the list; nothing for
// an empty list. The number of persons unmarked.
int AtualizaLista(platform::db::Transaction& tr, const QList<PessoaSelecionada>& lista);

// "Incluir Pessoa na Lista": marks the person with the trimmed code. Refuses
// an empty code, a code not found and a person marked already.
void IncluiPessoaNaLista(platform::db::Transaction& tr, const QString& codigo);

// Lists of the choices of the screen (key, shown text).
struct ListasSelecao {
    ItensLista regioes, atividades, vendedores, potenciais, situacoesCredito, cidades, estados, gruposEmpresa,
        naturezas, situacoesPessoa, formasPagto, planosPagto, contas, tabelasPreco, situacoesApp;
};
ListasSelecao CarregaListasSelecao(platform::db::Transaction& tr);
// The configured name of the person situation (tab_parametro.nm_st_pessoa).
QString NomeSituacaoPessoa(platform::db::Transaction& tr);
// The state of a city; empty when none.
QString EstadoDaCidade(platform::db::Transaction& tr, int idCidade);

}  // namespace people
