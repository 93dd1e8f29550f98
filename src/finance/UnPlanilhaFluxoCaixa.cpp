#include "finance/UnPlanilhaFluxoCaixa.h"

#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"

using platform::Decimal;
using namespace platform::db;

namespace finance {

const char* const kSemRegistroPlanilhaFluxo = "Não foi encontrado nenhum registro para geração do arquivo.";
const char* const kNomePlanilhaFluxo = "Planilha de Previsão do Fluxo de Caixa";

std::vector<LinhaPrevisaoFluxo> LePrevisaoFluxo(Transaction& tr, const QDate& inicial, const QDate& final,
                                                std::optional<int> empresa,
                                                const TRestricaoAcessoFinanceiroUsuario& restricao)
{
    std::vector<LinhaPrevisaoFluxo> linhas;
    if (restricao.TipoAcessoFinanceiro == opSemAcesso)
        return linhas;
    const bool receitas = restricao.TipoAcessoFinanceiro != opSomentePagar;
    const bool despesas = restricao.TipoAcessoFinanceiro != opSomenteReceber;
    QString sql = QStringLiteral(
        " select mpd.dt_ajustada, mpd.vl_rec_prevista, mpd.vl_rec_lancada, mpd.vl_programado, mpd.vl_lancado,"
        " tmf.ds_motivo_financ, pe.nm_pesquisa from mov_previsao_despesa mpd"
        " left join cad_pessoa pe on (pe.id_pessoa = mpd.id_empresa)"
        " left join tab_motivo_financ tmf on (tmf.id_motivo_financ = mpd.id_motivo_financ)"
        " where mpd.dt_ajustada between :inicial and :final");
    Params p{{QStringLiteral("inicial"), inicial}, {QStringLiteral("final"), final}};
    if (empresa) {
        sql += QStringLiteral(" and mpd.id_empresa = :empresa");
        p.emplace_back(QStringLiteral("empresa"), *empresa);
    }
    if (restricao.bSomenteCategoriaLiberado)
        sql += QStringLiteral(" and tmf.st_categoria_liberado = 'S'");
    sql += QStringLiteral(" order by mpd.dt_ajustada, mpd.id_motivo_financ, mpd.id_previsao_despesa");
    for (Rows r = stream(tr, sql, p); !r.eof(); r.next()) {
        LinhaPrevisaoFluxo l;
        l.data = r["DT_AJUSTADA"].asDate();
        l.motivo = r["DS_MOTIVO_FINANC"].asString();
        l.empresa = r["NM_PESQUISA"].asString();
        if (receitas) {
            l.recPrevista = r["VL_REC_PREVISTA"].asDecimal();
            l.recLancada = r["VL_REC_LANCADA"].asDecimal();
        }
        if (despesas) {
            l.programado = r["VL_PROGRAMADO"].asDecimal();
            l.lancado = r["VL_LANCADO"].asDecimal();
        }
        // A row whose only amounts are hidden from the user is left out.
        if ((!receitas || !despesas) && l.recPrevista.isZero() && l.recLancada.isZero() && l.programado.isZero()
            && l.lancado.isZero())
            continue;
        linhas.push_back(std::move(l));
    }
    return linhas;
}

void GravaPlanilhaFluxoCaixa(const QString& caminho, const std::vector<LinhaPrevisaoFluxo>& linhas, const QDate& inicial,
                             const Decimal& saldoInicial)
{
    namespace wb = platform::workbook;
    const QString mascaraValor = wb::maskFormatCode(QStringLiteral("#.##0,00;\\(#.##0,00\\)"));
    const QString mascaraSaldo = wb::maskFormatCode(QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)"));
    wb::CellFormat negrito;
    negrito.bold = true;
    wb::CellFormat valor;
    valor.numberFormat = mascaraValor;
    wb::CellFormat cor;
    cor.fillColor = kCorTotalFluxo;
    wb::CellFormat saldoCor = cor;
    saldoCor.numberFormat = mascaraSaldo;

    wb::Writer livro(caminho);
    wb::Sheet& plan = livro.addSheet(QStringLiteral("Plan1"));
    static const char* const titulos[] = {"Data", "Motivo", "Zodurad", "Receita Prevista", "Receita Lançada", "Receita Total",
                                          "Despesa Programada", "Despesa Lançada", "Despesa Total", "Saldo do Dia",
                                          "Saldo Acumulado"};
    for (int c = 0; c < 11; ++c)
        plan.writeText(0, c, QString::fromUtf8(titulos[c]), negrito);

    // Row 2: the opening balance, coloured as a total row.
    for (int c = 0; c < 11; ++c)
        plan.writeBlank(1, c, cor);
    plan.writeText(1, 0, inicial.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")), cor);
    plan.writeText(1, 1, QStringLiteral("Saldo Inicial"), cor);
    plan.writeDecimal(1, 9, saldoInicial, saldoCor);
    plan.writeDecimal(1, 10, saldoInicial, saldoCor);

    // Rows are numbered from 1 in the formulas; `linha` is the sheet's row
    // number (1-based) of the row being written.
    int linha = 3;
    int inicioDia = 3;
    Decimal acumulado = saldoInicial;
    Decimal soma[6];  // D..I of the current day
    const auto totalDiario = [&](const QDate& dia) {
        const int r = linha - 1;  // 0-based
        for (int c = 0; c < 11; ++c)
            plan.writeBlank(r, c, cor);
        // The day as text, month first, as the sheet has always shown it.
        plan.writeText(r, 0, dia.toString(QStringLiteral("MM/dd/yyyy")), cor);
        plan.writeText(r, 1, QStringLiteral("Total Diário"), cor);
        for (int k = 0; k < 6; ++k) {
            const QString col = QString(QChar(u'D' + k));
            plan.writeFormula(r, 3 + k,
                              QStringLiteral("=SUM(%1%2:%1%3)").arg(col).arg(inicioDia).arg(linha - 1),
                              soma[k], cor);
        }
        const Decimal saldoDia = soma[2] - soma[5];
        acumulado += saldoDia;
        plan.writeFormula(r, 9, QStringLiteral("=F%1 - I%1").arg(linha), saldoDia, saldoCor);
        plan.writeFormula(r, 10, QStringLiteral("=K%1 + J%2").arg(inicioDia - 1).arg(linha), acumulado, saldoCor);
        for (Decimal& s : soma)
            s = Decimal();
        ++linha;
        inicioDia = linha;
    };

    QDate dia = linhas.empty() ? QDate() : linhas.front().data;
    for (const LinhaPrevisaoFluxo& l : linhas) {
        if (l.data != dia) {
            totalDiario(dia);
            dia = l.data;
        }
        const int r = linha - 1;
        plan.writeDate(r, 0, l.data);
        plan.writeText(r, 1, l.motivo);
        plan.writeText(r, 2, l.empresa);
        const Decimal valores[6] = {l.recPrevista, l.recLancada, l.recPrevista + l.recLancada,
                                    l.programado,  l.lancado,    l.programado + l.lancado};
        for (int k = 0; k < 6; ++k) {
            plan.writeDecimal(r, 3 + k, valores[k], valor);
            soma[k] += valores[k];
        }
        ++linha;
    }
    if (!linhas.empty())
        totalDiario(dia);
    plan.fitColumns();
    livro.close();
}

}  // namespace finance
