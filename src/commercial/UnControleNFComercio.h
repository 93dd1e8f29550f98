#pragma once

#include "commercial/UnAcessoDados.h"

#include "data/UnDmProdutos.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// The commercial operation form's own working without widgets: the
// document's situation and what it allows, the record toolbar's enabling,
// the header filter and its quick search, the tab change with the save of
// the line left, the fiscal messages, the situation change that saves the
// header, and the phase configuration of operation types. The form binds
// the widgets to it; every caption the old screens keyed their logic on is
// state here (AcaoCalcular, AcaoAbrir, AcaoImprimir).

namespace commercial {

// mov_nf_comercio.ID_ST_NF (names in FIX_ST_NF).
enum class SituacaoNF { Nenhuma = 0, Aberto = 1, Calculado = 2, Impresso = 3, Cancelado = 4, Arquivado = 5,
                        EmEdicao = 6, Excluido = 7 };

SituacaoNF situacaoDe(int idStNf);
// Only an open document or one reopened for correction has editable lines.
bool permiteEditarLinhas(SituacaoNF s);
bool situacaoPendente(SituacaoNF s);   // 1, 2, 6
bool situacaoFinalizada(SituacaoNF s); // 3, 4, 5

// Colour of the situation's name.
enum class CorSituacao { Padrao, Amarelo, Verde, Preto, Vermelho };
CorSituacao corSituacao(SituacaoNF s);

// --- situation buttons ----------------------------------------------------------

enum class AcaoCalcular { Calcular, Recalcular };
enum class AcaoAbrir { Abrir, Editar, Reeditar };
enum class AcaoImprimir { Imprimir, Arquivar, Reimprimir };

QString captionCalcular(AcaoCalcular a);
QString captionAbrir(AcaoAbrir a);
QString captionImprimir(AcaoImprimir a);

struct EstadoBotao {
    bool habilitado = false;
    QString hint;
};

// What the situation buttons read besides the situation.
struct EntradaBotoesSituacao {
    SituacaoNF situacao = SituacaoNF::Nenhuma;
    // The button carries the group's grant (the base form's tag 1).
    std::function<bool(const QString& botao)> permitido = [](const QString&) { return true; };
    bool direitoImprimir = true;       // EstadoBotao of btnImprimir on this screen
    bool imprimeNota = false;          // ST_IMPRIME_NOTA = "S"
    bool temModeloAuxiliar = false;    // ID_MODELO_DOC_AUX not zero
    bool alterarDocumento = true;      // ST_ALTERAR_DOCUMENTO is not "N"
    AcaoAbrir abrirAnterior = AcaoAbrir::Abrir;  // kept in situation 4
};

struct BotoesSituacao {
    AcaoCalcular calcular = AcaoCalcular::Calcular;
    AcaoAbrir abrir = AcaoAbrir::Abrir;
    AcaoImprimir imprimir = AcaoImprimir::Imprimir;
    EstadoBotao btnCalcular, btnAbrir, btnImprimir, btnCancelar, btnCopiar, btnEnderecos, btnContato;
};

// Component names of the buttons, as the grants name them.
namespace botao {
inline const QString Calcular = QStringLiteral("btnCalcular");
inline const QString Abrir = QStringLiteral("btnAbrir");
inline const QString Imprimir = QStringLiteral("btnImprimir");
inline const QString Cancelar = QStringLiteral("btnCancelar");
inline const QString Copiar = QStringLiteral("btnCopiarDocumento");
inline const QString Enderecos = QStringLiteral("btnAtualizaEnderecos");
inline const QString Contato = QStringLiteral("btnAtualizaContato");
}  // namespace botao

// StatusBotoes followed by the operation type's adaptation of "Abrir".
BotoesSituacao StatusBotoes(const EntradaBotoesSituacao& e);

// --- record toolbar ----------------------------------------------------------------

enum class EstadoCabecalho { Inativo, Navegando, Editando, Inserindo };

struct EntradaBarra {
    bool abrirDataSetN = false;  // AbrirDataSet = "N": the form was closed
    EstadoCabecalho estado = EstadoCabecalho::Navegando;
    bool incluir = true, alterar = true, excluir = true;  // standard rights
    bool modoConsulta = false;   // ModoConsulta = "S"
    bool visaoTabela = false;    // the main window's sFichaTabela = "T"
    bool temLinhas = false;
};

// Each button's enabling; empty: left as it was.
struct EstadoBarra {
    std::optional<bool> incluir, salvar, excluir, cancelar, navegacao, ordena;
    // An insert without the right is cancelled silently; an edit without it
    // is cancelled with "Usuário sem permissão para alterar !".
    bool cancelaInsercao = false;
    bool cancelaEdicao = false;
};

// AtualizaBarraRegistro. Enabling never goes past the group's rights:
// Excluir comes back with the rows only where the right and the state
// allow it.
EstadoBarra AtualizaBarraRegistro(const EntradaBarra& e);

// --- header filter -----------------------------------------------------------------

// A condition of the header filter: a column from a fixed list and its
// value, bound as a parameter.
enum class ColunaFiltro { IdNfComercio, NrNotaFiscal, SerieNf, DtEmissao, IdNatOperacao, IdStNf, IdTpMovEstoque,
                          IdDestinatario, IdVendedor };

struct CondicaoFiltro {
    ColunaFiltro coluna;
    QVariant valor;
};

struct FiltroCabecalho {
    std::vector<CondicaoFiltro> condicoes;
    bool vazio() const { return condicoes.empty(); }
    FiltroCabecalho& e(ColunaFiltro c, const QVariant& v)
    {
        condicoes.push_back({c, v});
        return *this;
    }
};

// The fields of the "BUSCA RÁPIDA" panel; zero or empty means "<Todas>".
struct BuscaRapida {
    QString numero;     // digits only
    QString serie;
    QDate emissao;
    int idNatOperacao = 0;
    int idStNf = 0;
    int idTpMovEstoque = 0;
};

// The panel's fields as a filter, a condition for each field filled
// (AdicionaCondicaoFiltro). A number that is not all digits is
// refused with "Informe apenas dígitos no Nº do Documento." (warning, abort).
FiltroCabecalho filtroBuscaRapida(const BuscaRapida& b);

// The statement and its parameters.
struct SqlFiltro {
    QString sql;
    QVariantMap parametros;
};

// The header's statement: the documents whose operation type is listed for
// the user (tmp_nat_operacao_usuario), the filter's conditions, only the
// seller's own documents when idVendedorRestrito > 0; newest emission
// first, then series, then number descending.
SqlFiltro SqlFiltroCabecalho(int codusuario, int idVendedorRestrito, const FiltroCabecalho& filtro);

// The header's fixed condition for the toolbar's "Todos" and "Pesquisar"
// (the main window's `mywhere`): only the seller's own documents when
// idVendedorRestrito > 0, else none.
QString CondicaoFixaCabecalho(int idVendedorRestrito);

// The person a user restricted to his own documents sells as
// (sis_usuario.ST_RESTRICAO_NF = 'S' with a person); 0 when unrestricted.
int VendedorRestricaoOperacao(int codusuario);

// A record request "column,value" (ProcuraRegistro) as a filter: the column
// must be one of the filter's list; "id_nf_comercio,0" and anything else
// give an empty filter.
std::optional<FiltroCabecalho> filtroProcuraRegistro(const QString& pedido);

// --- tabs ---------------------------------------------------------------------------

enum class Aba { Principal = 1, Itens, Servicos, Despesas, Parcelas, InfTecnicas, InfComerciais, InfAdicionais,
                 Controle };
QString nomePagina(Aba a);  // sPaginaAtual: "Principal", "Itens", ...

// What the change to a tab runs besides the common steps.
struct PassosAba {
    bool salvaLinhaDeixada = false;  // SalvaEdicaoAbaAnterior
    bool salvaCabecalho = false;     // the toolbar's Save when enabled
    bool barraVisivel = false;       // HabilitaBotoes
};
PassosAba passosAba(Aba nova);

// "Operações Comerciais - Série: 1 - Nº Doc: 10 - CLIENTE".
QString CaptionForm(const QString& serie, const QString& numero, const QString& pessoa);

// --- the form's side ----------------------------------------------------------------

// What the controller asks of the screen. Unset members do nothing.
class TelaOperacaoComercial {
public:
    virtual ~TelaOperacaoComercial() = default;
    // The record toolbar's Save: runs when enabled (true: it ran).
    virtual bool salvaBarra() { return false; }
    // The line of a detail tab is in edit or insert and its Salvar is
    // enabled; then its click.
    virtual bool linhaPendente(Aba) { return false; }
    virtual void salvaLinha(Aba) {}
    // The line of a detail tab in edit or insert is dropped.
    virtual void descartaLinha(Aba) {}
    virtual void mostraBarra(bool) {}          // HabilitaBotoes
    virtual void preparaAba(Aba) {}            // the tab's own reloads
    virtual void redesenha() {}                // a repaint, never the event loop
    virtual void aplicaBotoesSituacao(const BotoesSituacao&) {}
};

// The document form's model: the state the frame keeps and the steps that
// move it. It works on dmProdutos' header dataset.
// The "DOCUMENTO PENDENTE" dialog the screens register: true when the user
// acknowledged leaving the pending document.
using DialogoSaidaPendente = std::function<bool()>;
void setDialogoSaidaPendente(DialogoSaidaPendente dialogo);

class ControleNFComercio {
public:
    ControleNFComercio(TdmProdutos& dm, TelaOperacaoComercial& tela);

