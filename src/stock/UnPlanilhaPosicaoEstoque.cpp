#include "stock/UnPlanilhaPosicaoEstoque.h"

#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnTexto.h"

#include <QFile>

namespace stock {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;
using platform::workbook::CellFormat;
using platform::workbook::SheetPlan;

namespace {

constexpr int kChavesPorListaPosicao = 500;

}  // namespace

QHash<int, CadastroPlanilhaPosicao> CadastrosPlanilhaPosicao(const QList<LinhaPosicaoEstoque>& linhas, Transaction& tr)
{
    QHash<int, CadastroPlanilhaPosicao> out;
    for (int i = 0; i < linhas.size(); i += kChavesPorListaPosicao) {
        QStringList chaves;
        for (int j = i; j < linhas.size() && j < i + kChavesPorListaPosicao; ++j)
            chaves << QString::number(linhas[j].idProduto);
        for (Rows r = platform::db::stream(
                 tr, QStringLiteral("select cp.ID_PRODUTO, pe.NM_PESQUISA, tgp.SG_GR_PRODUTO, ta.NM_ATIVIDADE,"
                                    " tcc.NM_CENTRO_CUSTO, cp.CD_PRODUTO_FAB, cp.DS_CODIGO_IPI, cp.CT_OUTROS_2, cp.CT_OUTROS_3,"
                                    " cp.CT_OUTROS_4, cp.CT_OUTROS_5, cp.CT_OUTROS_6, cp.CT_OUTROS_7, cp.CT_OUTROS_8, cp.CT_OUTROS_9"
                                    " from CAD_PRODUTO cp"
                                    " left join TAB_GRUPO_PRODUTO tgp on tgp.ID_GR_PRODUTO = cp.ID_GR_PRODUTO"
                                    " left join CAD_PESSOA pe on pe.ID_PESSOA = cp.ID_FABRICA"
                                    " left join TAB_CENTRO_CUSTO tcc on tcc.ID_CENTRO_CUSTO = cp.ID_CENTRO_CUSTO"
                                    " left join TAB_ATIVIDADE ta on ta.ID_ATIVIDADE = cp.ID_ATIVIDADE"
                                    " where cp.ID_PRODUTO in (%1)")
                         .arg(chaves.join(QLatin1Char(','))));
             !r.eof(); r.next()) {
            CadastroPlanilhaPosicao c;
            c.fabricante = r[1].asString().trimmed();
            c.sgGrupo = r[2].asString().trimmed();
            c.atividade = r[3].asString().trimmed();
            c.centroCusto = r[4].asString().trimmed();
            c.codigoFabricante = r[5].asString().trimmed();
            c.ncm = r[6].asString().trimmed();
            for (int k = 0; k < 8; ++k)
                c.outros[k] = r[7 + k].asString().trimmed();
            out.insert(r[0].asInteger(), c);
        }
    }
    return out;
}

SheetPlan PlanilhaPosicaoEstoque(const ParametrosPosicaoEstoque& p, const QList<LinhaPosicaoEstoque>& linhas,
                                 const QHash<int, CadastroPlanilhaPosicao>& cadastros, const QString& mascaraQuantidade,
                                 const QString& mascaraValor, const PassoPlanilhaPosicao& passo)
{
    SheetPlan s;
    CellFormat negrito;
    negrito.bold = true;
    QStringList titulos{NomeCategoriaPessoa(QStringLiteral("FABRICANTE")),
                        QStringLiteral("Tipo do Produto"),
                        QStringLiteral("Sigla Grupo"),
                        QStringLiteral("Grupo do Produto"),
                        QStringLiteral("Aplicação do Produto"),
                        QStringLiteral("Centro de Custo")};
    for (int k = 2; k <= 9; ++k)
        titulos << NomeCategoriaPessoa(QStringLiteral("OUTROS %1").arg(k));
    titulos << QStringLiteral("Cod. Interno") << QStringLiteral("Cod. p/ NF") << QStringLiteral("Nome do Produto")
            << QStringLiteral("Unidade") << QStringLiteral("NCM") << QStringLiteral("Estoque") << QStringLiteral("Custo Unit.")
            << QStringLiteral("Custo Total") << QStringLiteral("Venda Unit.") << QStringLiteral("Venda Total")
            << QStringLiteral("% Lucro");
    for (int c = 0; c < titulos.size(); ++c)
        s.text(1, c + 1, titulos[c], negrito);

    CellFormat quantidade, valor, total, percentual;
    quantidade.numberFormat = platform::workbook::numberFormatCode(mascaraQuantidade);
    valor.numberFormat = platform::workbook::numberFormatCode(mascaraValor);
    total.numberFormat = platform::workbook::numberFormatCode(QStringLiteral("###,##0.00"));
    percentual.numberFormat = platform::workbook::numberFormatCode(QStringLiteral("##0.00"));
    const bool semCusto = p.custo == PrecoCusto::Nenhum;
    const bool semVenda = p.venda == PrecoVenda::Nenhum;
    const Decimal cem(100);

    int linha = 2;
    for (const LinhaPosicaoEstoque& l : linhas) {
        if (passo)
            passo(linha - 1, int(linhas.size()));
        const CadastroPlanilhaPosicao c = cadastros.value(l.idProduto);
        QStringList textos{c.fabricante, l.tipo, c.sgGrupo, l.grupo, c.atividade, c.centroCusto};
        for (const QString& o : c.outros)
            textos << o;
        textos << l.codigo << c.codigoFabricante << l.nome << l.unidade << c.ncm;
        for (int k = 0; k < textos.size(); ++k)
            s.text(linha, k + 1, textos[k]);
        const QString n = QString::number(linha);
        s.number(linha, 20, l.estoque, quantidade);
        // The average cost of the sheet divides the stock's value by its
        // quantity whenever both are other than 0, a negative stock too.
        Decimal custo = semCusto ? Decimal() : l.custoUnit;
        if (p.custo == PrecoCusto::CustoMedio && l.estoque != Decimal() && l.custoMedio != Decimal())
            custo = shared::proportionHalfEven(l.custoMedio, Decimal::fromInt64(1), l.estoque);
        const Decimal venda = semVenda ? Decimal() : l.vendaUnit;
        if (!semCusto)
            s.number(linha, 21, custo, valor);
        s.formula(linha, 22, QStringLiteral("=T") + n + QStringLiteral("* U") + n, l.estoque * custo, total);
        if (!semVenda)
            s.number(linha, 23, venda, valor);
        s.formula(linha, 24, QStringLiteral("=T") + n + QStringLiteral("* W") + n, l.estoque * venda, total);
        const Decimal lucro = (venda == Decimal() || custo == Decimal()) ? Decimal() : (venda - custo) / custo * cem;
        s.formula(linha, 25,
                  QStringLiteral("=IF(OR(W%1=0,U%1=0),0,((W%1-U%1)/U%1)*100)").arg(n), lucro, percentual);
        ++linha;
    }
    return s;
}

int GeraPlanilhaPosicaoEstoque(const ParametrosPosicaoEstoque& p, const QString& caminho, const PassoPlanilhaPosicao& passo)
{
    return GeraPlanilhaPosicaoEstoque(p, PosicaoEstoqueAtualizada(p), caminho, passo);
}

int GeraPlanilhaPosicaoEstoque(const ParametrosPosicaoEstoque& p, const QList<LinhaPosicaoEstoque>& linhas,
                               const QString& caminho, const PassoPlanilhaPosicao& passo)
{
    if (linhas.isEmpty())
        return 0;
    QHash<int, CadastroPlanilhaPosicao> cadastros;
    {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        cadastros = CadastrosPlanilhaPosicao(linhas, tr);
    }
    const SheetPlan plano = PlanilhaPosicaoEstoque(p, linhas, cadastros, shared::displayMasks().sMascaraQuantidade,
                                                   shared::displayMasks().sMascaraValor, passo);
    platform::workbook::Writer w(caminho);
    plano.writeTo(w.addSheet(QStringLiteral("Plan1")));
    w.close();
    return int(linhas.size());
}

}  // namespace stock
