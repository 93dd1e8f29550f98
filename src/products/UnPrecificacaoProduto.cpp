#include "products/UnPrecificacaoProduto.h"
#include "shared/UnDatas.h"

#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "products/UnRegrasComposicao.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"

#include <QDateTime>

using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace products {

namespace {

const Decimal kCem(100);

// a / b, or 0 when b is 0.
Decimal divideCusteio(const Decimal& a, const Decimal& b) { return b.isZero() ? Decimal() : a / b; }

MargemPreco margemDe(const Decimal& preco, const Decimal& percentuais, const Decimal& custo)
{
    MargemPreco m;
    m.preco = preco;
    m.margem = preco - preco * percentuais / kCem - custo;
    if (!m.margem.isZero() && !preco.isZero())
        m.porcentagem = m.margem / preco * kCem;
    return m;
}

struct DefinicaoLista {
    const char* tabela;
    const char* chave;
    const char* membro;
    const char* quantidade;
    const char* participacao;
    bool renumera;
};

const DefinicaoLista& definicao(ListaComposicao lista)
{
    static const DefinicaoLista listas[3] = {
        {"tab_produto_materia_prima", "id_produto_materia_prima", "id_materia_prima", "qt_utilizada", "po_materia_prima", true},
        {"tab_produto_insumo", "id_produto_insumo", "id_insumo", "qt_utilizado", "po_insumo", true},
        {"tab_produto_mao_obra", "id_produto_mao_obra", "id_servico", "qt_utilizado", "po_mao_obra", false},
    };
    return listas[int(lista) - 1];
}

// A share per cent of `parte` in `todo` (doubles: the shares are ratios),
// 0 without a whole.
Decimal participacaoDe(double parte, double todo)
{
    if (todo <= 0.0 || parte <= 0.0)
        return Decimal();
    return Decimal::fromDouble(parte / todo * 100.0);
}

}  // namespace

Custeio CalculaCusteio(const EntradaCusteio& e)
{
    Custeio r;
    for (const Decimal& v : e.impostos)
        r.totalImpostos += v;
    for (const Decimal& v : e.outrosCustos)
        r.totalOutrosCustos += v;
    // The stages take the totals as shown, with two places.
    const Decimal I = r.totalImpostos.rounded(2);
    const Decimal O = r.totalOutrosCustos.rounded(2);
    const Decimal F = e.custoFixo;
    r.porcentagemTotal = F + I + O;
    const Decimal custos = I + O + F;
    const Decimal CT = e.componentes + e.insumos + e.servicos;
    r.custoTotal = CT;

    const bool comCusto = CT > Decimal(0);
    const Decimal baseVarejo = kCem - (custos + e.margem);
    const Decimal baseAtacado = kCem - (custos + e.margemAtacado);
    const bool varejoValido = comCusto && baseVarejo > Decimal(0);
    const bool atacadoValido = comCusto && baseAtacado > Decimal(0);

    // Stages 6 and 7.
    r.markup = varejoValido ? kCem / baseVarejo : Decimal();
    r.calculado = margemDe(CT * r.markup, custos, CT);
    r.concorrente = margemDe(e.concorrente, custos, CT);
    r.negociado = margemDe(e.negociado, custos, CT);

    // Stage 8.
    r.precoBaseAtual = e.precoBase;
    r.novoPrecoBase = CT;
    r.variacaoBase = CT - e.precoBase;
    if (e.precoBase > Decimal(0))
        r.reajusteBase = (CT - e.precoBase) / e.precoBase * kCem;
    r.atualizaBase = comCusto;

    const Decimal PA = e.atacado.isZero() ? Decimal(1) : e.atacado;
    const Decimal PV = e.varejo.isZero() ? Decimal(1) : e.varejo;
    r.atacadoAtual = PA;
    r.varejoAtual = PV;
    if (comCusto) {
        r.lucroAtacadoAtual = (PA - CT) / PA * kCem - I - O - F;
        r.lucroVarejoAtual = (PV - CT) / PV * kCem - I - O - F;
    }
    if (atacadoValido) {
        r.novoAtacado = CT * kCem / baseAtacado;
        r.variacaoAtacado = r.novoAtacado - PA;
        r.reajusteAtacado = divideCusteio(r.novoAtacado - PA, PA) * kCem;
        r.atualizaAtacado = true;
    }
    if (varejoValido) {
        r.novoVarejo = CT * kCem / baseVarejo;
        r.variacaoVarejo = r.novoVarejo - PV;
        r.reajusteVarejo = divideCusteio(TruncaDuasCasas(r.novoVarejo - PV), PV) * kCem;
        r.atualizaVarejo = true;
    }
    return r;
}

QString LegendaVariacao(const Decimal& antigo, const Decimal& novo)
{
    return QStringLiteral("de ") + platform::formatFloat(antigo, QStringLiteral("###,###0.00")) + QStringLiteral(" para ")
           + platform::formatFloat(novo, QStringLiteral("###,###0.00"));
}

TotaisComposicao LeTotaisComposicao(Transaction& tr, int idProduto)
{
    TotaisComposicao t;
    const Params id{{QStringLiteral("id"), idProduto}};
    t.servicos = platform::db::scalarOr<Decimal>(
        tr,
        QStringLiteral("select sum(round(tpmo.qt_utilizado * ts.vl_servico, 2)) from tab_produto_mao_obra tpmo"
                       " inner join tab_servico ts on (ts.id_servico = tpmo.id_servico) where tpmo.id_produto = :id"),
        id, Decimal());
    t.insumos = platform::db::scalarOr<Decimal>(
        tr,
        QStringLiteral("select sum(round(tpi.qt_utilizado * cp.vl_preco_base, 2)) from tab_produto_insumo tpi"
                       " inner join cad_produto cp on (cp.id_produto = tpi.id_insumo) where tpi.id_produto = :id"),
        id, Decimal());
    t.componentes = platform::db::scalarOr<Decimal>(
        tr,
        QStringLiteral("select sum(round(tmp.qt_utilizada * cp.vl_preco_base, 2)) from tab_produto_materia_prima tmp"
                       " inner join cad_produto cp on (cp.id_produto = tmp.id_materia_prima) where tmp.id_produto = :id"),
        id, Decimal());
    t.pesoComponentes = platform::db::scalarOr<Decimal>(
        tr,
        QStringLiteral("select sum(cast(tmp.qt_utilizada * cp.peso_liquido as numeric(18,4))) from tab_produto_materia_prima tmp"
                       " inner join cad_produto cp on (cp.id_produto = tmp.id_materia_prima) where tmp.id_produto = :id"),
        id, Decimal());
    t.pesoInsumos = platform::db::scalarOr<Decimal>(
        tr,
        QStringLiteral("select sum(cast(tpi.qt_utilizado * cp.peso_liquido as numeric(18,4))) from tab_produto_insumo tpi"
                       " inner join cad_produto cp on (cp.id_produto = tpi.id_insumo) where tpi.id_produto = :id"),
        id, Decimal());
    return t;
}

void GravaParticipacoes(Transaction& tr, int idProduto, const TotaisComposicao& t)
{
    const double custo = (t.componentes + t.insumos + t.servicos).toDouble();
    const double peso = (t.pesoComponentes + t.pesoInsumos).toDouble();
    for (ListaComposicao lista : {ListaComposicao::Componentes, ListaComposicao::Insumos, ListaComposicao::Servicos}) {
        const DefinicaoLista& d = definicao(lista);
        const bool servico = lista == ListaComposicao::Servicos;
        const QString sql =
            servico ? QStringLiteral("select l.%1 as chave, cast(l.%2 * s.vl_servico as double precision) as total,"
                                     " s.vl_servico as unitario, 0 as peso from %3 l left join tab_servico s"
                                     " on (s.id_servico = l.%4) where l.id_produto = :id")
                          .arg(QLatin1String(d.chave), QLatin1String(d.quantidade), QLatin1String(d.tabela),
                               QLatin1String(d.membro))
                    : QStringLiteral("select l.%1 as chave, cast(l.%2 * p.vl_preco_base as double precision) as total,"
                                     " p.vl_preco_base as unitario,"
                                     " cast(cast(l.%2 as numeric(18,4)) * p.peso_liquido as double precision) as peso,"
                                     " p.peso_liquido as peso_unitario from %3 l left join cad_produto p"
                                     " on (p.id_produto = l.%4) where l.id_produto = :id")
                          .arg(QLatin1String(d.chave), QLatin1String(d.quantidade), QLatin1String(d.tabela),
                               QLatin1String(d.membro));
        struct Linha {
            int chave;
            Decimal custo;
            Decimal peso;
        };
        std::vector<Linha> linhas;
        for (Rows q = platform::db::open(tr, sql, {{QStringLiteral("id"), idProduto}}); !q.eof(); q.next()) {
            Linha l{q["CHAVE"].asInteger(), {}, {}};
            if (q["UNITARIO"].asDecimal() > Decimal(0))
                l.custo = participacaoDe(q["TOTAL"].value().toDouble(), custo);
            if (!servico && q["PESO_UNITARIO"].asDecimal() > Decimal(0))
                l.peso = participacaoDe(q["PESO"].value().toDouble(), peso);
            linhas.push_back(l);
        }
        const QString update = servico ? QStringLiteral("update %1 set %2 = :custo where %3 = :chave")
                                             .arg(QLatin1String(d.tabela), QLatin1String(d.participacao), QLatin1String(d.chave))
                                       : QStringLiteral("update %1 set %2 = :custo, po_peso = :peso where %3 = :chave")
                                             .arg(QLatin1String(d.tabela), QLatin1String(d.participacao), QLatin1String(d.chave));
        for (const Linha& l : linhas) {
            Params p{{QStringLiteral("custo"), platform::db::dec(l.custo)}, {QStringLiteral("chave"), l.chave}};
            if (!servico)
                p.emplace_back(QStringLiteral("peso"), platform::db::dec(l.peso));
            platform::db::exec(tr, update, p);
        }
    }
}

EntradaCusteio LeEntradaCusteio(Transaction& tr, int idProduto, const TotaisComposicao& t)
{
    EntradaCusteio e;
    e.componentes = t.componentes;
    e.insumos = t.insumos;
    e.servicos = t.servicos;
    const Rows p = platform::db::firstRow(
        tr,
        QStringLiteral("select PO_IMPOSTO1, PO_IMPOSTO2, PO_IMPOSTO3, PO_IMPOSTO4, PO_OUTROS_CUSTOS1, PO_OUTROS_CUSTOS2,"
                       " PO_OUTROS_CUSTOS3, PO_OUTROS_CUSTOS4, PO_OUTROS_CUSTOS5, PO_OUTROS_CUSTOS6, PO_OUTROS_CUSTOS_7,"
                       " PO_OUTROS_CUSTOS_8, PO_OUTROS_CUSTOS_9, PO_OUTROS_CUSTOS_10, PO_OUTROS_CUSTOS_11,"
                       " PO_OUTROS_CUSTOS_12, PO_MARGEM, PO_MARGEM_ATACADO, VL_CONCORRENTE, VL_NEGOCIADO, VL_PRECO_BASE,"
                       " VL_ATACADO, VL_VENDA from cad_produto where id_produto = :id"),
        {{QStringLiteral("id"), idProduto}});
    if (!p.eof()) {
        for (int i = 0; i < 4; ++i)
            e.impostos[size_t(i)] = p[i].asDecimal();
        for (int i = 0; i < 12; ++i)
            e.outrosCustos[size_t(i)] = p[4 + i].asDecimal();
        e.margem = p["PO_MARGEM"].asDecimal();
        e.margemAtacado = p["PO_MARGEM_ATACADO"].asDecimal();
        e.concorrente = p["VL_CONCORRENTE"].asDecimal();
        e.negociado = p["VL_NEGOCIADO"].asDecimal();
        e.precoBase = p["VL_PRECO_BASE"].asDecimal();
        e.atacado = p["VL_ATACADO"].asDecimal();
        e.varejo = p["VL_VENDA"].asDecimal();
    }
    e.custoFixo = platform::db::scalarOr<Decimal>(
        tr, QStringLiteral("select PO_CUSTO_FIXO from tab_parametro where id_parametro = 1"), {}, Decimal());
    return e;
}

void AtualizaPrecoCusteio(Transaction& tr, int idProduto, PrecoAtualizado preco, const Decimal& valor, int usuario)
{
    static const char* const colunas[3][4] = {
        {"VL_PRECO_BASE", "VL_PRECO_BASE_ANT", "DH_PRECO_BASE", "ID_USUARIO_PC_BASE"},
        {"VL_ATACADO", "VL_ATACADO_ANT", "DH_PRECO_ATACADO", "ID_USUARIO_PC_ATACADO"},
        {"VL_VENDA", "VL_VENDA_ANT", "DH_PRECO_VAREJO", "ID_USUARIO_PC_VAREJO"},
    };
    const auto& c = colunas[int(preco)];
    platform::db::exec(tr,
                       QStringLiteral("update cad_produto set %2 = %1, %1 = :valor, %3 = :quando, %4 = :usuario"
                                      " where id_produto = :id and (%1 is null or %1 <> :valor2)")
                           .arg(QLatin1String(c[0]), QLatin1String(c[1]), QLatin1String(c[2]), QLatin1String(c[3])),
                       {{QStringLiteral("valor"), platform::db::dec(valor)},
                        {QStringLiteral("quando"), shared::agoraEmpresa()},
                        {QStringLiteral("usuario"), usuario > 0 ? QVariant(usuario) : QVariant()},
                        {QStringLiteral("id"), idProduto},
                        {QStringLiteral("valor2"), platform::db::dec(valor)}});
}

void RenumeraItens(Transaction& tr, ListaComposicao lista, int idProduto, int chaveExcluida, int antigo, int novo)
{
    const DefinicaoLista& d = definicao(lista);
    if (!d.renumera || antigo == novo)
        return;
    const bool sobe = novo >= antigo;  // the lines after the deleted one move up
    // Through negative numbers, so the one-number-per-line index never
    // sees two lines on the same number.
    platform::db::exec(tr,
                       QStringLiteral("update %1 set no_item = -(no_item %2 1) where id_produto = :id and %3 <> :chave"
                                      " and no_item between :de and :ate")
                           .arg(QLatin1String(d.tabela), sobe ? QStringLiteral("-") : QStringLiteral("+"),
                                QLatin1String(d.chave)),
                       {{QStringLiteral("id"), idProduto},
                        {QStringLiteral("chave"), chaveExcluida},
                        {QStringLiteral("de"), sobe ? antigo : novo},
                        {QStringLiteral("ate"), sobe ? novo : antigo}});
    platform::db::exec(tr,
                       QStringLiteral("update %1 set no_item = -no_item where id_produto = :id and no_item < 0")
                           .arg(QLatin1String(d.tabela)),
                       {{QStringLiteral("id"), idProduto}});
}

void ExcluiLinhaComposicao(Transaction& tr, ListaComposicao lista, int idProduto, int chave)
{
    const DefinicaoLista& d = definicao(lista);
    const Params p{{QStringLiteral("id"), idProduto}, {QStringLiteral("chave"), chave}};
    const int numero = platform::db::scalarOr<int>(
        tr, QStringLiteral("select no_item from %1 where id_produto = :id and %2 = :chave").arg(QLatin1String(d.tabela), QLatin1String(d.chave)),
        p, 0);
    const int linhas = platform::db::scalarOr<int>(
        tr, QStringLiteral("select count(*) from %1 where id_produto = :id").arg(QLatin1String(d.tabela)),
        {{QStringLiteral("id"), idProduto}}, 0);
    {
        platform::db::Savepoint unidade(tr);
        platform::db::exec(tr, QStringLiteral("delete from %1 where id_produto = :id and %2 = :chave")
                                   .arg(QLatin1String(d.tabela), QLatin1String(d.chave)), p);
        if (numero > 0)
            RenumeraItens(tr, lista, idProduto, chave, numero, linhas);
        unidade.release();
    }
    tr.commitWork();
}

bool NumeroItemRepetido(Transaction& tr, ListaComposicao lista, int idProduto, int numero, int chave)
{
    const DefinicaoLista& d = definicao(lista);
    return platform::db::exists(tr,
                                QStringLiteral("select 1 from %1 where id_produto = :id and no_item = :numero and %2 <> :chave")
                                    .arg(QLatin1String(d.tabela), QLatin1String(d.chave)),
                                {{QStringLiteral("id"), idProduto}, {QStringLiteral("numero"), numero}, {QStringLiteral("chave"), chave}});
}

bool MembroRepetido(Transaction& tr, ListaComposicao lista, int idProduto, int membro, int chave)
{
    const DefinicaoLista& d = definicao(lista);
    return platform::db::exists(tr,
                                QStringLiteral("select 1 from %1 where id_produto = :id and %2 = :membro and %3 <> :chave")
                                    .arg(QLatin1String(d.tabela), QLatin1String(d.membro), QLatin1String(d.chave)),
                                {{QStringLiteral("id"), idProduto}, {QStringLiteral("membro"), membro}, {QStringLiteral("chave"), chave}});
}

int Fc_NrItemLista(ListaComposicao lista, int idProduto)
{
    return Fc_NrItem(QString::fromLatin1(definicao(lista).tabela), idProduto);
}

std::optional<MembroComposicao> LeMembroComposicao(Transaction& tr, ListaComposicao lista, int idMembro)
{
    const platform::db::Rows r =
        platform::db::firstRow(tr,
                               lista == ListaComposicao::Servicos
                                   ? QStringLiteral("select cd_servico, ds_unidade, 0 from tab_servico where id_servico = :id")
                                   : QStringLiteral("select cd_produto, ds_unidade, peso_liquido from cad_produto"
                                                    " where id_produto = :id"),
                               {{"id", idMembro}});
    if (r.eof())
        return std::nullopt;
    return MembroComposicao{r[0].asString().trimmed(), r[1].asString().trimmed(), r[2].asDecimal()};
}

Decimal PesoTotalMembro(const Decimal& quantidade, const Decimal& pesoUnitario)
{
    return quantidade.rounded(4) * pesoUnitario.rounded(4);
}

int SalvaLinhaComposicao(platform::db::DataSet& ds, ListaComposicao lista, int idProduto)
{
    using platform::db::DataSetState;
    if (ds.state() != DataSetState::Edit && ds.state() != DataSetState::Insert)
        return 0;
    const DefinicaoLista& d = definicao(lista);
    Transaction& tr = *ds.transaction();
    ds.setFieldValue(QStringLiteral("ID_PRODUTO"), idProduto);
    const int membro = ds.fieldByName(QString::fromLatin1(d.membro).toUpper()).asInteger();
    const Decimal quantidade = ds.fieldByName(QString::fromLatin1(d.quantidade).toUpper()).asDecimal();
    const int numero = ds.fieldByName(QStringLiteral("NO_ITEM")).asInteger();
    const int chave = ds.fieldByName(QString::fromLatin1(d.chave).toUpper()).asInteger();
    static const char* const semMembro[3] = {"Informe o produto componente", "Infome o Insumo", "Infome o Serviço"};
    static const char* const repetido[3] = {
        "Aviso: Este componente será incluído normalmente, mas alertamos que ele já consta na lista atual de Componentes"
        " do Produto.",
        "Aviso: Este insumo será incluído normalmente, mas alertamos que ele já consta na lista atual de Insumos"
        " Utilizados.",
        "Aviso: Este serviço será incluído normalmente, mas alertamos que ele já consta na lista atual de Serviços"
        " Aplicados."};
    const int i = int(lista) - 1;
    if (membro <= 0)
        platform::ui::refuse(QString::fromUtf8(semMembro[i]));
    if (quantidade.isZero())
        platform::ui::refuse(QStringLiteral("Informe a Quantidade"));
    if (numero < 1)
        platform::ui::refuse(QStringLiteral("Informe o Nº do Item"));
    if (NumeroItemRepetido(tr, lista, idProduto, numero, chave))
        platform::ui::refuse(QStringLiteral("Não pode repetir o Nº do Item"));
    if (MembroRepetido(tr, lista, idProduto, membro, chave))
        platform::ui::messageBox(QString::fromUtf8(repetido[i]), platform::ui::Icon::Warning);
    platform::db::UnitOfWork unidade(tr, {&ds});
    ds.post();
    GravaLinhasComposicao(ds);
    if (lista == ListaComposicao::Componentes)
        platform::db::exec(tr, QStringLiteral("update cad_produto set id_produto_montagem = :produto where id_produto = :membro"),
                           {{QStringLiteral("produto"), idProduto}, {QStringLiteral("membro"), membro}});
    unidade.commit();
    return ds.fieldByName(QString::fromLatin1(d.chave).toUpper()).asInteger();
}

void GravaPrecoCusteio(int idProduto, PrecoAtualizado preco, const Decimal& valor)
{
    Transaction& tr = shared::mainConnection().IBTransaction;
    {
        platform::db::Savepoint unidade(tr);
        AtualizaPrecoCusteio(tr, idProduto, preco, valor, shared::logUser());
        unidade.release();
    }
    tr.commitWork();
}

EntradaCusteio RecalculaComposicao(int idProduto, TotaisComposicao* totais)
{
    Transaction& tr = shared::mainConnection().IBTransaction;
    const TotaisComposicao t = LeTotaisComposicao(tr, idProduto);
    {
        platform::db::Savepoint unidade(tr);
        GravaParticipacoes(tr, idProduto, t);
        unidade.release();
    }
    tr.commitWork();
    if (totais)
        *totais = t;
    return LeEntradaCusteio(tr, idProduto, t);
}

QString SqlProdutoCusteio() { return QStringLiteral("select * from cad_produto where id_produto = :idProduto"); }

QString SqlParametroCusteio() { return QStringLiteral("select * from tab_parametro where id_parametro = 1"); }

QString SqlFichaProduto()
{
    return QStringLiteral(
        "select cp.id_produto, cp.cd_produto, cp.nm_produto, tp.nm_tp_produto, gp.nm_gr_produto, ta.nm_atividade,"
        " cc.nm_centro_custo, cp.tx_especificacoes, cp.ds_unidade, cp.peso_bruto, cp.peso_liquido, cp.vl_volume_unit,"
        " cp.vl_comprimento, cp.vl_largura, cp.vl_altura from cad_produto cp"
        " left join tab_tipo_produto tp on (tp.id_tp_produto = cp.id_tp_produto)"
        " left join tab_grupo_produto gp on (gp.id_gr_produto = cp.id_gr_produto)"
        " left join tab_atividade ta on (ta.id_atividade = cp.id_atividade)"
        " left join tab_centro_custo cc on (cc.id_centro_custo = cp.id_centro_custo)"
        " where cp.id_produto = :idProduto");
}

QString SqlFichaLista(ListaComposicao lista)
{
    switch (lista) {
    case ListaComposicao::Componentes:
        return QStringLiteral(
            "select l.no_item, p.nm_produto as nm_membro, p.cd_produto as cd_membro, p.ds_unidade, l.qt_utilizada"
            " from tab_produto_materia_prima l left join cad_produto p on (p.id_produto = l.id_materia_prima)"
            " where l.id_produto = :idProduto order by l.no_item");
    case ListaComposicao::Insumos:
        return QStringLiteral(
            "select l.no_item, p.nm_produto as nm_membro, p.cd_produto as cd_membro, p.ds_unidade,"
            " l.qt_utilizado as qt_utilizada from tab_produto_insumo l left join cad_produto p"
            " on (p.id_produto = l.id_insumo) where l.id_produto = :idProduto order by l.no_item");
    case ListaComposicao::Servicos:
        break;
    }
    return QStringLiteral(
        "select l.no_item, s.nm_servico as nm_membro, s.cd_servico as cd_membro, s.ds_unidade,"
        " l.qt_utilizado as qt_utilizada from tab_produto_mao_obra l left join tab_servico s"
        " on (s.id_servico = l.id_servico) where l.id_produto = :idProduto order by l.no_item");
}

}  // namespace products
