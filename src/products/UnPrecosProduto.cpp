/*
 * Keeps a product's prices and markups consistent while it is edited, reports how each price last
 * changed and maintains its prices by minimum quantity. InstalaRegrasPrecosProduto hooks
 * aoMudarCampo to IBQ_Produto; from then on a changed price or markup reaches CalculaMarkupPreco,
 * which walks the pairs of kPares. The quantity rows have no such hook here: a caller takes retail
 * and base from PrecosReferenciaProduto, passes them to the RecalculaPor function of the value
 * just typed, and saves with SalvaPrecoQuantidade. Reads and writes on the database go through the
 * transaction of the shared main connection.
 */
#include "products/UnPrecosProduto.h"
#include "shared/UnDatas.h"

#include "platform/db/Campos.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"

#include <QDateTime>
#include <memory>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::DataSource;

namespace products {

namespace {

// Decimal is not a type QVariant knows by itself, so it is wrapped with fromValue; the field keeps
// the exact decimal instead of a double.
void poeValor(DataSet& ds, const char* campo, Decimal v) { ds.setFieldValue(QString::fromLatin1(campo), QVariant::fromValue(v)); }

// Ties a markup column to the price column it multiplies out to over VL_PRECO_BASE. aoMudarCampo
// also uses the names to decide which derivation a field starts, so a pair added here takes part
// in both.
struct Par {
    const char* markup;
    const char* preco;
    bool exigeMarkup;  // kind 2 only when the markup is already above 0
};
// In the order the derivations run.
const Par kPares[3] = {{"VL_MARKUP_ATACADO", "VL_ATACADO", false},
                       {"VL_MARKUP_VAREJO", "VL_VENDA", false},
                       {"VL_MARKUP_MINIMO", "VL_MINIMO", true}};

// The columns that describe one price's last change: the value, the one before it, the moment and
// the user's id.
struct Historico {
    const char* preco;
    const char* anterior;
    const char* data;
    const char* usuario;
};
// In the order of the change panels.
const Historico kHistorico[7] = {
    {"VL_COMPRA", "VL_COMPRA_ANT", "DH_PRECO_COMPRA", "ID_USUARIO_PC_COMPRA"},
    {"VL_CUSTO", "VL_CUSTO_ANT", "DH_PRECO_CUSTO", "ID_USUARIO_PC_CUSTO"},
    {"VL_MINIMO", "VL_MINIMO_ANT", "DH_PRECO_MINIMO", "ID_USUARIO_PC_MINIMO"},
    {"VL_MAXIMO", "VL_MAXIMO_ANT", "DH_PRECO_MAXIMO", "ID_USUARIO_PC_MAXIMO"},
    {"VL_ATACADO", "VL_ATACADO_ANT", "DH_PRECO_ATACADO", "ID_USUARIO_PC_ATACADO"},
    {"VL_VENDA", "VL_VENDA_ANT", "DH_PRECO_VAREJO", "ID_USUARIO_PC_VAREJO"},
    {"VL_PRECO_BASE", "VL_PRECO_BASE_ANT", "DH_PRECO_BASE", "ID_USUARIO_PC_BASE"}};

// The field rules of IBQ_Produto: a data source of their own on the dataset,
// so they follow every value handed over, whichever screen holds it.
std::unique_ptr<DataSource>& fonteRegras()
{
    // Created on first use and kept until the program ends, because the rules work only while
    // their data source exists. There is one slot, so installing again replaces the earlier source
    // instead of adding a second.
    static std::unique_ptr<DataSource> fonte;
    return fonte;
}

// Runs on a change in IBQ_Produto and picks the derivation from the field's name. Outside the Edit
// state it does nothing, so loading, browsing and inserting leave the stored values alone. A
// negative column stands for no single field and would index outside columns().
void aoMudarCampo(DataSource& fonte, int coluna)
{
    // The derivations' own writes do not derive again.
    static bool derivando = false;
    DataSet* ds = fonte.dataSet();
    if (derivando || coluna < 0 || !ds || ds->state() != DataSetState::Edit)
        return;
    const QString campo = ds->columns()[size_t(coluna)].name.toUpper();
    // The base price starts both kinds. With the base changed to 12, a markup of 1.5 gives a price
    // of 18; a pair with price 15 and markup 0 is skipped by kind 1 and gets markup 1.25 from kind
    // 2.
    bool tipo1 = campo == QLatin1String("VL_PRECO_BASE");
    bool tipo2 = tipo1;
    for (const Par& p : kPares) {
        tipo1 = tipo1 || campo == QLatin1String(p.markup);
        tipo2 = tipo2 || campo == QLatin1String(p.preco);
    }
    if (!tipo1 && !tipo2)
        return;
    derivando = true;
    // Clears the flag on leaving the function, also by an exception from a field write; otherwise
    // the derivations would stay switched off for the rest of the run.
    struct Fim {
        ~Fim() { derivando = false; }
    } fim;
    // Kind 1 must come first: after a base change the markups hold and the prices follow. In the
    // reverse order the old prices would overwrite the markups.
    if (tipo1)
        CalculaMarkupPreco(*ds, 1);
    if (tipo2)
        CalculaMarkupPreco(*ds, 2);
}


// Price divided by base, rounded to six decimals as the system rounds binary
// values: the markup column is a double precision ratio.
double markupDe(Decimal preco, Decimal base) { return Arredonda(preco.toDouble() / base.toDouble(), 6); }  // a ratio, not an amount

}  // namespace

// Each pair is read before it is written and no pair touches another's columns. A base of 0 or
// less ends the call early, which also keeps the division of kind 2 from a zero divisor. A kind
// other than 1 or 2 changes nothing.
void CalculaMarkupPreco(DataSet& produto, int tipo)
{
    if (produto.state() != DataSetState::Edit)
        return;
    const Decimal base = valor(produto, "VL_PRECO_BASE");
    if (base <= Decimal())
        return;
    for (const Par& p : kPares) {
        const Decimal markup = valor(produto, p.markup).rounded(4);
        const Decimal preco = valor(produto, p.preco);
        if (tipo == 1) {
            if (markup > Decimal())
                poeValor(produto, p.preco, (base * markup).rounded(4));
        } else if (tipo == 2) {
            // For the minimum price, a markup of 0 means it is not tied to the base, and typing a
            // price does not create the tie. Wholesale and retail have no such condition: base 10
            // and price 13 set 1.3.
            const bool temMarkup = !p.exigeMarkup || markup > Decimal();
            if (temMarkup && preco > Decimal())
                poeValor(produto, p.markup, (preco / base).rounded(4));
        }
    }
}

void InstalaRegrasPrecosProduto(TdmProdutos& dm)
{
    // autoEdit is off so that this source does not put the product in edit by itself. The handler
    // is assigned before the dataset, so it is in place from the moment of attachment.
    auto fonte = std::make_unique<DataSource>();
    fonte->autoEdit = false;
    fonte->OnDataChange = aoMudarCampo;
    fonte->setDataSet(&dm.IBQ_Produto);
    fonteRegras() = std::move(fonte);
    // The key is drawn when the row is posted, so a row still being inserted has none yet.
    dm.IBQ_ProdutoPrecoQtd.setGenerator({QStringLiteral("GEN_CAD_PRODUTO_PRECO_QTD_ID"), QStringLiteral("ID_PRODUTO_PRECO_QTD"), 1,
                                         DataSet::GeneratorApply::OnPost});
}

Decimal CalculaPercentualReajuste(Decimal anterior, Decimal atual)
{
    // A first price, with nothing before it, therefore shows 0 and not an infinite rise.
    // Multiplying by 100 before dividing keeps two more places of the quotient: from 30 to 40
    // gives 33.3333.
    if (anterior <= Decimal())
        return Decimal();
    return (atual - anterior) * Decimal(100) / anterior;
}

// Runs one user lookup for each price that has a user id, so up to seven queries a call. A user no
// longer found leaves the name empty.
std::vector<AlteracaoPreco> AlteracoesPrecos(const DataSet& produto)
{
    std::vector<AlteracaoPreco> lista;
    auto& tr = shared::mainConnection().IBTransaction;
    for (const Historico& h : kHistorico) {
        AlteracaoPreco a;
        a.coluna = QString::fromLatin1(h.preco);
        a.percentual = CalculaPercentualReajuste(valor(produto, h.anterior), valor(produto, h.preco));
        const auto& data = produto.fieldByName(QString::fromLatin1(h.data));
        // A date not after the zero date of the old records counts as none.
        if (!data.isNull() && data.asDateTime() > QDateTime(QDate(1899, 12, 30), QTime(0, 0)))
            a.dataHora = data.asDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
        const auto& usuario = produto.fieldByName(QString::fromLatin1(h.usuario));
        if (!usuario.isNull())
            a.usuario = platform::db::scalarOr<QString>(tr, QStringLiteral("select nm_usuario from sis_usuario where id_usuario = :idUsuario"),
                                                        {{"idUsuario", usuario.asInteger()}}, QString());
        lista.push_back(a);
    }
    return lista;
}

bool ManterPrecoCustoAtual(DataSet& produto)
{
    if (!produto.active() || produto.isEmpty() || produto.fieldByName(QStringLiteral("ID_PRODUTO")).isNull())
        return false;
    // A product already in edit or insert keeps its state and its pending values. The columns
    // written below are not in kPares, so they start no derivation.
    if (produto.state() == DataSetState::Browse)
        produto.edit();
    produto.setFieldValue(QStringLiteral("ID_USUARIO_PC_CUSTO"), shared::logUser());
    produto.setFieldValue(QStringLiteral("DH_PRECO_CUSTO"), shared::agoraEmpresa());
    poeValor(produto, "VL_CUSTO_ANT", valor(produto, "VL_CUSTO"));
    return true;
}

Decimal DescontoPrecoQuantidade(Decimal varejo, Decimal preco, const QString& mascaraValor)
{
    if (varejo.isZero())
        return Decimal();
    // Exactly (retail - price) x 100 / retail, rounded once to the decimals
    // the mask shows, never through a text.
    const int casas = CasasDecimaisMascara(mascaraValor);
    // The scale of units() cancels out in the division, and 128 bits leave room for the factors.
    // Retail 3 and price 1 with two places: 2 x 100 x 100 / 3 = 6666.67, rounded to 6667, read
    // back as 66.67.
    __int128 numerador = __int128(varejo.units() - preco.units()) * 100;
    for (int i = 0; i < casas; ++i)
        numerador *= 10;
    const __int128 denominador = varejo.units();
    const bool negativo = (numerador < 0) != (denominador < 0);
    const __int128 n = numerador < 0 ? -numerador : numerador;
    const __int128 d = denominador < 0 ? -denominador : denominador;
    __int128 q = n / d;
    // Rounding works on magnitudes and the sign returns afterwards, so halves move away from zero
    // on both sides. A price above retail gives a negative discount: retail 8, price 9 and no
    // places make -12.5, stored as -13.
    if ((n % d) * 2 >= d)
        ++q;
    return Decimal::fromScaled(std::int64_t(negativo ? -q : q), -casas);
}

// With retail 20, base 12 and a unit price of 18, the discount becomes 10 and the markup 1.5.
void RecalculaPorPreco(DataSet& linha, Decimal varejo, Decimal base, const QString& mascaraValor)
{
    const Decimal preco = valor(linha, "PC_VENDA");
    poeValor(linha, "PO_DESCONTO", DescontoPrecoQuantidade(varejo, preco, mascaraValor));
    linha.setFieldValue(QStringLiteral("VL_MARKUP"), base.isZero() ? 0.0 : markupDe(preco, base));
}

// The typed discount is not rewritten, so it stays as entered. Retail 20 less 12.5 per cent gives
// 17.5, and over base 12 a markup of 1.458333...
void RecalculaPorDesconto(DataSet& linha, Decimal varejo, Decimal base)
{
    const Decimal preco = (varejo * (Decimal(100) - valor(linha, "PO_DESCONTO")) / Decimal(100)).rounded(4);
    poeValor(linha, "PC_VENDA", preco);
    linha.setFieldValue(QStringLiteral("VL_MARKUP"), base.isZero() ? 0.0 : preco.toDouble() / base.toDouble());  // a ratio, stored as double precision
}

// Markup 1.458333 over base 12 is 17.499996, which rounds to 17.5; against retail 20 the discount
// is 12.5. The markup itself is left as typed.
void RecalculaPorMarkup(DataSet& linha, Decimal varejo, Decimal base, const QString& mascaraValor)
{
    // The markup is a ratio kept as double precision with more places than a
    // Decimal holds; the price is rounded to four places from its product.
    const double markup = linha.fieldByName(QStringLiteral("VL_MARKUP")).asDouble();  // a ratio, stored as double precision
    const Decimal preco = Decimal::fromDouble(markup * base.toDouble());  // rounded once, to four places, from the ratio's product
    poeValor(linha, "PC_VENDA", preco);
    poeValor(linha, "PO_DESCONTO", DescontoPrecoQuantidade(varejo, preco, mascaraValor));
}

// The open row comes first so that prices typed but not yet saved already count. A product found
// in neither place yields zeros, for which the discount and markup calculations answer 0.
PrecosReferencia PrecosReferenciaProduto(int idProduto)
{
    if (dmProdutos) {
        const DataSet& p = dmProdutos->IBQ_Produto;
        if (p.active() && !p.isEmpty() && p.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger() == idProduto)
            return {valor(p, "VL_VENDA"), valor(p, "VL_PRECO_BASE")};
    }
    const platform::db::Rows r = platform::db::firstRow(shared::mainConnection().IBTransaction,
                                                        QStringLiteral("select vl_venda, vl_preco_base from cad_produto where id_produto = :id"),
                                                        {{"id", idProduto}});
    if (r.eof())
        return {};
    return {r[0].asDecimal(), r[1].asDecimal()};
}

QString SqlPrecosQuantidadeProduto()
{
    return QStringLiteral("select * from cad_produto_preco_qtd where id_produto = :ParPro order by qt_minima");
}

// The post comes before the pending check because the row being typed must be among the pending
// changes first. With none pending there is no commit, and an exception from the apply skips it.
void SalvaPrecoQuantidade(TdmProdutos& dm)
{
    auto& ds = dm.IBQ_ProdutoPrecoQtd;
    if (ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert)
        ds.post();
    if (!ds.updatesPending())
        return;
    auto& tr = shared::mainConnection().IBTransaction;
    // The apply is all or nothing; a failure keeps the change for another save.
    ds.applyUpdates();
    tr.commitWork();
}

// Deletes straight in the table, not through IBQ_ProdutoPrecoQtd, so a list already open is not
// refreshed here. An id that does not exist deletes nothing and raises no refusal.
void ExcluiPrecoQuantidade(int idPrecoQuantidade)
{
    auto& tr = shared::mainConnection().IBTransaction;
    platform::db::exec(tr, QStringLiteral("delete from cad_produto_preco_qtd where id_produto_preco_qtd = :id"), {{"id", idPrecoQuantidade}});
    tr.commitWork();
}

// Empty means null: a row with 0 in one of the four columns is kept.
int RemovePrecosQuantidadeVazios(int idProduto)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const int apagados = platform::db::exec(tr, QStringLiteral("delete from cad_produto_preco_qtd where id_produto = :id and qt_minima is null "
                                                               "and pc_venda is null and po_desconto is null and vl_markup is null"),
                                            {{"id", idProduto}});
    tr.commitWork();
    return apagados;
}

}  // namespace products