    int codusuario = 0;
    int idVendedorRestrito = 0;
    int iIdNfComercio = 0;
    int iIdPessoa = 0;
    int iIdNatOperacao = 0;
    int iIdEmpresa = 0;
    QString ProcuraRegistro;
    Aba paginaAtual = Aba::Principal;
    BotoesSituacao botoes;

    // Opens the header on the filter (the user's types and restriction
    // always apply). Returns the number of documents found.
    int ExecutaFiltroSQL(const FiltroCabecalho& filtro);
    // The filter last applied, for the toolbar's Todos.
    const FiltroCabecalho& filtroAtual() const { return filtro_; }
    // AplicaFiltroInicial: the opener's record request, or no row.
    void AplicaFiltroInicial(const QString& procuraRegistro);
    // The quick search: pending edits saved first, then the filter; the
    // situation buttons follow the first document found.
    int bttConsulta(const BuscaRapida& busca, const EntradaBotoesSituacao& base);

    // pcChange: the header and the line left saved as the tab asks.
    void pcChange(Aba nova);
    // Alt+1 ... Alt+9: the header in edit is saved and the page changes
    // with its lines and lists read; no other tab step runs.
    void selecionaAbaAtalho(Aba nova);
    // SalvaEdicoesPendentes: the tab's line, then the header.
    void SalvaEdicoesPendentes();

