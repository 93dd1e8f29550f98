#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "platform/workbook/SheetPlan.h"
#include "reports/UnSelecaoOperacoes.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The customer ABC curve, the customers who did not buy and the new
// customers. One processing unit fills the work tables TMP_ABC_PLANILHA,
// TMP_ABC_CLIENTE and TMP_ABC_PRODUTO (global temporary tables: each
// attachment sees its own rows), each run on one transaction; the writers
// lay each workbook out as a SheetPlan read from them.
namespace reports::abc {

// "Opções de Emissão": one general workbook, or one per seller, per
// delivery state or per sales region.
enum class OpcaoEmissao { Geral = 0, Representante, Estado, Regiao };

// The optional dimensions that split a customer's sums into product rows.
struct DimensoesABC {
    bool cidade = false, uf = false, tipoProduto = false, grupoProduto = false, centroCusto = false;
};

struct FiltroCurvaABC {
    std::optional<int> empresa, representante;
    QDate inicial, final;
    bool apenasSelecionados = false;
    QList<int> tiposProduto;  // the ticked product types
    OpcaoEmissao opcao = OpcaoEmissao::Geral;
    DimensoesABC dimensoes;
    platform::Decimal grupoA = 30, grupoB = 40, grupoC = 30;
    UsuarioOperacoes usuario;  // his seller restriction lists his own customers only
};

// --- pure rules -----------------------------------------------------------------------------------

// Whole 30-day months from the last purchase to the final date.
int MesesSemCompra(const QDate& ultimaCompra, const QDate& final);
// The purchase class by months: "1" up to 6, "2" up to 12, "3" up to 18, "+".
QString ClasseCompra(int meses);
// The ABC group of each value of a list ordered by value, largest first: the
// sum P of the values before one is compared with a, a+b and a+b+c percent
// of the total (limits on the four-place grid); P at a limit takes the
// earlier letter, beyond the three "D".
std::vector<QChar> GruposABC(const std::vector<platform::Decimal>& valores, platform::Decimal a, platform::Decimal b,
                             platform::Decimal c);
// The percentages typed for the groups, or the refusal's text.
struct PercentuaisABC {
    platform::Decimal a, b, c;
    QString erro;
};
PercentuaisABC LePercentuaisABC(const QString& a, const QString& b, const QString& c);
// The file name of a workbook: prefix + name with "/" and "\" as "-", the
// names already used in the run (compared without case) given the id.
QString NomeArquivoPlanilha(const QString& prefixo, const QString& nome, int id, QStringList& usados);
// The path of a workbook of one of the program folder's report folders
// ("Curva ABC", "Clientes sem compra", "Clientes Novos").
QString CaminhoPlanilha(const QString& programFolder, const QString& pasta, const QString& nomeArquivo);

// --- the customer ABC curve -----------------------------------------------------------------------

// The checks of the ticked dimensions, in order; the first refusal's text
// or empty.
QString VerificaDimensoesABC(platform::db::Transaction& tr, const FiltroCurvaABC& f);

// Empties the work tables and fills them from the period's sales. The
// result is the number of workbooks (0: no sale, nothing written).
// `passo` is told the gauge position (1 to 10).
int ProcessaCurvaABC(platform::db::Transaction& tr, const FiltroCurvaABC& f, const std::function<void(int)>& passo = {});

// A row of TMP_ABC_PLANILHA with the names its heading shows.
struct PlanilhaABC {
    int id = 0;
    QString arquivo, vendedor, estado, regiao;
};
std::vector<PlanilhaABC> LePlanilhasABC(platform::db::Transaction& tr);

// What a workbook of the curve shows: the ticked optional columns, the
// order, the masks of the parameters (the system's display formats).
struct ColunasABC {
    bool codigo = false, fone = false, cidade = false, uf = false, email = false, dataUltima = false, meses = false,
         valorUltima = false, cadastro = false, classe = false, qtde = false, precoMedio = false, centroCusto = false,
         tipoProduto = false, grupoProduto = false;
};
struct LayoutABC {
    ColunasABC colunas;
    bool porNome = false;  // "Nome do cliente"; else "Ranking de vendas"
    QString mascaraValor, mascaraQuantidade;
    QDate inicial, final;
    OpcaoEmissao opcao = OpcaoEmissao::Geral;
    QString restricao;  // row 4: the customers the user's rights leave out (RestricaoClientesUsuario)
};
// The first sheet of a workbook of the curve.
platform::workbook::SheetPlan MontaPlanilhaCurvaABC(platform::db::Transaction& tr, const PlanilhaABC& p, const LayoutABC& l);

// --- customers who did not buy, new customers -------------------------------------------------------

enum class ListaClientes { SemCompra, Novos };

struct FiltroClientes {
    QDate inicial, final;
    std::optional<int> representante, regiao;
    QString estado;  // empty: every state
    OpcaoEmissao opcao = OpcaoEmissao::Geral;
    UsuarioOperacoes usuario;
};

// Empties the work tables and lists the customers: the last purchase up to
// the final date before the initial date (SemCompra), or the first purchase
// within the period (Novos). The result is the number of workbooks; nullopt
// when no person meets the filters at all.
std::optional<int> ProcessaClientes(platform::db::Transaction& tr, ListaClientes lista, const FiltroClientes& f,
                                    const std::function<void(int)>& passo = {});

struct LayoutClientes {
    QDate inicial, final;
    OpcaoEmissao opcao = OpcaoEmissao::Geral;
    QStringList categorias;  // the 16 category headings of the people's flags
    QString restricao;       // row 4, as in the curve
};

// The purchases these lists and the curve count are the firm's, whatever
// operation types or seller the user may see; a seller restricted to his
// own operations gets only the customers registered to him, and the
// workbooks say so: "Apenas os clientes do vendedor <name>", empty when
// the user has no such restriction.
QString RestricaoClientesUsuario(platform::db::Transaction& tr, const UsuarioOperacoes& u);
platform::workbook::SheetPlan MontaPlanilhaClientes(platform::db::Transaction& tr, ListaClientes lista, const PlanilhaABC& p,
                                                    const LayoutClientes& l);

// The people of the register, all or only those marked selected.
int ContaPessoas(platform::db::Transaction& tr, bool selecionadas);

// The fill colours of the workbooks, given as the spreadsheet's BGR numbers.
int CorRGB(int bgr);

}  // namespace reports::abc
