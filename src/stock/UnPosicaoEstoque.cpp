#include "stock/UnPosicaoEstoque.h"
#include "shared/UnDatas.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnValoresProduto.h"
#include "stock/UnFuncoesEstoque.h"

#include <QHash>

#include <vector>

namespace stock {

using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

// Whether the position procedure's mode lets the stock through.
bool passaModo(SituacaoEstoque s, Decimal q)
{
    switch (s) {
    case SituacaoEstoque::ComEstoque:
        return q != Decimal();
    case SituacaoEstoque::SemEstoque:
        // The products without stock show what they lack.
        return q <= Decimal();
    case SituacaoEstoque::Positivo:
        return q > Decimal();
    case SituacaoEstoque::Negativo:
        return q < Decimal();
    case SituacaoEstoque::Todos:
        break;
    }
    return true;
}

QList<ItemLista> lista(const QString& sql)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QList<ItemLista> out;
    for (Rows r = platform::db::stream(tr, sql); !r.eof(); r.next())
        out.append({r[0].asInteger(), r[1].asString().trimmed()});
    return out;
}

}  // namespace

const QStringList& SituacoesEstoque()
{
    static const QStringList s{QStringLiteral("Com Estoque"), QStringLiteral("Sem Estoque"),
                               QStringLiteral("Estoque Positivo"), QStringLiteral("Estoque Negativo"),
                               QStringLiteral("Todos")};
    return s;
}

const QStringList& PrecosCusto()
{
    static const QStringList s{QStringLiteral("<NENHUM>"), QStringLiteral("COMPRA"), QStringLiteral("CUSTO"),
                               QStringLiteral("BASE"), QStringLiteral("CUSTO MÉDIO")};
    return s;
}

const QStringList& PrecosVenda()
{
    static const QStringList s{QStringLiteral("<NENHUM>"), QStringLiteral("MÍNIMO"),  QStringLiteral("MÁXIMO"),
                               QStringLiteral("ATACADO"),  QStringLiteral("VAREJO"), QStringLiteral("TABELA DE PREÇO")};
    return s;
}

Decimal MargemLucro(Decimal custo, Decimal venda)
{
    if (custo <= Decimal() || venda <= Decimal())
        return Decimal();
    return shared::proportionRoundedHalfUp(venda - custo, Decimal::fromInt64(100), custo, 2);
}

bool EntraNaMargem(const LinhaPosicaoEstoque& l) { return l.custoTotal > Decimal() && l.vendaTotal > Decimal(); }

Decimal TotaisPosicaoEstoque::lucro() const { return MargemLucro(custoMargem, vendaMargem); }

void TotaisPosicaoEstoque::soma(const LinhaPosicaoEstoque& l)
{
    if (l.estoque > Decimal())
        estoque += l.estoque;
    custo += l.custoTotal;
    venda += l.vendaTotal;
    if (EntraNaMargem(l)) {
        custoMargem += l.custoTotal;
        vendaMargem += l.vendaTotal;
    }
}

QString PadraoInicio(const QString& inicio)
{
    QString s;
    for (const QChar c : inicio) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            s += QLatin1Char('\\');
        s += c;
    }
    return s + QLatin1Char('%');
}

