#include "reports/UnRelFluxoCaixaPrevisto.h"

#include "platform/db/Query.h"
#include "platform/workbook/Workbook.h"

namespace reports {

namespace {

// The filters the listing and the opening balance share, each bound.
QString filtrosFluxoPrevisto(const OpcoesFluxoCaixaPrevisto& o, platform::db::Params& p)
{
    QString where;
    const auto chave = [&](int valor, const char* coluna, const char* nome) {
        if (valor == 0)
            return;
        where += QStringLiteral(" and mf.%1 = :%2").arg(QLatin1String(coluna), QLatin1String(nome));
        p.emplace_back(QLatin1String(nome), valor);
    };
    chave(o.empresa, "ID_EMPRESA", "empresa");
    chave(o.motivo, "ID_MOTIVO_FINANC", "motivo");
    chave(o.centro, "ID_CENTRO_CUSTO", "centro");
    chave(o.pessoa, "ID_PESSOA", "pessoa");
    chave(o.situacao, "ID_SITUACAO_COBRANCA", "situacao");
    if (o.situacao == 0 && !o.ignorar.isEmpty()) {
        // Documents without a situation always stay.
        QStringList nomes;
        for (int i = 0; i < o.ignorar.size(); ++i) {
            const QString nome = QStringLiteral("ign%1").arg(i);
            nomes << QLatin1Char(':') + nome;
            p.emplace_back(nome, o.ignorar[i]);
        }
        where += QStringLiteral(" and (mf.ID_SITUACAO_COBRANCA is null or mf.ID_SITUACAO_COBRANCA not in (%1))")
                     .arg(nomes.join(QLatin1Char(',')));
    }
    if (!o.restricao.isEmpty())
        where += QStringLiteral(" and (") + o.restricao + QLatin1Char(')');
    return where;
}

const QString kDeFluxoPrevisto = QStringLiteral(
    " from MOV_FINANCEIRO mf"
    " left join CAD_PESSOA pe on (pe.ID_PESSOA = mf.ID_PESSOA)"
    " left join TAB_MOTIVO_FINANC tmf on (tmf.ID_MOTIVO_FINANC = mf.ID_MOTIVO_FINANC)");

QString tiposFluxoPrevisto(const OpcoesFluxoCaixaPrevisto& o)
{
    return o.aConfirmar ? QStringLiteral(" and mf.ID_TP_MOV_FINANC between 1 and 4") : QStringLiteral(" and mf.ID_TP_MOV_FINANC in (1,2)");
}

bool temInicialFluxo(const QDate& d) { return d.isValid() && d > platform::db::zeroDate(); }

}  // namespace

SelecaoFinanceira SelecaoFluxoCaixaPrevisto(const OpcoesFluxoCaixaPrevisto& o)
{
    SelecaoFinanceira s;
    QString where = QStringLiteral(" where mf.DT_BAIXA is null") + tiposFluxoPrevisto(o);
    if (temInicialFluxo(o.inicial)) {
        where += QStringLiteral(" and mf.DT_VENCTO between :inicial and :final");
        s.parametros.emplace_back(QStringLiteral("inicial"), o.inicial);
    } else {
        where += QStringLiteral(" and mf.DT_VENCTO <= :final");
    }
    s.parametros.emplace_back(QStringLiteral("final"), o.final);
    where += filtrosFluxoPrevisto(o, s.parametros);
    s.deOnde = kDeFluxoPrevisto + where;
    return s;
}

QString SqlFluxoCaixaPrevisto(const SelecaoFinanceira& s)
{
    return QStringLiteral(
               "select mf.ID_FINANCEIRO, mf.ID_PESSOA, mf.DT_BAIXA, mf.NO_DOCUMENTO, pe.NM_PESQUISA,"
               " coalesce(mf.VL_BAIXA, 0) as VL_BAIXA, mf.ID_TP_MOV_FINANC, mf.DS_HISTORICO, tmf.DS_MOTIVO_FINANC,"
               " mf.DS_OBSERVACAO, mf.DT_VENCTO,"
               " iif(mf.ID_TP_MOV_FINANC in (1, 3), coalesce(mf.VL_BAIXA, 0), 0) as PAGO,"
               " iif(mf.ID_TP_MOV_FINANC in (1, 3), 0, coalesce(mf.VL_BAIXA, 0)) as RECEBIDO")
           + s.deOnde + QStringLiteral(" order by mf.DT_VENCTO, mf.NO_DOCUMENTO, mf.ID_FINANCEIRO");
}

platform::Decimal SaldoInicialFluxoCaixaPrevisto(platform::db::Transaction& tr, const OpcoesFluxoCaixaPrevisto& o)
{
    // With no initial date nothing is overdue before the period.
    if (!temInicialFluxo(o.inicial))
        return platform::Decimal();
    platform::db::Params p{{QStringLiteral("inicial"), o.inicial}};
    const QString sql = QStringLiteral("select sum(iif(mf.ID_TP_MOV_FINANC in (1, 3), -coalesce(mf.VL_BAIXA, 0), coalesce(mf.VL_BAIXA, 0)))")
                        + kDeFluxoPrevisto + QStringLiteral(" where mf.DT_BAIXA is null and mf.DT_VENCTO < :inicial")
                        + tiposFluxoPrevisto(o) + filtrosFluxoPrevisto(o, p);
    platform::db::Rows q = platform::db::open(tr, sql, p);
    return q.eof() || q[0].isNull() ? platform::Decimal() : q[0].asDecimal();
}

int GeraPlanilhaFluxoCaixa(platform::db::Transaction& tr, const OpcoesFluxoCaixaPrevisto& o, const QString& caminho,
                           const std::function<void(int)>& passo)
{
    namespace wb = platform::workbook;
    const SelecaoFinanceira s = SelecaoFluxoCaixaPrevisto(o);
    // The rows first: without any, nothing is written.
    platform::db::Rows q = platform::db::stream(tr, SqlFluxoCaixaPrevisto(s), s.parametros);
    if (q.eof())
        return 0;
    if (passo)
        passo(platform::db::scalarOr<int>(tr, QStringLiteral("select count(*)") + s.deOnde, s.parametros, 0));
    const wb::CellFormat negrito{QString(), true};
    const wb::CellFormat valor{wb::maskFormatCode(QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)"))};
    const wb::CellFormat valorNegrito{valor.numberFormat, true};
    wb::Writer livro(caminho);
    wb::Sheet& folha = livro.addSheet();
    const char* titulos[] = {"Vencimento", "Documento", "Credor/Devedor", "A Pagar", "A Receber", "Motivo", "Historico"};
    for (int c = 0; c < 7; ++c)
        folha.writeText(0, c, QString::fromUtf8(titulos[c]), negrito);
    platform::Decimal pagar, receber;
    int linha = 1;
    for (; !q.eof(); q.next(), ++linha) {
        folha.writeDate(linha, 0, q["DT_VENCTO"].asDate());
        // The number stays text, leading zeros and all.
        folha.writeText(linha, 1, q["NO_DOCUMENTO"].asString().trimmed());
        folha.writeText(linha, 2, q["NM_PESQUISA"].asString().trimmed());
        const platform::Decimal pago = q["PAGO"].asDecimal(), recebido = q["RECEBIDO"].asDecimal();
        folha.writeDecimal(linha, 3, pago, valor);
        folha.writeDecimal(linha, 4, recebido, valor);
        pagar += pago;
        receber += recebido;
        folha.writeText(linha, 5, q["DS_MOTIVO_FINANC"].asString().trimmed());
        folha.writeText(linha, 6, q["DS_HISTORICO"].asString().trimmed());
        if (passo)
            passo(-1);
    }
    folha.writeText(linha, 2, QStringLiteral("Total do Período: "), negrito);
    folha.writeDecimal(linha, 3, pagar, valorNegrito);
    folha.writeDecimal(linha, 4, receber, valorNegrito);
    folha.fitColumns();
    livro.close();
    return linha - 1;
}

}  // namespace reports
