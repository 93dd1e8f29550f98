#include "accounting/UnBalancoPatrimonial.h"

#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/ShortTransaction.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgresso.h"

#include <QElapsedTimer>
#include <map>
#include <tuple>
#include <vector>

namespace accounting {

using platform::Decimal;
using platform::db::DatabaseError;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::dec;
using platform::db::exec;
using platform::db::open;

namespace detalhe_balanco {

QVariant empresaOuNula(int id) { return id > 0 ? QVariant(id) : QVariant(); }

Decimal somaOu0(Transaction& tr, const QString& sql, const Params& p)
{
    return platform::db::scalarOr<Decimal>(tr, sql, p, Decimal());
}

// The own companies a value of the scope adds up.
std::vector<int> empresasDoEscopo(Transaction& tr, const EscopoBalanco& e)
{
    if (e.idEmpresa > 0)
        return {e.idEmpresa};
    std::vector<int> r;
    for (Rows q = open(tr, QStringLiteral("select pe.id_pessoa from cad_pessoa pe where pe.ct_empresa = 'S' order by pe.id_pessoa"));
         q; q.next())
        r.push_back(q[0].asInteger());
    return r;
}

}  // namespace detalhe_balanco
using namespace detalhe_balanco;

std::pair<QString, QString> MesAnoPadrao(const QDate& hoje)
{
    const QDate fim = hoje.addDays(-hoje.day());
    return {fim.toString(QStringLiteral("MM")), fim.toString(QStringLiteral("yyyy"))};
}

std::vector<std::pair<int, QString>> EmpresasBalanco(Transaction& tr)
{
    std::vector<std::pair<int, QString>> r;
    for (Rows q = open(tr, QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_empresa = 'S' order by nm_pesquisa"));
         q; q.next())
        r.emplace_back(q[0].asInteger(), q[1].asString());
    return r;
}

EscopoBalanco EscopoMes(int idEmpresa, const QString& mes, const QString& ano)
{
    bool okMes = false, okAno = false;
    const int m = mes.trimmed().toInt(&okMes);
    const int a = ano.trimmed().toInt(&okAno);
    const QDate inicial(a, okMes ? m : 0, 1);
    if (!okMes || !okAno || !inicial.isValid() || a < 1900)
        throw ErroBalanco(QStringLiteral("Mês ou ano inválido: %1/%2").arg(mes.trimmed(), ano.trimmed()));
    EscopoBalanco e;
    e.idEmpresa = idEmpresa;
    e.dDataInicial = inicial;
    e.dDataFinal = QDate(a, m, inicial.daysInMonth());
    return e;
}

// --- Table layer ---------------------------------------------------------------------

QString TabelaAvalPatrimonio::condicaoEmpresa(const QString& coluna) const
{
    return e_.idEmpresa > 0 ? QStringLiteral(" and %1 = %2").arg(coluna).arg(e_.idEmpresa)
                            : QStringLiteral(" and %1 is null").arg(coluna);
}

int TabelaAvalPatrimonio::RetornaProximaOrdem(int grupo, int subGrupo)
{
    return platform::db::scalarOr<int>(tr_,
                                       QStringLiteral("select coalesce(max(no_ordem), 0) + 1 from tab_item_aval_patrimonio"
                                                      " where id_grupo = :g and id_sub_grupo = :s"),
                                       {{"g", grupo}, {"s", subGrupo}}, 1);
}

void TabelaAvalPatrimonio::RegistraItem(int grupo, int subGrupo, int detalhe, const QString& descricao)
{
    const Params chave{{"g", grupo}, {"s", subGrupo}, {"d", detalhe}};
    const QString ds = descricao.left(100);
    if (platform::db::exists(tr_, QStringLiteral("select 1 from tab_item_aval_patrimonio where id_grupo = :g and id_sub_grupo = :s"
                                                 " and id_detalhe = :d"),
                             chave)) {
        exec(tr_, QStringLiteral("update tab_item_aval_patrimonio set ds_item_aval_patrimonio = :ds where id_grupo = :g"
                                 " and id_sub_grupo = :s and id_detalhe = :d and ds_item_aval_patrimonio is distinct from :ds"),
             {{"ds", ds}, {"g", grupo}, {"s", subGrupo}, {"d", detalhe}});
        return;
    }
    exec(tr_,
         QStringLiteral("insert into tab_item_aval_patrimonio (id_item_aval_patrimonio, id_grupo, id_sub_grupo, id_detalhe,"
                        " ds_item_aval_patrimonio, no_ordem, vl_fator_planilha) values (:id, :g, :s, :d, :ds, :o, 1)"),
         {{"id", platform::db::nextKey(tr_, QStringLiteral("GEN_TAB_ITEM_AVAL_PATRIMONIO_ID"))},
          {"g", grupo},
          {"s", subGrupo},
          {"d", detalhe},
          {"ds", ds},
          {"o", RetornaProximaOrdem(grupo, subGrupo)}});
}

void TabelaAvalPatrimonio::ExcluiValorItem(int item)
{
    exec(tr_,
         QStringLiteral("delete from mov_aval_patrimonio where id_item_aval_patrimonio = :i and no_ano = :a and no_mes = :m")
             + condicaoEmpresa(QStringLiteral("id_empresa")),
         {{"i", item}, {"a", e_.ano()}, {"m", e_.mes()}});
}

void TabelaAvalPatrimonio::IncluiValorItem(int item, int fator, int decimais, Decimal valor)
{
    exec(tr_,
         QStringLiteral("insert into mov_aval_patrimonio (id_aval_patrimonio, no_ano, no_mes, id_item_aval_patrimonio, vl_item,"
                        " po_item, vl_fator_mov, id_empresa) values (:id, :a, :m, :i, :v, 0, :f, :e)"),
         {{"id", platform::db::nextKey(tr_, QStringLiteral("GEN_MOV_AVAL_PATRIMONIO_ID"))},
          {"a", e_.ano()},
          {"m", e_.mes()},
          {"i", item},
          {"v", dec(Arredonda(valor, decimais))},
          {"f", fator},
          {"e", empresaOuNula(e_.idEmpresa)}});
}

void TabelaAvalPatrimonio::GravaValor(int item, Decimal valor, int fator)
{
    ExcluiValorItem(item);
    IncluiValorItem(item, fator, 2, valor);
}

void TabelaAvalPatrimonio::GravaTotalSubGrupo(int itemCabecalho)
{
    Rows h = open(tr_, QStringLiteral("select id_grupo, id_sub_grupo, vl_fator_planilha from tab_item_aval_patrimonio"
                                      " where id_item_aval_patrimonio = :i"),
                  {{"i", itemCabecalho}});
    if (h.eof())
        return;  // a header missing from the table has nothing to total
    const int grupo = h[0].asInteger(), sub = h[1].asInteger();
    const int fator = int(h[2].asDecimal().truncated());
    const Decimal total = somaOu0(tr_,
                                  QStringLiteral("select sum(map.vl_item * map.vl_fator_mov) from mov_aval_patrimonio map"
                                                 " inner join tab_item_aval_patrimonio tip on (tip.id_item_aval_patrimonio ="
                                                 " map.id_item_aval_patrimonio) where tip.id_grupo = :g and tip.id_sub_grupo = :s"
                                                 " and map.no_mes = :m and map.no_ano = :a and tip.id_detalhe <> 0")
                                      + condicaoEmpresa(QStringLiteral("map.id_empresa")),
                                  {{"g", grupo}, {"s", sub}, {"m", e_.mes()}, {"a", e_.ano()}});
    ExcluiValorItem(itemCabecalho);
    IncluiValorItem(itemCabecalho, fator, 2, total);
}

void TabelaAvalPatrimonio::GravaPercentuais(int grupo, int subGrupo)
{
    // Liabilities and equity are shares of the assets; every results line
    // a share of net sales.
    const int grupoBase = grupo == 2 ? 1 : grupo;
    const int subBase = subGrupo >= 1 ? (grupo == 3 ? 1 : subGrupo) : 0;
    const QString empresa = condicaoEmpresa(QStringLiteral("map.id_empresa"));
    const Decimal base = somaOu0(
        tr_,
        QStringLiteral("select sum(map.vl_item * map.vl_fator_mov) from mov_aval_patrimonio map inner join"
                       " tab_item_aval_patrimonio tip on (tip.id_item_aval_patrimonio = map.id_item_aval_patrimonio)"
                       " where tip.id_grupo = :g and map.no_mes = :m and map.no_ano = :a and tip.id_detalhe <> 0")
            + (subBase > 0 ? QStringLiteral(" and tip.id_sub_grupo = %1").arg(subBase) : QString()) + empresa,
        {{"g", grupoBase}, {"m", e_.mes()}, {"a", e_.ano()}});
    const QString linhas = QStringLiteral(" where map.id_item_aval_patrimonio in (select tip.id_item_aval_patrimonio from"
                                          " tab_item_aval_patrimonio tip where tip.id_grupo = :g")
                           + (subGrupo >= 1 ? QStringLiteral(" and tip.id_sub_grupo = %1").arg(subGrupo) : QString())
                           + QStringLiteral(") and map.no_ano = :a and map.no_mes = :m") + empresa;
    const Params escopo{{"g", grupo}, {"a", e_.ano()}, {"m", e_.mes()}};
    if (base.isZero()) {
        exec(tr_, QStringLiteral("update mov_aval_patrimonio map set po_item = 0") + linhas, escopo);
        return;
    }
    // Each share worked out exactly, rounded half up to the column's four
    // places: the value times 100 over the base, times the sheet factor.
    const Decimal total = Arredonda(base, 2);
    std::vector<std::pair<int, Decimal>> percentuais;
    for (Rows r = open(tr_,
                       QStringLiteral("select map.id_aval_patrimonio, map.vl_item, (select tip.vl_fator_planilha from"
                                      " tab_item_aval_patrimonio tip where tip.id_item_aval_patrimonio = map.id_item_aval_patrimonio)"
                                      " from mov_aval_patrimonio map")
                           + linhas,
                       escopo);
         !r.eof(); r.next())
        percentuais.emplace_back(r[0].asInteger(), (r[1].asDecimal() * Decimal(100)) / total * r[2].asDecimal());
    for (const auto& [id, percentual] : percentuais)
        exec(tr_, QStringLiteral("update mov_aval_patrimonio set po_item = :p where id_aval_patrimonio = :id"),
             {{"p", dec(percentual)}, {"id", id}});
}

void TabelaAvalPatrimonio::GravaPatrimonioLiquido()
{
    const auto soma = [this](const QString& condicao) {
        return somaOu0(tr_,
                       QStringLiteral("select sum(map.vl_item) from mov_aval_patrimonio map inner join tab_item_aval_patrimonio tip"
                                      " on (tip.id_item_aval_patrimonio = map.id_item_aval_patrimonio) where map.no_mes = :m"
                                      " and map.no_ano = :a and tip.id_detalhe <> 0")
                           + condicao + condicaoEmpresa(QStringLiteral("map.id_empresa")),
                       {{"m", e_.mes()}, {"a", e_.ano()}});
    };
    const Decimal ativo = soma(QStringLiteral(" and tip.id_grupo = 1"));
    const Decimal passivo = soma(QStringLiteral(" and tip.id_grupo = 2 and map.id_item_aval_patrimonio not in (-38, -39)"));
    GravaValor(item::Passivo, passivo);
    GravaValor(item::PatrimonioLiquido, ativo - passivo);
}

Decimal TabelaAvalPatrimonio::S(int item)
{
    return somaOu0(tr_,
                   QStringLiteral("select sum(map.vl_item) from mov_aval_patrimonio map where map.no_mes = :m and map.no_ano = :a"
                                  " and map.id_item_aval_patrimonio = :i")
                       + condicaoEmpresa(QStringLiteral("map.id_empresa")),
                   {{"m", e_.mes()}, {"a", e_.ano()}, {"i", item}});
}

Decimal TabelaAvalPatrimonio::SF(int item)
{
    return somaOu0(tr_,
                   QStringLiteral("select sum(map.vl_item * tip.vl_fator_planilha) from mov_aval_patrimonio map inner join"
                                  " tab_item_aval_patrimonio tip on (tip.id_item_aval_patrimonio = map.id_item_aval_patrimonio)"
                                  " where map.no_mes = :m and map.no_ano = :a and map.id_item_aval_patrimonio = :i")
                       + condicaoEmpresa(QStringLiteral("map.id_empresa")),
                   {{"m", e_.mes()}, {"a", e_.ano()}, {"i", item}});
}

// --- Phase A: the balance sheet --------------------------------------------------------

namespace detalhe_balanco {

// The company condition of a value step: only when a company is chosen.
QString empresaDe(const EscopoBalanco& e, const char* coluna)
{
    return e.idEmpresa > 0 ? QStringLiteral(" and %1 = %2").arg(QLatin1String(coluna)).arg(e.idEmpresa) : QString();
}

// Registers one line per source row (id, caption, and for the motives
// their accounting group), stepping the progress once per row.
void registra(Transaction& tr, const ProgressoBalanco& p, const QString& titulo, const QString& sql,
              const std::function<void(int id, const QString& descricao, int extra)>& umItem)
{
    struct Fonte {
        int id;
        QString descricao;
        int extra;
    };
    std::vector<Fonte> fontes;
    for (Rows q = open(tr, sql); q; q.next())
        fontes.push_back({q[0].asInteger(), q[1].asString(), q.query().fieldCount() > 2 ? q[2].asInteger() : 0});
    if (fontes.empty())
        return;
    p.etapa(titulo, int(fontes.size()));
    for (const Fonte& f : fontes) {
        umItem(f.id, f.descricao, f.extra);
        p.avanca();
    }
}

// Stock value at average cost of the scope's companies at the end of a day,
// by EFD item type and product type: each company's position is read once
// (the positions of RPE_SEM_PRODUTO in mode 4, through the company's index)
// and every stock line of the day is taken from these sums.
struct EstoqueDia {
    std::map<std::pair<int, int>, Decimal> porTipo;  // (EFD type or -1, product type or -1)

    Decimal efd(int tipo) const
    {
        Decimal s;
        for (const auto& [chave, v] : porTipo)
            if (chave.first == tipo)
                s += v;
        return s;
    }
    Decimal tipoProduto(int efd, int tipo) const
    {
        const auto it = porTipo.find({efd, tipo});
        return it == porTipo.end() ? Decimal() : it->second;
    }
    Decimal total() const
    {
        Decimal s;
        for (const auto& [chave, v] : porTipo)
            s += v;
        return s;
    }
};

EstoqueDia estoqueDia(Transaction& tr, const EscopoBalanco& e, const QDate& dia)
{
    EstoqueDia r;
    for (int empresa : empresasDoEscopo(tr, e))
        for (Rows q = open(tr,
                           QStringLiteral("select coalesce(ttp.id_tipo_item_efd, -1), coalesce(ttp.id_tp_produto, -1),"
                                          " coalesce(sum(rpe.vl_custo_medio), 0) from rpe_posicoes_empresa(:e, :d) rpe"
                                          " inner join cad_produto cp on (cp.id_produto = rpe.id_produto)"
                                          " left join tab_tipo_produto ttp on (ttp.id_tp_produto = cp.id_tp_produto)"
                                          " group by 1, 2"),
                           {{"e", empresa}, {"d", dia}});
             q; q.next())
            r.porTipo[{q[0].asInteger(), q[1].asInteger()}] += q[2].asDecimal();
    return r;
}

void gravaTitulos(Transaction& tr, TabelaAvalPatrimonio& t, const EscopoBalanco& e, const ProgressoBalanco& p, int tipo,
                  int primeiroItem, QString& mensagem)
{
    struct Faixa {
        const char* condicao;
        const char* mensagem;
    };
    static const Faixa faixas[5] = {
        {"mf.dt_vencto <= :e0", "Ocorreram problemas na geração dos valores das contas vencidas"},
        {"mf.dt_vencto > :e0 and mf.dt_vencto <= :e30", "Ocorreram problemas na geração dos valores das contas até 30 dias"},
        {"mf.dt_vencto > :e30 and mf.dt_vencto <= :e60", "Ocorreram problemas na geração dos valores das contas de 30 a 60 dias"},
        {"mf.dt_vencto > :e60 and mf.dt_vencto <= :e90", "Ocorreram problemas na geração dos valores das contas de 60 a 90 dias"},
        {"mf.dt_vencto > :e90", "Ocorreram problemas na geração dos valores das contas com prazo maior que 90 dias"},
    };
    const QDate fim = e.dDataFinal;
    for (int f = 0; f < 5; ++f) {
        mensagem = QString::fromUtf8(faixas[f].mensagem);
        const QString cond = QString::fromLatin1(faixas[f].condicao);
        Params par{{"e", fim}, {"tipo", tipo}};
        for (int dias : {0, 30, 60, 90})
            if (cond.contains(QStringLiteral(":e%1").arg(dias)))
                par.push_back({QStringLiteral("e%1").arg(dias), fim.addDays(dias)});
        const Decimal valor =
            somaOu0(tr,
                    QStringLiteral("select coalesce(sum(mf.vl_baixa), 0) from mov_financeiro mf where ") + cond
                        + QStringLiteral(" and ((mf.dt_baixa is null) or (mf.dt_baixa > :e)) and mf.dt_emissao <= :e"
                                         " and mf.id_tp_mov_financ = :tipo")
                        + empresaDe(e, "mf.id_empresa"),
                    par);
        t.GravaValor(primeiroItem - f, valor);
        p.avanca();
    }
}

}  // namespace detalhe_balanco
using namespace detalhe_balanco;

void ProcessaBalanco(Transaction& tr, const EscopoBalanco& e, const ProgressoBalanco& p, QString& mensagem)
{
    TabelaAvalPatrimonio t(tr, e);

    // The lines that depend on the firm's registers.
    mensagem = QStringLiteral("Ocorreram problemas ao incluir uma conta corrente");
    registra(tr, p, QStringLiteral("Incluindo as contas correntes..."),
             QStringLiteral("select cc.id_conta, cc.nm_conta from cad_conta cc")
                 + (e.idEmpresa > 0 ? QStringLiteral(" where cc.id_titular = %1").arg(e.idEmpresa) : QString())
                 + QStringLiteral(" order by cc.id_conta"),
             [&](int id, const QString& ds, int) { t.RegistraItem(1, 1, id, ds); });
    mensagem = QStringLiteral("Ocorreram problemas ao incluir um ativo imobilizado");
    registra(tr, p, QStringLiteral("Incluindo ativo imobilizado..."),
             QStringLiteral("select ttp.id_tp_produto, ttp.nm_tp_produto from tab_tipo_produto ttp where ttp.id_tipo_item_efd = 8"
                            " order by ttp.id_tp_produto"),
             [&](int id, const QString& ds, int) { t.RegistraItem(1, 5, id, ds); });
    mensagem = QStringLiteral("Ocorreram problemas ao incluir um movimento financeiro");
    registra(tr, p, QStringLiteral("Incluindo os motivos de movimento financeiro..."),
             QStringLiteral("select tmf.id_motivo_financ, tmf.ds_motivo_financ, tmf.id_gr_contabil from tab_motivo_financ tmf"
                            " where ((tmf.id_gr_contabil = -165) or (tmf.id_gr_contabil = -166))"
                            " order by tmf.id_gr_contabil desc, tmf.ds_motivo_financ"),
             [&](int id, const QString& ds, int grupo) { t.RegistraItem(3, grupo == grupoContabil::DespesaVariavel ? 2 : 4, id, ds); });

    // Account balances at the month's end.
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores das contas correntes");
    {
        std::vector<std::pair<int, int>> contas;  // item, account
        for (Rows q = open(tr, QStringLiteral("select tip.id_item_aval_patrimonio, tip.id_detalhe from tab_item_aval_patrimonio tip"
                                              " inner join cad_conta cc on (cc.id_conta = tip.id_detalhe) where tip.id_grupo = 1"
                                              " and tip.id_sub_grupo = 1 and tip.id_detalhe <> 0")
                                   + empresaDe(e, "cc.id_titular")
                                   + QStringLiteral(" order by tip.id_grupo, tip.id_sub_grupo, tip.no_ordem"));
             q; q.next())
            contas.emplace_back(q[0].asInteger(), q[1].asInteger());
        if (!contas.empty()) {
            p.etapa(QStringLiteral("Gravando valores das contas correntes..."), int(contas.size()));
            for (const auto& [it, conta] : contas) {
                t.GravaValor(it, somaOu0(tr, QStringLiteral("select SALDO_ATUAL from ATUALIZA_SALDO_DISPONIVEL(:c, :d)"),
                                         {{"c", conta}, {"d", e.dDataFinal}}));
                p.avanca();
            }
        }
        mensagem = QStringLiteral("Ocorreram problemas na geração do total das contas correntes");
        t.GravaTotalSubGrupo(item::ContasCorrentes);
    }

    // Receivables by age.
    p.etapa(QStringLiteral("Gravando valores das contas a receber dos ativos..."), 5);
    gravaTitulos(tr, t, e, p, 2, item::ReceberVencidas, mensagem);
    mensagem = QStringLiteral("Ocorreram problemas na geração do total das contas a receber");
    t.GravaTotalSubGrupo(item::Receber);

    // Stocks by EFD item type, then the fixed assets.
    p.etapa(QStringLiteral("Gravando valores dos Estoques..."), 9);
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores do estoque por tipo de produto");
    const EstoqueDia estoque = estoqueDia(tr, e, e.dDataFinal);
    for (int tipo = 0; tipo <= 8; ++tipo) {
        t.GravaValor(item::EstoqueTipo0 - tipo, estoque.efd(tipo == 8 ? 10 : tipo));
        p.avanca();
    }
    t.GravaTotalSubGrupo(item::Estoques);
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores do estoque do ativo imobilizado");
    {
        std::vector<std::pair<int, int>> tipos;
        for (Rows q = open(tr, QStringLiteral("select tip.id_item_aval_patrimonio, tip.id_detalhe from tab_item_aval_patrimonio tip"
                                              " where tip.id_grupo = 1 and tip.id_sub_grupo = 5 and tip.id_detalhe <> 0"
                                              " order by tip.id_grupo, tip.id_sub_grupo, tip.no_ordem"));
             q; q.next())
            tipos.emplace_back(q[0].asInteger(), q[1].asInteger());
        for (const auto& [it, tipo] : tipos) {
            t.GravaValor(it, estoque.tipoProduto(8, tipo));
            p.avanca();
        }
        t.GravaTotalSubGrupo(item::Imobilizado);
    }

    p.etapa(QStringLiteral("Gravando procentagem total ..."), 1);
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores da porcentagem total dos registros.");
    t.GravaPercentuais(1, 0);
    p.avanca();

    // Payables by age, the liabilities and the equity.
    p.etapa(QStringLiteral("Gravando valores das contas a pagar dos passivos..."), 7);
    gravaTitulos(tr, t, e, p, 1, item::PagarVencidas, mensagem);
    mensagem = QStringLiteral("Ocorreram problemas na geração do total das contas a pagar");
    t.GravaTotalSubGrupo(item::Pagar);
    p.avanca();
    mensagem = QStringLiteral("Ocorreram problemas na geração do valor total do patrimônio líquido");
    t.GravaPatrimonioLiquido();
    p.avanca();

    p.etapa(QStringLiteral("Gravando procentagem total ..."), 1);
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores da porcentagem total dos registros.");
    t.GravaPercentuais(2, 0);
    p.avanca();
}

// --- Unit costs on the issue days -------------------------------------------------

namespace detalhe_balanco {

// The unit average cost of products at the end of a day, as the stock
// positions give it (RPE_INDIVIDUAL for one company; over all companies the
// cost of the most recent daily row, as RPE_SEM_EMPRESA gives it). Each
// company's positions of a day are read once, through the index of company
// and last day, instead of one procedure call per document line.
class CustosUnitarios {
public:
    explicit CustosUnitarios(Transaction& tr) : tr_(tr) {}

    Decimal unitario(int empresa, int produto, const QDate& dia)
    {
        const auto& d = posicoes(empresa, dia);
        const auto it = d.find(produto);
        return it == d.end() ? Decimal() : it->second.unitario;
    }

    Decimal unitarioTodas(const std::vector<int>& empresas, int produto, const QDate& dia)
    {
        const Posicao* maisRecente = nullptr;
        for (int empresa : empresas) {
            const auto& d = posicoes(empresa, dia);
            const auto it = d.find(produto);
            if (it == d.end())
                continue;
            const Posicao& p = it->second;
            if (!maisRecente || p.dia > maisRecente->dia || (p.dia == maisRecente->dia && p.id > maisRecente->id))
                maisRecente = &p;
        }
        return maisRecente ? maisRecente->unitario : Decimal();
    }

private:
    struct Posicao {
        QDate dia;
        qint64 id = 0;
        Decimal unitario;
    };
    const std::map<int, Posicao>& posicoes(int empresa, const QDate& dia)
    {
        const auto chave = std::make_pair(empresa, dia);
        const auto it = cache_.find(chave);
        if (it != cache_.end())
            return it->second;
        std::map<int, Posicao>& d = cache_[chave];
        // Should a day hold two rows of a product, the newest one counts.
        for (Rows q = platform::db::stream(tr_,
                                           QStringLiteral("select m.id_produto, m.dt_movimento, m.id_produto_estoque,"
                                                          " coalesce(m.vl_custo_medio, 0) from mov_produto_estoque m"
                                                          " where m.id_empresa = :e and m.dt_fim_posicao >= :d"
                                                          " and m.dt_movimento <= :d"),
                                           {{"e", empresa}, {"d", dia}});
             q; q.next()) {
            const Posicao p{q[1].asDate(), q[2].asInt64(), q[3].asDecimal()};
            auto [pos, novo] = d.try_emplace(q[0].asInteger(), p);
            if (!novo && (p.dia > pos->second.dia || (p.dia == pos->second.dia && p.id > pos->second.id)))
                pos->second = p;
        }
        return d;
    }

    Transaction& tr_;
    std::map<std::pair<int, QDate>, std::map<int, Posicao>> cache_;
};

// Quantity times unit cost truncated to the cent, on the exact product.
Decimal custoTruncado(Decimal qtde, Decimal unitario)
{
    const __int128 produto = __int128(qtde.units()) * __int128(unitario.units());  // 10^-8
    return Decimal::fromUnits(std::int64_t(produto / 1000000) * 100);
}

}  // namespace detalhe_balanco
using namespace detalhe_balanco;

// --- Phase B: the results statement -------------------------------------------------

namespace detalhe_balanco {

// Sales of the month: issued documents of operations that count as sales.
QString sqlVendas(const QString& juncao, const QString& condicao, const QString& empresa)
{
    return QStringLiteral("select coalesce(sum(mc.vl_total_nf), 0) from mov_nf_comercio mc inner join tab_nat_operacao tno on"
                          " (tno.id_nat_operacao = mc.id_nat_operacao)")
           + juncao
           + QStringLiteral(" where mc.dt_emissao between :i and :f and ((mc.id_st_nf = 3) or (mc.id_st_nf = 5))"
                            " and tno.st_estat_venda = 'S'")
           + condicao + empresa;
}

const QString kJuncaoPlano = QStringLiteral(" inner join tab_plano_pagto tpp on (tpp.id_plano_pagto = mc.id_plano_pagto)");

struct Vendas {
    Decimal aVista, aPrazo, devolvidas;
};

Vendas vendas(Transaction& tr, const EscopoBalanco& e, const QString& empresa, QString& mensagem)
{
    const Params per{{"i", e.dDataInicial}, {"f", e.dDataFinal}};
    Vendas v;
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores das vendas a vista");
    v.aVista = somaOu0(tr, sqlVendas(kJuncaoPlano, QStringLiteral(" and tpp.qt_parcelas = 1 and tpp.qt_prazo1 = 0"), empresa), per);
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores das vendas a prazo");
    v.aPrazo = somaOu0(tr, sqlVendas(kJuncaoPlano, QStringLiteral(" and tpp.qt_parcelas <> 1 and tpp.qt_prazo1 <> 0"), empresa), per);
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores das vendas devolvidas");
    v.devolvidas = somaOu0(tr, sqlVendas(QString(), QStringLiteral(" and mc.st_devolvido = 'S'"), empresa), per);
    return v;
}

void gravaValoresMotivos(Transaction& tr, TabelaAvalPatrimonio& t, const EscopoBalanco& e, const ProgressoBalanco& p,
                         int grupoContabil)
{
    std::vector<std::pair<int, int>> itens;
    for (Rows q = open(tr, QStringLiteral("select tip.id_item_aval_patrimonio, tip.id_detalhe from tab_item_aval_patrimonio tip"
                                          " inner join tab_motivo_financ tmf on (tmf.id_motivo_financ = tip.id_detalhe)"
                                          " where tip.id_grupo = 3 and tip.id_sub_grupo in (2, 4) and tip.id_detalhe <> 0"
                                          " and tmf.id_gr_contabil = :g order by tip.id_grupo, tip.id_sub_grupo, tip.no_ordem"),
                           {{"g", grupoContabil}});
         q; q.next())
        itens.emplace_back(q[0].asInteger(), q[1].asInteger());
    if (itens.empty())
        return;
    p.etapa(QStringLiteral("Gravando valores dos motivos de movimento financeiro..."), int(itens.size()));
    for (const auto& [it, motivo] : itens) {
        t.GravaValor(it, somaOu0(tr,
                                 QStringLiteral("select sum(mf.vl_baixa) from mov_financeiro mf where mf.dt_emissao between :i and :f"
                                                " and mf.id_motivo_financ = :mot")
                                     + empresaDe(e, "mf.id_empresa"),
                                 {{"i", e.dDataInicial}, {"f", e.dDataFinal}, {"mot", motivo}}));
        p.avanca();
    }
}

}  // namespace detalhe_balanco
using namespace detalhe_balanco;

void ProcessaDemonstrativoResultado(Transaction& tr, const EscopoBalanco& e, const ProgressoBalanco& p, QString& mensagem)
{
    TabelaAvalPatrimonio t(tr, e);
    const Params per{{"i", e.dDataInicial}, {"f", e.dDataFinal}};

    p.etapa(QStringLiteral("Gravando valores das vendas para o demostrativo de resultados..."), 3);
    const Vendas v = vendas(tr, e, empresaDe(e, "mc.id_empresa"), mensagem);
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores das vendas a vista");
    t.GravaValor(item::VendasAVista, v.aVista);
    p.avanca();
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores das vendas a prazo");
    t.GravaValor(item::VendasAPrazo, v.aPrazo);
    p.avanca();
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores das vendas devolvidas");
    t.GravaValor(item::VendasDevolvidas, v.devolvidas, -1);
    p.avanca();
    t.GravaTotalSubGrupo(item::VendasLiquidas);

    p.etapa(QStringLiteral("Gravando valores das despesas variáveis para o demostrativo de resultados..."), 6);
    // Cost of the goods that left in sales: per product, operation class and
    // company, the largest unit average cost on the issue days times the
    // quantity. It and the expected default are expenses of the subgroup
    // like the motive lines, stored with sign 1, so that the variable
    // expenses total their sum and the margin is net sales less them.
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores do custo da mercadoria vendida");
    {
        struct Grupo {
            Decimal maiorUnitario, qtde;
            bool temUnitario = false;
        };
        std::map<std::tuple<QString, QString, int, QString, int, int>, Grupo> grupos;
        CustosUnitarios custos(tr);
        for (Rows q = platform::db::stream(
                 tr,
                 QStringLiteral("select cp.nm_produto, cp.cd_produto, coalesce(tno.id_classe_operacao, 0), tco.ds_classe_operacao,"
                                " mc.id_empresa, mci.id_produto, mc.dt_emissao, coalesce(mci.qt_produto, 0)"
                                " from mov_nf_comercio_item mci left join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                " left join cad_produto cp on (cp.id_produto = mci.id_produto)"
                                " left join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                " left join tab_classe_operacao tco on (tco.id_classe_operacao = tno.id_classe_operacao)"
                                " where mc.id_tp_mov_estoque = 2 and mc.dt_emissao between :i and :f")
                     + empresaDe(e, "mc.id_empresa"),
                 per);
             q; q.next()) {
            Grupo& g = grupos[{q[0].asString(), q[1].asString(), q[2].asInteger(), q[3].asString(), q[4].asInteger(),
                               q[5].asInteger()}];
            const Decimal unitario = custos.unitario(q[4].asInteger(), q[5].asInteger(), q[6].asDate());
            if (!g.temUnitario || unitario > g.maiorUnitario)
                g.maiorUnitario = unitario;
            g.temUnitario = true;
            g.qtde += q[7].asDecimal();
        }
        Decimal cmv;
        for (const auto& [chave, g] : grupos)
            cmv += Arredonda(g.maiorUnitario * g.qtde, 2);
        t.GravaValor(item::Cmv, cmv);
    }
    p.avanca();

    // Expected default: each company's net sales times its rate.
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores do percentual de inadimplência");
    {
        Decimal inadimplencia;
        for (int empresa : empresasDoEscopo(tr, e)) {
            const Decimal taxa = somaOu0(tr, QStringLiteral("select pe.po_inadimplencia_vendas from cad_pessoa pe where pe.id_pessoa = :e"),
                                         {{"e", empresa}});
            if (taxa.isZero())
                continue;
            QString m;
            const Vendas ve = vendas(tr, e, QStringLiteral(" and mc.id_empresa = %1").arg(empresa), m);
            inadimplencia += (ve.aVista + ve.aPrazo - ve.devolvidas) * taxa / Decimal(100);
        }
        mensagem = QStringLiteral("Ocorreram problemas na geração dos valores do percentual de inadimplência");
        t.GravaValor(item::Inadimplencia, inadimplencia);
    }
    p.avanca();

    // The motive lines first, so that both totals cover this run's values.
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores dos motivos de movimento financeiro");
    gravaValoresMotivos(tr, t, e, p, grupoContabil::DespesaFixa);
    gravaValoresMotivos(tr, t, e, p, grupoContabil::DespesaVariavel);
    mensagem = QStringLiteral("Ocorreram problemas na geração do total das despesas");
    t.GravaTotalSubGrupo(item::DespesasVariaveis);
    t.GravaTotalSubGrupo(item::DespesasFixas);

    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores da margem de contribuição");
    t.GravaValor(item::Margem, t.SF(item::VendasLiquidas) - t.SF(item::DespesasVariaveis));
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores do resultado");
    t.GravaValor(item::Resultado, t.SF(item::Margem) - t.SF(item::DespesasFixas));

    p.etapa(QStringLiteral("Gravando procentagem total ..."), 5);
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores da porcentagem total dos registros.");
    for (int sub = 1; sub <= 5; ++sub) {
        t.GravaPercentuais(3, sub);
        p.avanca();
    }
}

// --- Phase C: the sales-goal products ---------------------------------------------

void ProcessaVendasMetaVenda(Transaction& tr, const EscopoBalanco& e, const ProgressoBalanco& p, QString& mensagem)
{
    TabelaAvalPatrimonio t(tr, e);
    const Params per{{"i", e.dDataInicial}, {"f", e.dDataFinal}};
    const QString itens = QStringLiteral(
                              " from mov_nf_comercio_item mci inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                              " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                              " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
                              " inner join tab_tipo_produto ttp on (ttp.id_tp_produto = cp.id_tp_produto)"
                              " where mc.dt_emissao between :i and :f and ((mc.id_st_nf = 3) or (mc.id_st_nf = 5))"
                              " and coalesce(mc.st_devolvido, 'N') <> 'S' and tno.st_estat_venda = 'S'"
                              " and ttp.ct_avaliacao_meta_venda = 'S'")
                          + empresaDe(e, "mc.id_empresa");

    p.etapa(QStringLiteral("Gravando valores das vendas por tipo de produto..."), 4);
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores totais das vendas por meta de venda");
    {
        Rows q = open(tr, QStringLiteral("select sum(mci.vl_total_ajustado), sum(mci.qt_produto)") + itens, per);
        const Decimal valor = q.eof() ? Decimal() : q[0].asDecimal();
        const Decimal qtde = q.eof() ? Decimal() : q[1].asDecimal();
        t.GravaValor(item::MetaValor, valor);
        t.GravaValor(item::MetaQtde, qtde);
        t.GravaValor(item::MetaPreco, qtde > Decimal() ? Arredonda(valor / qtde, 2) : Decimal());
    }
    p.avanca();

    // Each line's cost truncated to the cent, the sum rounded.
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores totais do custo da mercadoria vendida por meta de venda");
    {
        CustosUnitarios custos(tr);
        const std::vector<int> empresas = empresasDoEscopo(tr, e);
        Decimal cmv;
        for (Rows q = platform::db::stream(tr, QStringLiteral("select cp.id_produto, mc.dt_emissao, coalesce(mci.qt_produto, 0)") + itens,
                                           per);
             q; q.next()) {
            const Decimal unitario = e.idEmpresa > 0 ? custos.unitario(e.idEmpresa, q[0].asInteger(), q[1].asDate())
                                                     : custos.unitarioTodas(empresas, q[0].asInteger(), q[1].asDate());
            cmv += custoTruncado(q[2].asDecimal(), unitario);
        }
        t.GravaValor(item::MetaCmv, Arredonda(cmv, 2));
    }
    p.avanca();

    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores totais do custo médio por meta de venda");
    const Decimal qtde = t.S(item::MetaQtde);
    t.GravaValor(item::MetaCustoMedio, qtde > Decimal() ? Arredonda(t.S(item::MetaCmv) / qtde, 2) : Decimal());
    p.avanca();

    // The markup is kept times 10000, so that two stored decimals keep six
    // of the ratio.
    mensagem = QStringLiteral("Ocorreram problemas na geração dos valores totais do markup médio por meta de venda");
    const Decimal custoMedio = t.S(item::MetaCustoMedio);
    t.GravaValor(item::MetaMarkup, custoMedio > Decimal() ? t.S(item::MetaPreco) * Decimal(10000) / custoMedio : Decimal());
    p.avanca();
}

// --- Phase D: the cost-of-goods-sold summary ----------------------------------------

void ProcessaResumoCMV(Transaction& tr, const EscopoBalanco& e, const ProgressoBalanco& p, QString& mensagem)
{
    TabelaAvalPatrimonio t(tr, e);
    const Params per{{"i", e.dDataInicial}, {"f", e.dDataFinal}};
    const QString empresaNf = empresaDe(e, "mc.id_empresa");
    const QString entradas = QStringLiteral("select sum(mc.vl_total_nf) from mov_nf_comercio mc inner join tab_nat_operacao tno"
                                            " on (tno.id_nat_operacao = mc.id_nat_operacao) where mc.dt_saida_entrada between :i"
                                            " and :f and mc.id_tp_mov_estoque in (1, 3, 5)")
                             + empresaNf;
    const QString saidas = QStringLiteral("select sum(mc.vl_total_nf) from mov_nf_comercio mc inner join tab_nat_operacao tno"
                                          " on (tno.id_nat_operacao = mc.id_nat_operacao) where mc.dt_emissao between :i"
                                          " and :f and mc.id_tp_mov_estoque in (2, 4, 6)")
                           + empresaNf;
    const auto passo = [&](const char* msg, int it, const std::function<Decimal()>& valor) {
        mensagem = QString::fromUtf8(msg);
        t.GravaValor(it, valor());
        p.avanca();
    };
    const auto estoqueEm = [&](const QDate& dia) { return estoqueDia(tr, e, dia).total(); };

    p.etapa(QStringLiteral("Gravando valores do resumo do CMV..."), 11);
    passo("Ocorreram problemas na geração dos valores do estoque inicial", item::EstoqueInicial,
          [&] { return estoqueEm(e.dDataInicial.addDays(-1)); });
    passo("Ocorreram problemas na geração dos valores das compras", item::Compras, [&] {
        return somaOu0(tr,
                       QStringLiteral("select sum(mci.vl_custo_real) from mov_nf_comercio_item mci inner join mov_nf_comercio mc"
                                      " on (mc.id_nf_comercio = mci.id_nf_comercio) where mc.dt_saida_entrada between :i and :f"
                                      " and mc.id_tp_mov_estoque = 1")
                           + empresaNf,
                       per);
    });
    passo("Ocorreram problemas na geração dos valores do ICMS das compras", item::IcmsCompras, [&] {
        return somaOu0(tr, QString(entradas).replace(QStringLiteral("sum(mc.vl_total_nf)"), QStringLiteral("sum(mc.vl_icms)"))
                               + QStringLiteral(" and tno.st_hist_compra = 'S'"),
                       per);
    });
    const auto cambial = [&](const char* sinal) {
        return somaOu0(tr,
                       QStringLiteral("select sum(mf.vl_variacao_cambial) from mov_financeiro mf where mf.vl_variacao_cambial %1 0"
                                      " and mf.id_tp_mov_financ = 1 and mf.dt_baixa between :i and :f")
                                   .arg(QLatin1String(sinal))
                               + empresaDe(e, "mf.id_empresa"),
                       per);
    };
    passo("Ocorreram problemas na geração dos valores da variação cambial dos acréscimos", item::CambialAcrescimos,
          [&] { return cambial(">"); });
    passo("Ocorreram problemas na geração dos valores da variação cambial dos descontos", item::CambialDescontos,
          [&] { return cambial("<"); });
    passo("Ocorreram problemas na geração dos valores das entradas em bonificação", item::BonificacaoEntradas,
          [&] { return somaOu0(tr, entradas + QStringLiteral(" and tno.st_bonificacao = 'S'"), per); });
    passo("Ocorreram problemas na geração dos valores totais da devolução de compras", item::DevolucaoCompras,
          [&] { return somaOu0(tr, entradas + QStringLiteral(" and mc.st_devolvido = 'S'"), per); });
    passo("Ocorreram problemas na geração dos valores totais de saídas em bonificação", item::BonificacaoSaidas,
          [&] { return somaOu0(tr, saidas + QStringLiteral(" and tno.st_bonificacao = 'S'"), per); });
    passo("Ocorreram problemas na geração dos valores totais das perdas", item::Perdas,
          [&] { return somaOu0(tr, saidas + QStringLiteral(" and tno.st_perda = 'S'"), per); });
    passo("Ocorreram problemas na geração dos valores totais do estoque final", item::EstoqueFinal,
          [&] { return estoqueEm(e.dDataFinal); });
    // Exchange decreases are stored negative and lower the cost: their
    // size is subtracted like the other reductions.
    passo("Ocorreram problemas na geração dos valores totais do CMV", item::TotalCmv, [&] {
        return t.S(item::EstoqueInicial) + t.S(item::Compras) + t.S(item::CambialAcrescimos) + t.S(item::BonificacaoEntradas)
               - (t.S(item::IcmsCompras) + t.S(item::CambialDescontos).abs() + t.S(item::DevolucaoCompras)
                  + t.S(item::BonificacaoSaidas) + t.S(item::Perdas) + t.S(item::EstoqueFinal));
    });
}

// --- The run ---------------------------------------------------------------------

namespace detalhe_balanco {

void tomaTravaBalanco(platform::db::Database& database, Transaction& tr)
{
    for (;;) {
        try {
            if (exec(tr, QStringLiteral("update SIS_TRAVA_BALANCO set DH_INICIO = current_timestamp where NM_TRAVA = 'BALANCO'")) == 0)
                exec(tr, QStringLiteral("insert into SIS_TRAVA_BALANCO (NM_TRAVA, DH_INICIO) values ('BALANCO', current_timestamp)"));
            return;
        } catch (const DatabaseError& ex) {
            if (!ex.isLockConflict() && !ex.isUpdateConflict() && !ex.isUniqueViolation())
                throw;
            if (tr.active())
                tr.rollback();
            platform::db::pauseBeforeRetry();
        }
    }
    (void)database;
}

}  // namespace detalhe_balanco
using namespace detalhe_balanco;

TemposBalanco AtualizaBalancoPatrimonial(platform::db::Database& database, const EscopoBalanco& escopo)
{
    TemposBalanco tempos;
    QString mensagem = QStringLiteral("Ocorreram problemas ao iniciar a atualização do balanço");
    Transaction tr(&database, Transaction::EndAction::Rollback);
    struct Janela {
        bool aberta = false;
        ~Janela()
        {
            if (aberta)
                FechaProgresso();
        }
    } janela;
    const ProgressoBalanco p{
        [](const QString& titulo, int maximo) {
            IniciaProgresso(QStringLiteral("Aguarde ..."), titulo, QStringLiteral("Aguarde o processamento..."), 0, maximo);
        },
        [] { IncrementaProgresso(); }};
    try {
        tomaTravaBalanco(database, tr);
        MostraProgresso();
        janela.aberta = true;
        QElapsedTimer relogio;
        relogio.start();
        ProcessaBalanco(tr, escopo, p, mensagem);
        tempos.balanco = relogio.restart();
        ProcessaDemonstrativoResultado(tr, escopo, p, mensagem);
        tempos.resultado = relogio.restart();
        ProcessaVendasMetaVenda(tr, escopo, p, mensagem);
        tempos.metaVenda = relogio.restart();
        ProcessaResumoCMV(tr, escopo, p, mensagem);
        tempos.resumoCmv = relogio.restart();
        mensagem = QStringLiteral("Ocorreram problemas ao gravar o balanço do mês");
        tr.commit();
    } catch (const ErroBalanco&) {
        throw;
    } catch (const std::exception& ex) {
        if (tr.active())
            tr.rollback();
        throw ErroBalanco(mensagem + QStringLiteral(": ") + QString::fromUtf8(ex.what()));
    }
    return tempos;
}

}  // namespace accounting