QList<LinhaPosicaoEstoque> PosicaoEstoque(const ParametrosPosicaoEstoque& p, Transaction& tr, int limiteProdutoAProduto)
{
    // The products and their prices under the filters.
    QString sql = QStringLiteral(
        "select cp.ID_PRODUTO, cp.CD_PRODUTO, cp.NM_PRODUTO, cp.DS_UNIDADE, ttp.NM_TP_PRODUTO, tgp.NM_GR_PRODUTO,"
        " cp.CD_LOCAL, cp.VL_COMPRA, cp.VL_CUSTO, cp.VL_PRECO_BASE, cp.VL_MINIMO, cp.VL_MAXIMO, cp.VL_ATACADO,"
        " cp.VL_VENDA"
        " from CAD_PRODUTO cp"
        " left join TAB_TIPO_PRODUTO ttp on ttp.ID_TP_PRODUTO = cp.ID_TP_PRODUTO"
        " left join TAB_GRUPO_PRODUTO tgp on tgp.ID_GR_PRODUTO = cp.ID_GR_PRODUTO"
        " where 0 = 0");
    Params par;
    if (!p.local.trimmed().isEmpty()) {
        sql += QStringLiteral(" and upper(cp.CD_LOCAL) like :local escape '\\'");
        par.push_back({QStringLiteral("local"), PadraoInicio(p.local.trimmed().toUpper())});
    }
    const auto igual = [&](int valor, const char* coluna, const char* nome) {
        if (valor == 0)
            return;
        sql += QStringLiteral(" and %1 = :%2").arg(QLatin1String(coluna), QLatin1String(nome));
        par.push_back({QLatin1String(nome), valor});
    };
    igual(p.tipoProduto, "cp.ID_TP_PRODUTO", "tipo");
    igual(p.grupoProduto, "cp.ID_GR_PRODUTO", "grupo");
    igual(p.centroCusto, "cp.ID_CENTRO_CUSTO", "centro");
    if (p.apenasInventario)
        sql += QStringLiteral(" and ttp.ST_INVENTARIO = 'S'");
    if (p.apenasDisponiveisVenda)
        sql += QStringLiteral(" and cp.ST_VENDA = 'S'");
    sql += p.ordemCodigo ? QStringLiteral(" order by ttp.NM_TP_PRODUTO, tgp.NM_GR_PRODUTO, cp.CD_PRODUTO, cp.ID_PRODUTO")
                         : QStringLiteral(" order by ttp.NM_TP_PRODUTO, tgp.NM_GR_PRODUTO, cp.NM_PRODUTO, cp.ID_PRODUTO");

    struct Produto {
        LinhaPosicaoEstoque l;
        Decimal precos[7];  // purchase, cost, base, minimum, maximum, wholesale, sale
    };
    std::vector<Produto> produtos;
    for (Rows r = platform::db::stream(tr, sql, par); !r.eof(); r.next()) {
        Produto x;
        x.l.idProduto = r[0].asInteger();
        x.l.codigo = r[1].asString().trimmed();
        x.l.nome = r[2].asString().trimmed();
        x.l.unidade = r[3].asString().trimmed();
        x.l.tipo = r[4].asString().trimmed();
        x.l.grupo = r[5].asString().trimmed();
        x.l.local = r[6].asString().trimmed();
        for (int i = 0; i < 7; ++i)
            x.precos[i] = r[7 + i].asDecimal();
        produtos.push_back(std::move(x));
    }

    // Their positions at the date: from the position procedure product by
    // product for a short list; for a long one, in one pass over the daily
    // rows in force that day (each row holds from its day to
    // DT_FIM_POSICAO, kept by the database), the same sums the procedure
    // makes (the value of each row rounded to four places, as it adds).
    // A product never stocked has no row in force: its sum is null, which
    // "Sem Estoque" takes in.
    struct Posicao {
        Decimal estoque, custoMedio;
        bool nulo = true;
    };
    QHash<int, Posicao> posicoes;
    const QVariant empresa = p.empresa != 0 ? QVariant(p.empresa) : QVariant(QMetaType(QMetaType::Int));
    if (int(produtos.size()) <= limiteProdutoAProduto) {
        for (const Produto& x : produtos) {
            const Rows r = platform::db::open(tr,
                                              QStringLiteral("select ESTOQUEATUAL, CUSTOMEDIO"
                                                             " from RETORNA_POSICAO_ESTOQUE(:empresa, :produto, :dia, 4)"),
                                              {{QStringLiteral("empresa"), empresa},
                                               {QStringLiteral("produto"), x.l.idProduto},
                                               {QStringLiteral("dia"), p.data}});
            if (!r.eof() && !r[0].isNull())
                posicoes.insert(x.l.idProduto, {r[0].asDecimal(), r[1].asDecimal(), false});
        }
    } else {
        Params pp{{QStringLiteral("dia"), p.data}};
        QString todas = QStringLiteral(
            "select m.ID_PRODUTO, sum(coalesce(m.QT_ESTOQUE_ATUAL, 0)),"
            " sum(cast(coalesce(m.QT_ESTOQUE_ATUAL, 0) * coalesce(m.VL_CUSTO_MEDIO, 0) as numeric(18,4)))"
            " from MOV_PRODUTO_ESTOQUE m where m.DT_MOVIMENTO + 0 <= :dia and m.DT_FIM_POSICAO >= :dia");
        if (p.empresa != 0) {
            todas += QStringLiteral(" and m.ID_EMPRESA = :empresa");
            pp.push_back({QStringLiteral("empresa"), p.empresa});
        }
        todas += QStringLiteral(" group by m.ID_PRODUTO");
        for (Rows r = platform::db::stream(tr, todas, pp); !r.eof(); r.next())
            posicoes.insert(r[0].asInteger(), {r[1].asDecimal(), r[2].asDecimal(), false});
    }

    QList<LinhaPosicaoEstoque> out;
    for (Produto& x : produtos) {
        LinhaPosicaoEstoque& l = x.l;
        const Posicao pos = posicoes.value(l.idProduto);
        const Decimal q = pos.estoque;
        // The situation's filter on the stock: exactly 0 is neither with
        // nor without stock.
        bool entra = true;
        switch (p.situacao) {
        case SituacaoEstoque::ComEstoque:
            entra = q != Decimal();
            break;
        case SituacaoEstoque::SemEstoque:
            entra = q < Decimal() || pos.nulo;
            break;
        case SituacaoEstoque::Negativo:
            entra = q < Decimal();
            break;
        case SituacaoEstoque::Positivo:
            entra = q > Decimal();
            break;
        case SituacaoEstoque::Todos:
            break;
        }
        if (!entra)
            continue;
        // The stock columns under the situation's own mode.
        if (passaModo(p.situacao, q)) {
            l.estoque = q;
            l.custoMedio = Arredonda(pos.custoMedio, 2);
        }
        const bool positivo = l.estoque > Decimal();
        switch (p.custo) {
        case PrecoCusto::Nenhum:
            break;
        case PrecoCusto::Compra:
        case PrecoCusto::Custo:
        case PrecoCusto::Base:
            l.custoUnit = x.precos[int(p.custo) - 1];
            l.custoTotal = positivo ? shared::productHalfEven(l.estoque, l.custoUnit) : Decimal();
            break;
        case PrecoCusto::CustoMedio:
            if (positivo && l.custoMedio > Decimal()) {
                l.custoUnit = shared::proportionHalfEven(l.custoMedio, Decimal::fromInt64(1), l.estoque);
                l.custoTotal = l.custoMedio;
            }
            break;
        }
        switch (p.venda) {
        case PrecoVenda::Nenhum:
            break;
        case PrecoVenda::TabelaPreco:
            l.vendaUnit = (p.tabelaNormal || p.tabelaPromocional)
                              ? RetornaPrecoTabelaVigente(p.tabelaNormal, p.tabelaPromocional, l.idProduto)
                              : Decimal();
            break;
        default:
            l.vendaUnit = x.precos[2 + int(p.venda)];
            break;
        }
        if (p.venda != PrecoVenda::Nenhum)
            l.vendaTotal = positivo ? shared::productHalfEven(l.estoque, l.vendaUnit) : Decimal();
        if (p.custo != PrecoCusto::Nenhum && p.venda != PrecoVenda::Nenhum && positivo)
            l.lucro = MargemLucro(l.custoUnit, l.vendaUnit);
        out.append(l);
    }
    return out;
}