    // StatusNF: the situation of the current document, saved. Refusals
    // leave the row as it was and abort.
    void StatusNF(int iStatus);

    // The situation buttons for the current row.
    void atualizaBotoes(const EntradaBotoesSituacao& base);

    // ConfirmaSaidaDocumentoPendente: a pending document (1, 2, 6) asks
    // before the form closes (the dialog of setDialogoSaidaPendente, else a
    // question); false keeps the form open.
    bool ConfirmaSaidaDocumentoPendente(int idStNf);

    // Closing the form with the lines of its tabs or the header in edit or
    // insert: one question "Salvar alterações ?" (Yes/No/Cancel) when
    // `perguntar`, otherwise saved as Yes. Yes saves the lines, then the
    // header; No drops them; Cancel, or a save that leaves its row in edit,
    // answers false (the form stays open). A refused save throws, which
    // keeps the form open as well.
    bool ConfirmaEdicoesAoFechar(bool perguntar);

private:
    void atualizaIds();
    TdmProdutos& dm_;
    TelaOperacaoComercial& tela_;
    FiltroCabecalho filtro_;
};

// Whether the document's seller belongs to the sibling program's sellers
// (cad_pessoa.ST_VENDEDOR_TRALVENA): "S" or "N".
QString Fc_VendedorTralvena(int idVendedor);

// --- operation types -------------------------------------------------------------------

// The phase events, in save order, with their group and caption.
struct EventoFase {
    int id;
    const char* grupo;
    const char* caption;
};
const std::vector<EventoFase>& eventosFase();

// The configured phase of each event of the type.
QMap<int, int> LeFasesNatureza(int idNatOperacao);
// The phases a document can be in, by description (the screen reads them on
// the general transaction, as the phases of a type are read).
OpcoesLista FasesProcesso(platform::db::Transaction& tr);
// Replaces the type's configuration with the events that hold a phase:
// one unit of work (a failure keeps the old rows), keys from the generator.
void GravaFasesNatureza(int idNatOperacao, const QMap<int, int>& fases);

}  // namespace commercial
