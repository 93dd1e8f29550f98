#include "products/UnPrecoTabelaProduto.h"
#include "shared/UnDatas.h"
#include "platform/db/Campos.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Keys.h"
#include "products/UnRegrasTabelaPreco.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnValoresProduto.h"

#include <QVariant>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;

namespace products {

namespace {

const QString kInteiro = QStringLiteral("###,##0");

QString inteiro(qint64 n) { return platform::formatFloat(Decimal::fromInt64(n), kInteiro); }

const QString kOrdem = QStringLiteral(" order by tpt.ID_TABELA_PRECO, tpt.ID_PRODUTO");

}  // namespace

// --- validity --------------------------------------------------------------------------------------------

TextoValidade TextoValidadePreco(const QDate& validade, const QDate& hoje)
{
    if (!validade.isValid())
        return {};
    if (validade == hoje)
        return {QStringLiteral("(Hoje)"), false};
    if (hoje < validade)
        return {QStringLiteral("(Próximos ") + inteiro(hoje.daysTo(validade)) + QStringLiteral(" dias)"), false};
    return {QStringLiteral("(Venceu a ") + inteiro(validade.daysTo(hoje)) + QStringLiteral(" dias)"), true};
}

QString TextoLoteValidade(int linhas)
{
    return QStringLiteral("Atualizar a validade deste lote de ") + inteiro(linhas) + QStringLiteral(" preços");
}

RenovacaoValidade RenovacaoPorPrazo(int prazo)
{
    if (prazo < 1)
        return {false, QString()};
    return {true, QStringLiteral("Validar este preço por mais ") + inteiro(prazo) + QStringLiteral(" dias")};
}

QString LegendaSugestaoSemReajuste(int prazo, int prazoMaximo)
{
    return QStringLiteral("(Sugestão = ") + inteiro(prazo) + QStringLiteral(" dias, Máximo = ") + inteiro(prazoMaximo) +
           QStringLiteral(" dias)");
}

int DiasEntre(const QDateTime& a, const QDateTime& b)
{
    constexpr qint64 msDia = 24LL * 60 * 60 * 1000;
    return int(qAbs(a.msecsTo(b)) / msDia);
}

// --- readjustment figures ----------------------------------------------------------------------------------

DadosPrecoTabela LeDadosPrecoTabela(const DataSet& ds)
{
    DadosPrecoTabela d;
    if (!ds.active() || (ds.isEmpty() && !editando(ds)))
        return d;
    const int produto = ds.fieldValue(QStringLiteral("ID_PRODUTO")).toInt();
    d.temProduto = produto > 0;
    d.preco = valor(ds, "VL_PRECO");
    d.ultimoPreco = valor(ds, "VL_ULTIMO_PRECO");
    d.precoBase = valor(ds, "VL_PRECO_BASE");
    d.precoBaseAtual = d.temProduto ? RetornaPrecoProdutoPorTipo(produto, 7) : Decimal();
    d.validade = ds.fieldValue(QStringLiteral("DT_VALIDADE_PRECO")).toDate();
    d.ultimoReajuste = ds.fieldValue(QStringLiteral("DT_ULTIMO_REAJUSTE")).toDateTime();
    return d;
}

InformacoesReajuste CalculaInformacoesReajuste(const DadosPrecoTabela& d, const QDateTime& agora)
{
    InformacoesReajuste r;
    // 1. The product's base price now.
    r.precoBaseAtual = d.temProduto ? d.precoBaseAtual : Decimal();

    // 2. The situation: whole days from now to the first moment of the
    // validity day; a price valid until today still counts today.
    if (d.validade.isValid()) {
        const int dias = DiasEntre(agora, QDateTime(d.validade, QTime(0, 0)));
        if (agora.date() > d.validade)
            r.situacao = QStringLiteral("Situação do Preço: Expirou a ") + inteiro(qAbs(dias - 1)) + QStringLiteral(" dias");
        else
            r.situacao = QStringLiteral("Situação do Preço: Válido por mais ") + inteiro(dias + 1) + QStringLiteral(" dias");
    }

    // 3. The last readjustment as a percentage of the price before it.
    if (!d.preco.isZero() && !d.ultimoPreco.isZero())
        r.percentualUltimoReajuste = shared::proportionHalfEven(d.preco - d.ultimoPreco, Decimal(100), d.ultimoPreco);

    // 4. Days since then.
    r.diasSemReajuste = d.ultimoReajuste.isValid() ? DiasEntre(agora, d.ultimoReajuste) : 0;

    // 5. The gross margin over the base price the price was set from.
    if (d.preco > Decimal()) {
        r.margemBruta = shared::proportionHalfEven(d.preco - d.precoBase, Decimal(100), d.preco);
        r.mostraMargem = d.precoBase > Decimal();
    }

    // 6. How far the base price moved since, as a share of today's.
    if (r.precoBaseAtual > Decimal()) {
        r.variacaoPrecoBase = shared::proportionHalfEven(r.precoBaseAtual - d.precoBase, Decimal(100), r.precoBaseAtual);
        r.mostraVariacao = r.variacaoPrecoBase > Decimal();
    }

    // 7. The price moved by the same share: price x (1 + variation / 100),
    // computed exactly and rounded once to four places.
    if (r.precoBaseAtual > Decimal() && d.precoBase > Decimal()) {
        const Decimal fator = r.precoBaseAtual + r.precoBaseAtual - d.precoBase;
        r.precoSugerido = shared::proportionHalfEven(d.preco, fator, r.precoBaseAtual);
        r.mostraSugerido = true;
    }

    // 8.
    r.podeAplicar = r.precoSugerido > Decimal();
    return r;
}

// --- lists ----------------------------------------------------------------------------------------------

QString SqlFiltraPrecos(FiltroPrecos filtro, int id)
{
    QString sql = QStringLiteral(" select tpt.* from TAB_PRECO_TABELA tpt");
    sql += filtro == FiltroPrecos::PorProduto ? QStringLiteral(" where tpt.ID_PRODUTO = ")
                                              : QStringLiteral(" where tpt.ID_TABELA_PRECO = ");
    return sql + QString::number(id) + kOrdem;
}

QString SqlPesquisaPrecos(const CriteriosPesquisaPrecos& c)
{
    QString sql = QStringLiteral(" select tpt.* from TAB_PRECO_TABELA tpt where 0=0");
    if (c.foraValidadeAte && c.foraValidadeAte->isValid())
        sql += QStringLiteral(" and tpt.dt_validade_preco < '") + c.foraValidadeAte->toString(QStringLiteral("dd.MM.yyyy")) +
               QLatin1Char('\'');
    if (c.diasSemReajuste)
        sql += QStringLiteral(" and (") + shared::agoraSql() + QStringLiteral(" - tpt.dt_ultimo_reajuste) > ") + QString::number(*c.diasSemReajuste);
    if (c.variacaoPrecoBase) {
        // The screen's variation, (current base - row base) / current base
        // x 100, above the percentage; multiplied out so that no division
        // by a zero base happens and the scale stays exact.
        sql += QStringLiteral(" and exists (select 1 from cad_produto cp where cp.id_produto = tpt.id_produto"
                              " and cp.VL_PRECO_BASE > 0"
                              " and (cp.VL_PRECO_BASE - coalesce(tpt.VL_PRECO_BASE, 0)) * 100 > cp.VL_PRECO_BASE * ") +
               c.variacaoPrecoBase->rounded(3).toSql() + QLatin1Char(')');
    }
    if (c.diasAtualizacaoPrecoBase)
        sql += QStringLiteral(" and (select cp.DH_PRECO_BASE from cad_produto cp where cp.id_produto = tpt.id_produto)"
                              " > ") + shared::hojeSql() + QStringLiteral(" - ") +
               QString::number(*c.diasAtualizacaoPrecoBase);
    if (c.apenasTabelasAtivas)
        sql += QStringLiteral(" and (select ttp.st_tabela_ativa from tab_tabela_preco ttp"
                              " where ttp.id_tabela_preco = tpt.id_tabela_preco) = 'S'");
    return sql + kOrdem;
}

void AbreListaPrecos(DataSet& ds, const QString& sql)
{
    ds.close();
    ds.setSql(sql);
    ds.open();
    ds.fetchAll();
    ds.first();
}

// --- actions --------------------------------------------------------------------------------------------

void SalvaPrecoPendente(TdmProdutos& dm)
{
    DataSet& ds = dm.IBQ_Tabela_Preco_Produto;
    if (ds.state() == DataSetState::Insert && ds.fieldValue(QStringLiteral("ID_PRECO_TABELA")).toInt() <= 0) {
        ds.setFieldValue(QStringLiteral("ID_PRECO_TABELA"),
                         int(platform::db::nextKey(shared::mainConnection().IBTransaction, QStringLiteral("GEN_TAB_PRECO_TABELA_ID"))));
    }
    SalvaPrecoTabela(dm);
}

void RenovaValidadePreco(TdmProdutos& dm, const QDate& hoje)
{
    DataSet& ds = dm.IBQ_Tabela_Preco_Produto;
    if (!editando(ds))
        ds.edit();
    ds.setFieldValue(QStringLiteral("DT_VALIDADE_PRECO"), hoje.addDays(RetornaPrazoAtualizaPreco()));
    SalvaPrecoPendente(dm);
}

int ValidaLotePrecos(TdmProdutos& dm, const QDate& ate)
{
    DataSet& ds = dm.IBQ_Tabela_Preco_Produto;
    if (!ds.active())
        return 0;
    ds.fetchAll();
    auto& tr = shared::mainConnection().IBTransaction;
    int linhas = 0;
    ds.disableControls();
    {
        // The logs the rows write and the rows themselves go together or
        // not at all.
        platform::db::Savepoint ponto(tr);
        try {
            for (ds.first(); !ds.eof(); ds.next()) {
                ds.edit();
                ds.setFieldValue(QStringLiteral("DT_VALIDADE_PRECO"), ate);
                ds.post();
                ++linhas;
            }
            ds.applyUpdates();
            ponto.release();
        } catch (...) {
            if (editando(ds))
                ds.cancel();
            ds.cancelUpdates();
            ponto.undo();
            ds.first();
            ds.enableControls();
            throw;
        }
    }
    tr.commitWork();
    ds.first();
    ds.enableControls();
    return linhas;
}

void AplicaPrecoSugerido(TdmProdutos& dm, Decimal sugestao)
{
    if (!platform::ui::askYesNo(QStringLiteral("Confirma a alteração do Preço do Produto para o Novo Preço Sugerido?"),
                                platform::ui::No))
        throw platform::SilentAbort{};
    DataSet& ds = dm.IBQ_Tabela_Preco_Produto;
    if (!editando(ds))
        ds.edit();
    ds.setFieldValue(QStringLiteral("VL_PRECO"), QVariant::fromValue(sugestao.rounded(4)));
    SalvaPrecoPendente(dm);
}

FaltaDuplicacao VerificaDuplicacao(const DataSet& ds)
{
    if (ds.fieldValue(QStringLiteral("ID_TABELA_PRECO")).toInt() <= 0)
        return FaltaDuplicacao::Tabela;
    if (ds.fieldValue(QStringLiteral("ID_PRODUTO")).toInt() <= 0)
        return FaltaDuplicacao::Produto;
    if (ds.fieldByName(QStringLiteral("VL_PRECO")).isNull())
        return FaltaDuplicacao::Preco;
    return FaltaDuplicacao::Nada;
}

void DuplicaPreco(TdmProdutos& dm)
{
    DataSet& ds = dm.IBQ_Tabela_Preco_Produto;
    const int tabela = ds.fieldValue(QStringLiteral("ID_TABELA_PRECO")).toInt();
    const int produto = ds.fieldValue(QStringLiteral("ID_PRODUTO")).toInt();
    const Decimal preco = valor(ds, "VL_PRECO");
    const Decimal desconto = valor(ds, "PO_DESCONTO");
    const QString ativo = ds.fieldByName(QStringLiteral("ST_ATIVO")).asString().trimmed();
    ds.insert();
    if (tabela != 0)
        ds.setFieldValue(QStringLiteral("ID_TABELA_PRECO"), tabela);
    if (produto != 0)
        ds.setFieldValue(QStringLiteral("ID_PRODUTO"), produto);
    if (!preco.isZero())
        ds.setFieldValue(QStringLiteral("VL_PRECO"), QVariant::fromValue(preco));
    if (!desconto.isZero())
        ds.setFieldValue(QStringLiteral("PO_DESCONTO"), QVariant::fromValue(desconto));
    if (!ativo.isEmpty())
        ds.setFieldValue(QStringLiteral("ST_ATIVO"), ativo);
}

}  // namespace products