QList<LinhaPosicaoEstoque> PosicaoEstoqueAtualizada(const ParametrosPosicaoEstoque& p)
{
    RecalculaEstoqueCustoMedio(0, p.data);
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    return PosicaoEstoque(p, tr);
}

QList<ItemLista> ListaEmpresasProprias()
{
    return lista(QStringLiteral("select ID_PESSOA, NM_PESQUISA from CAD_PESSOA where CT_EMPRESA = 'S' order by NM_PESQUISA"));
}

QList<ItemLista> ListaTiposProduto()
{
    return lista(QStringLiteral("select ID_TP_PRODUTO, NM_TP_PRODUTO from TAB_TIPO_PRODUTO order by NM_TP_PRODUTO"));
}

QList<ItemLista> ListaGruposProduto()
{
    return lista(QStringLiteral("select ID_GR_PRODUTO, NM_GR_PRODUTO from TAB_GRUPO_PRODUTO order by NM_GR_PRODUTO"));
}

QList<ItemLista> ListaCentrosCusto()
{
    return lista(QStringLiteral("select ID_CENTRO_CUSTO, NM_CENTRO_CUSTO from TAB_CENTRO_CUSTO order by NM_CENTRO_CUSTO"));
}

QList<ItemLista> ListaFabricantes()
{
    return lista(QStringLiteral("select ID_PESSOA, NM_PESQUISA from CAD_PESSOA where CT_FABRICA = 'S' order by NM_PESQUISA"));
}

QList<ItemLista> ListaAtividades()
{
    return lista(QStringLiteral("select ID_ATIVIDADE, NM_ATIVIDADE from TAB_ATIVIDADE order by NM_ATIVIDADE"));
}

QList<ItemLista> ListaTabelasPrecoVigentes()
{
    return lista(QStringLiteral("select ID_TABELA_PRECO, DS_TABELA_PRECO from TAB_TABELA_PRECO"
                                " where coalesce(ST_TABELA_ATIVA, 'S') = 'S'"
                                " and (DT_VALIDADE_FINAL is null or DT_VALIDADE_FINAL >= ") + shared::hojeSql() + QStringLiteral(")"
                                " order by DS_TABELA_PRECO"));
}

}  // namespace stock
