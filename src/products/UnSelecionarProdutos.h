#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace platform::db {
class Transaction;
}  // namespace platform::db

namespace shell {
struct PesquisaSql;
}  // namespace shell

// The product selection list (TAB_PRODUTO_SELECIONADO: one list a user, so
// two users choosing products never change each other's) and the bulk
// changes of the listed products. Every
// action is one unit of work on the transaction given: it commits whole or,
// failing, leaves every product as it was and names the product at fault.

namespace products {

using platform::Decimal;

// The six prices, in the order of the price boxes.
enum class TipoPreco { Compra = 0, Custo, Minimo, Maximo, Atacado, Varejo };

// A percentage range of the pricing criteria.
struct FaixaPercentual {
    bool ativa = false;
    Decimal minimo = Decimal(0);
    Decimal maximo = Decimal::fromUnits(9999900);  // 999.99
};

// A range of dates of a criterion.
struct PeriodoCriterio {
    bool ativo = false;
    QDate inicio;
    QDate fim;
};

// The criteria of the filter. Keys of 0 (or below) and empty texts add
// nothing; every other criterion given adds its condition.
struct FiltroSelecaoProdutos {
    int fabricante = 0, tipoProduto = 0, grupoProduto = 0, atividade = 0, centroCusto = 0, fornecedor = 0;
    int tipoDemanda = 0, classeAbc = 0, acaoSugerida = 0;
    bool disponivelVenda = false, naoDisponivelVenda = false;
    bool disponivelCompra = false, naoDisponivelCompra = false;
    bool lojaVirtual = false, naoLojaVirtual = false;
    bool comEstoque = false;  // needs the stock position procedure
    bool controlaEstoque = false, unidadeNaoCadastrada = false, semSubstituto = false;
    PeriodoCriterio cadastrados;
    PeriodoCriterio precoAlterado;
    TipoPreco precoAlteradoTipo = TipoPreco::Compra;
    bool comPreco = false;
    TipoPreco comPrecoTipo = TipoPreco::Compra;
    Decimal precoInicial, precoFinal;
    bool prazoEntrega = false;
    int prazoEntregaDe = 0, prazoEntregaAte = 999;
    bool provisao = false;
    int provisaoDe = 0, provisaoAte = 999;
    QString partesNome;
    std::array<FaixaPercentual, 4> impostos;
    FaixaPercentual lucratividade;
    std::array<FaixaPercentual, 6> outrosCustos;
    PeriodoCriterio saiuEstoqueZerado;
    QString local;
    bool custoDesatualizado = false;
    int situacaoEspecificacao = 0, situacaoFoto = 0, situacaoAnexo = 0, situacaoApp = 0;
    int origem = -1;  // origins start at 0: below 0 is "all"
    bool origemNaoInformada = false, origemInformada = false;
    int grupoIcms = 0;
    bool grupoIcmsNaoInformado = false, grupoIcmsInformado = false;
    QString cstIpiEntrada, cstIpiSaida;
    bool cstIpiSemAliquota = false;
    QString cstPisEntrada, cstPisSaida;
    bool pisSaidaSemAliquota = false, pisEntradaSemAliquota = false;
    QString cstCofinsEntrada, cstCofinsSaida;
    bool cofinsSaidaSemAliquota = false, cofinsEntradaSemAliquota = false;
    QString ncm;
    bool semNcm = false;
    bool atividadeSemContribuicao = false, contribuicaoSemAtividade = false;
    bool pesoNaoInformado = false, medidasNaoInformadas = false;
    bool apenasSegmentos = false;
    std::array<bool, 8> segmentos{};  // "Outros 2" to "Outros 9"
};

// Whether the database has the stock position procedure the criterion
// "Apenas produtos com estoque." reads.
bool FiltroEstoqueDisponivel(platform::db::Transaction& tr);

// The conditions of the filter (each " and ..."), typed values bound. A
// single product (`idProduto` above 0) gives only its own condition.
// Refuses segments asked for without any segment ticked.
void CondicoesSelecao(shell::PesquisaSql& sql, const FiltroSelecaoProdutos& f, int idProduto = 0);

// "Criar Nova Lista": the list emptied and filled with the matches.
// "Incluir na Lista": the matches (or the one product) added.
// Each acts on the list of `usuario` only.
void CriaNovaLista(platform::db::Transaction& tr, int usuario, const FiltroSelecaoProdutos& f);
void IncluiNaLista(platform::db::Transaction& tr, int usuario, const FiltroSelecaoProdutos& f, int idProduto = 0);
// "Excluir da Lista": the products given leave the list.
void ExcluiDaLista(platform::db::Transaction& tr, int usuario, const std::vector<int>& ids);
// The condition "the product is in the user's list", for a statement that
// reads the listed products (`produto` its product id column, `usuario`
// the marker the user is bound to).
QString CondicaoSelecionado(const QString& produto, const QString& usuario);

struct TotaisSelecao {
    int total = 0;
    int selecionados = 0;
    int naoSelecionados() const { return total - selecionados; }
};
TotaisSelecao ContaProdutosSelecao(platform::db::Transaction& tr, int usuario);

// The orders of the list, in the order box's order.
enum class OrdemLista { CodigoInterno = 0, CodigoFabricante, Nome, FabricanteNome, TipoNome, GrupoNome, AplicacaoNome };
QStringList TextosOrdemLista();

// One listed product as the selection grid holds it.
struct ProdutoSelecionado {
    int idProduto = 0;
    QString codInterno, codFab, nome, local, nomeNf, nomeReduzido, fabricante, tipo, grupo, aplicacao, unidade;
    Decimal compra, custo, minimo, maximo, venda, atacado;
    int aliquotaIpi = 0;  // whole numbers, as the grid shows them
    int comissao = 0;
    QString ncm, stVenda;
    bool excluir = false;
};
std::vector<ProdutoSelecionado> CarregaListaSelecionados(platform::db::Transaction& tr, int usuario, OrdemLista ordem);

// The batches the bulk changes write: 1,401 ids in the first, 1,400 in each
// later one, the rest in the last; nothing for no id.
std::vector<QString> LotesIds(const std::vector<int>& ids);

// Runs `lote` for every batch of the ids in one unit of work. A database
// failure undoes everything, finds the first product that fails alone and
// refuses naming it.
void AplicaNosProdutos(platform::db::Transaction& tr, const std::vector<int>& ids,
                       const std::function<void(const QString& lista)>& lote);

// The assignments of one bulk change (" cp.COL = :a1, ...") with their
// values; `vazia` when nothing is to change.
struct Atribuicoes {
    QString texto;
    std::vector<std::pair<QString, QVariant>> valores;
    bool vazia() const { return texto.isEmpty(); }
    void nulo(const char* coluna);
    void valor(const char* coluna, const QVariant& v);
};
// The assignments written to every product of the ids, batch by batch, in one
// unit of work.
void AtualizaProdutosEmLotes(platform::db::Transaction& tr, const Atribuicoes& a, const std::vector<int>& ids);

// Page "3E. Tributação": a field set is a marked box.
inline constexpr int kSemChave = -1;  // a key of "<Nenhum>": written as NULL
struct AlteracaoTributacao {
    std::optional<int> origem, grupoIcms;
    std::optional<QString> cstIpiEntrada, cstIpiSaida, cstPisEntrada, cstPisSaida, cstCofinsEntrada, cstCofinsSaida;
    std::optional<QString> ncm, exTipi, gtin, cest;
    std::optional<Decimal> aliquotaIpi;
    std::optional<QString> codigoAtividade, naturezaPis, naturezaCofins;
    std::optional<Decimal> aliquotaContribuicao;
    std::optional<QString> enquadramentoIpi;
    // Rate, base reduction, ST rate, ST base reduction.
    std::optional<std::array<Decimal, 4>> pisEntrada, pisSaida, cofinsEntrada, cofinsSaida;
};
Atribuicoes AtribuicoesTributacao(const AlteracaoTributacao& a);

// Page "3A. Dados Gerais".
struct AlteracaoDadosGerais {
    bool alterarUnidadeTributacao = false;
    std::optional<int> unidadeTributacao;  // none: NULL
    std::optional<Decimal> fatorConversao;
    std::optional<QString> unidade;
    std::optional<int> grupoProduto;  // none: unchanged
};
Atribuicoes AtribuicoesDadosGerais(const AlteracaoDadosGerais& a);

inline const QString kMarqueCampos = QStringLiteral("Marque os campos que deseja alterar");
inline const QString kProcessamentoConcluido = QStringLiteral("Processamento concluído com sucesso.");

// Applies the assignments (refusing none with kMarqueCampos) to the ids.
void AplicaAtribuicoes(platform::db::Transaction& tr, const Atribuicoes& a, const std::vector<int>& ids);

// Page "3C. Estoque": one parameter per button.
enum class ParametroEstoque { TipoDemanda, PrevisaoDemanda, PrazoEntrega, PerdaEstoque, ProvisaoEstoque };
// Keys: none (nullopt) is NULL; days are whole numbers; the loss a percentage.
void AlteraParametroEstoque(platform::db::Transaction& tr, const std::vector<int>& ids, ParametroEstoque p,
                            std::optional<int> chaveOuDias, const Decimal& perda = Decimal());

// Page "3F. Precificação": taxes 1 to 4, margin, other costs 1 to 6.
using AlteracaoPrecificacao = std::array<std::optional<Decimal>, 11>;
Atribuicoes AtribuicoesPrecificacao(const AlteracaoPrecificacao& a);

// Page "3D. Opções": the fifteen options, in the list's order.
QStringList TextosOpcoesProduto(const QStringList& nomesSegmentos);
void AlteraOpcaoProdutos(platform::db::Transaction& tr, const std::vector<int>& ids, int item, bool marcado);

// Page "3B. Preço". `casas` are the value mask's decimals.
struct ContextoPreco {
    int usuario = 0;
    QDateTime agora;
    int casas = 2;
};
// Readjusts one price by `percentual` and what depends on it; nothing for 0.
void ReajustaPrecoSelecao(platform::db::Transaction& tr, const std::vector<int>& ids, TipoPreco tipo,
                          const Decimal& percentual, const ContextoPreco& c);
// The wholesale (0), retail (1) or minimum (2) markup, and its price from
// the cost, for products with a positive cost; nothing for a markup of 0.
enum class TipoMarkup { Atacado = 0, Varejo, Minimo };
void AlteraMarkupSelecao(platform::db::Transaction& tr, const std::vector<int>& ids, TipoMarkup tipo,
                         const Decimal& markup, const ContextoPreco& c);
// The promotional price cost x markup with its validity, for products with
// a positive cost; refuses a markup of 0 ("Informe o Mark-up").
void AlteraPromocaoSelecao(platform::db::Transaction& tr, const std::vector<int>& ids, const Decimal& markup,
                           const QDate& inicio, const QDate& fim, const ContextoPreco& c);

// The choice lists of the form (key, text), by text.
enum class ListaSelecao {
    Fabricantes, Tipos, Grupos, Atividades, CentrosCusto, Fornecedores, TiposDemanda, ClassesAbc, PrevisoesDemanda,
    AcoesSugeridas, SituacoesEspecificacao, SituacoesFoto, SituacoesAnexo, Origens, GruposIcms, UnidadesTributacao,
    SituacoesApp
};
std::vector<std::pair<int, QString>> OpcoesSelecao(platform::db::Transaction& tr, ListaSelecao lista);

// The eleven pricing captions: DS_IMPOSTO1 to 4, "Lucratividade",
// DS_OUTROS_CUSTOS1 to 6 of the parameters (a default when empty).
QStringList NomesPrecificacao(platform::db::Transaction& tr);

// Whether the user starts with "Apenas produtos disponíveis para venda.".
bool RestricaoProdutosUsuario(platform::db::Transaction& tr, int idUsuario);

// Whether the product's type allows its costing sheet (merchandise, in
// elaboration or finished).
bool VerificaTipoProdutoPrecificacao(platform::db::Transaction& tr, int idProduto);

}  // namespace products
