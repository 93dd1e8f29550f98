#include "stock/UnProdutosDisponiveisVenda.h"
#include "shared/UnDatas.h"

#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "stock/UnFuncoesEstoque.h"

#include <QDate>

namespace stock {

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using platform::workbook::CellFormat;
using platform::workbook::SheetPlan;

QList<LinhaDisponivelVenda> ProdutosDisponiveisVenda(const ParametrosDisponiveisVenda& p, Transaction& tr)
{
    QString sql = QStringLiteral(
        "select cp.id_produto, cp.nm_produto, cp.cd_produto, cp.ds_unidade, cp.cd_local, ttp.nm_tp_produto, tgp.nm_gr_produto,"
        " pe.nm_pesquisa, tgp.sg_gr_produto, te.nm_atividade, tcc.nm_centro_custo,"
        " coalesce(cpe.qt_entrada_pend, 0) as qt_entrada_pendente, coalesce(cpe.qt_saida_pend, 0) as qt_saida_pendente,"
        " coalesce((select coalesce(estoqueatual, 0) from retorna_posicao_estoque(null, cp.id_produto, :hoje, 0)), 0) as estoqueatual,"
        " cp.ct_outros_2, cp.ct_outros_3, cp.ct_outros_4, cp.ct_outros_5, cp.ct_outros_6, cp.ct_outros_7, cp.ct_outros_8,"
        " cp.ct_outros_9"
        " from cad_produto cp"
        " left join vw_produto_estoque cpe on (cpe.id_produto = cp.id_produto)"
        " left join tab_tipo_produto ttp on (cp.id_tp_produto = ttp.id_tp_produto)"
        " left join tab_grupo_produto tgp on (cp.id_gr_produto = tgp.id_gr_produto)"
        " left join cad_pessoa pe on (cp.id_fabrica = pe.id_pessoa)"
        " left join tab_atividade te on (te.id_atividade = cp.id_atividade)"
        " left join tab_centro_custo tcc on (tcc.id_centro_custo = cp.id_centro_custo)"
        " where cp.st_venda = 'S'");
    Params par{{QStringLiteral("hoje"), shared::hoje()}};
    if (p.tipoProduto != 0) {
        sql += QStringLiteral(" and cp.id_tp_produto = :tipo");
        par.push_back({QStringLiteral("tipo"), p.tipoProduto});
    }
    if (p.grupoProduto != 0) {
        sql += QStringLiteral(" and cp.id_gr_produto = :grupo");
        par.push_back({QStringLiteral("grupo"), p.grupoProduto});
    }
    sql += p.ordemCodigo ? QStringLiteral(" order by 6, 7, 3, 1") : QStringLiteral(" order by 6, 7, 2, 1");

    QList<LinhaDisponivelVenda> out;
    for (Rows r = platform::db::stream(tr, sql, par); !r.eof(); r.next()) {
        LinhaDisponivelVenda l;
        l.idProduto = r[0].asInteger();
        l.nome = r[1].asString().trimmed();
        l.codigo = r[2].asString().trimmed();
        l.unidade = r[3].asString().trimmed();
        l.local = r[4].asString().trimmed();
        l.tipo = r[5].asString().trimmed();
        l.grupo = r[6].asString().trimmed();
        l.fabricante = r[7].asString().trimmed();
        l.sgGrupo = r[8].asString().trimmed();
        l.atividade = r[9].asString().trimmed();
        l.centroCusto = r[10].asString().trimmed();
        l.entradaPendente = r[11].asDecimal();
        l.saidaPendente = r[12].asDecimal();
        l.estoque = r[13].asDecimal();
        for (int k = 0; k < 8; ++k)
            l.outros[k] = r[14 + k].asString().trimmed();
        // Without the box: only products with a stock or a pending movement.
        if (!p.incluirSemMovimento && l.entradaPendente == Decimal() && l.saidaPendente <= Decimal() && l.estoque == Decimal())
            continue;
        const Decimal livre = l.estoque - l.saidaPendente;
        l.disponivel = livre > Decimal() ? livre : Decimal();
        l.previsto = livre + l.entradaPendente;
        out.append(l);
    }
    return out;
}

QList<LinhaDisponivelVenda> ProdutosDisponiveisVendaAtualizado(const ParametrosDisponiveisVenda& p)
{
    RecalculaEstoqueCustoMedio(0, shared::hoje());
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    return ProdutosDisponiveisVenda(p, tr);
}

SheetPlan PlanilhaDisponiveisVenda(const QList<LinhaDisponivelVenda>& linhas, bool reservado, bool previsto,
                                   const QString& mascaraQuantidade, const std::function<void()>& passo)
{
    SheetPlan s;
    CellFormat negrito, quantidade;
    negrito.bold = true;
    quantidade.numberFormat = platform::workbook::numberFormatCode(mascaraQuantidade);
    QStringList titulos{NomeCategoriaPessoa(QStringLiteral("FABRICANTE")), QStringLiteral("Tipo do Produto"),
                        QStringLiteral("Grupo do Produto"), QStringLiteral("Aplicação"), QStringLiteral("Centro de Custo")};
    for (int k = 2; k <= 9; ++k)
        titulos << NomeCategoriaPessoa(QStringLiteral("OUTROS %1").arg(k));
    titulos << QStringLiteral("Nome do Produto") << QStringLiteral("Código do Produto") << QStringLiteral("Unid")
            << QStringLiteral("Disponível");
    if (reservado)
        titulos << QStringLiteral("Reservado") << QStringLiteral("Estoque");
    if (previsto)
        titulos << QStringLiteral("Entrada Prevista") << QStringLiteral("Estoque Previsto");
    for (int c = 0; c < titulos.size(); ++c)
        s.text(1, c + 1, titulos[c], negrito);
    int n = 2;
    for (const LinhaDisponivelVenda& l : linhas) {
        if (passo)
            passo();
        QStringList textos{l.fabricante, l.tipo, l.sgGrupo, l.atividade, l.centroCusto};
        for (const QString& o : l.outros)
            textos << o;
        textos << l.nome << l.codigo << l.unidade;
        int c = 1;
        for (const QString& t : textos)
            s.text(n, c++, t);
        s.number(n, c++, l.disponivel, quantidade);
        if (reservado) {
            s.number(n, c++, l.saidaPendente, quantidade);
            s.number(n, c++, l.estoque, quantidade);
        }
        if (previsto) {
            s.number(n, c++, l.entradaPendente, quantidade);
            s.number(n, c++, l.previsto, quantidade);
        }
        ++n;
    }
    return s;
}

}  // namespace stock
