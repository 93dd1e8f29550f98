/*
 * Builds the planned-versus-realised workbook from rows already stored in mov_previsto_realizado.
 * Data passes through three stages: the rows are read in sheet order, turned into sheet rows with
 * an opening balance and one balance row after each day, and written cell by cell. The middle
 * stage touches neither database nor file and depends on the day order set by the query.
 * GeraPlanilhaComparativo runs the stages after its checks and keeps the progress window open
 * around them.
 */
#include "accounting/UnGerarPlanilhaComparativoPrevistoRealizado.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnProgresso.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace accounting {

using platform::Decimal;

// Sorting by day first is what MontaPlanilhaComparativo relies on to close each day once. The row
// id comes last so that rows equal in day, type and motive keep the same order from run to run.
// The accounting group is optional, hence its left join.
std::vector<LinhaPrevistoRealizado> LeLinhasPrevistoRealizado(platform::db::Transaction& tr, const QDate& inicial, const QDate& final,
                                                              int idEmpresa)
{
    std::vector<LinhaPrevistoRealizado> saida;
    const QString sql = QStringLiteral(
        "select mpr.dt_movimento, ftf.id_tp_mov_financ, ftf.ds_tp_mov_financ, tgm.nm_grupo_motivo, tmf.ds_motivo_financ, "
        "tot.ds_opcao_tabela, mpr.vl_previsto, mpr.vl_realizado, mpr.vl_diferenca, mpr.po_variacao, mpr.cd_indicador "
        "from mov_previsto_realizado mpr "
        "inner join tab_motivo_financ tmf on tmf.id_motivo_financ = mpr.id_motivo_financ "
        "inner join fix_tp_mov_financ ftf on ftf.id_tp_mov_financ = tmf.id_tp_mov_financ "
        "inner join tab_grupo_motivo tgm on tgm.id_grupo_motivo = tmf.id_grupo_motivo "
        "left join tab_opcao_tabela tot on tot.id_opcao_tabela = tmf.id_gr_contabil "
        "where mpr.dt_movimento between :inicio and :fim and mpr.id_empresa = :empresa "
        "order by mpr.dt_movimento, ftf.ds_tp_mov_financ, tmf.ds_motivo_financ, mpr.id_previsto_realizado");
    // Columns are read by position, so the select list and the indexes 0 to 10 below must be
    // changed together.
    for (platform::db::Rows r = platform::db::stream(tr, sql, {{"inicio", inicial}, {"fim", final}, {"empresa", idEmpresa}});
         !r.eof(); r.next()) {
        LinhaPrevistoRealizado l;
        l.dia = r[0].asDate();
        l.tipoMovimento = r[1].asInteger();
        l.dsTipoMovimento = r[2].asString().trimmed();
        l.nmGrupoMotivo = r[3].asString().trimmed();
        l.dsMotivo = r[4].asString().trimmed();
        l.dsGrupoContabil = r[5].asString().trimmed();
        l.previsto = r[6].asDecimal();
        l.realizado = r[7].asDecimal();
        l.diferenca = r[8].asDecimal();
        l.variacao = r[9].asDecimal();
        l.indicador = r[10].asString().trimmed();
        saida.push_back(l);
    }
    return saida;
}

namespace {

// Decides just the sign with which a row enters the balances; the detail rows show their amounts
// as stored.
bool comparativoLadoPagador(int tipoMovimento)
{
    return tipoMovimento == 1 || tipoMovimento == 3 || tipoMovimento == 5;
}

// Builds an opening or a day balance row. The opening row keeps difference and variation at 0,
// since both of its sides are the same amount.
LinhaPlanilhaComparativo saldoComparativo(LinhaPlanilhaComparativo::Tipo tipo, const QDate& dia, const Decimal& previsto,
                                          const Decimal& realizado)
{
    LinhaPlanilhaComparativo l;
    l.tipo = tipo;
    l.dia = dia;
    l.dsTipoMovimento = QStringLiteral("Saldo");
    l.previsto = previsto;
    l.realizado = realizado;
    if (tipo == LinhaPlanilhaComparativo::Tipo::SaldoDia) {
        // A planned balance of 1000 and a realised one of 1200 give a difference of 200 and a
        // variation of 20. With a planned balance of zero or below, a ratio would be undefined or
        // have a misleading sign, so 999 is given.
        l.diferenca = realizado - previsto;
        // A ratio shown as a percentage: no amount comes from it.
        l.variacao = previsto > Decimal() ? l.diferenca.toDouble() / previsto.toDouble() * 100.0 : 999.0;
    }
    return l;
}

}  // namespace

// Keeps two running balances, planned and realised, that carry over from day to day. Example:
// opening 1000, a receipt planned 500 and realised 450, a payment planned 200 and realised 300;
// the day closes at 1300 planned and 1150 realised, a difference of -150.
std::vector<LinhaPlanilhaComparativo> MontaPlanilhaComparativo(const std::vector<LinhaPrevistoRealizado>& linhas,
                                                               const Decimal& saldoInicial, const QDate& inicial)
{
    using Tipo = LinhaPlanilhaComparativo::Tipo;
    std::vector<LinhaPlanilhaComparativo> saida;
    if (linhas.empty())
        return saida;
    saida.push_back(saldoComparativo(Tipo::SaldoInicial, inicial.addDays(-1), saldoInicial, saldoInicial));
    Decimal saldoPrevisto = saldoInicial, saldoRealizado = saldoInicial;
    Decimal previstoDia, realizadoDia;
    // Starts at the first day that has rows, not at the start of the period. Days without rows get
    // no balance row. The early return above guarantees that a first row exists.
    QDate dia = linhas.front().dia;
    // Adds the day's net movement to the running balances, emits the balance row and clears the
    // day's sums. It uses the current value of dia, so it has to run before dia moves on to the
    // next day.
    const auto fechaDia = [&] {
        saldoPrevisto += previstoDia;
        saldoRealizado += realizadoDia;
        saida.push_back(saldoComparativo(Tipo::SaldoDia, dia, saldoPrevisto, saldoRealizado));
        previstoDia = Decimal();
        realizadoDia = Decimal();
    };
    for (const LinhaPrevistoRealizado& l : linhas) {
        // A change of day closes the previous one. Rows out of day order would close the same day
        // several times.
        if (l.dia != dia) {
            fechaDia();
            dia = l.dia;
        }
        LinhaPlanilhaComparativo d;
        d.tipo = Tipo::Detalhe;
        d.dia = l.dia;
        d.dsTipoMovimento = l.dsTipoMovimento;
        d.nmGrupoMotivo = l.nmGrupoMotivo;
        d.dsMotivo = l.dsMotivo;
        d.dsGrupoContabil = l.dsGrupoContabil;
        d.previsto = l.previsto;
        d.realizado = l.realizado;
        // Difference, variation and indicator are taken over from the table and not recomputed, so
        // the details match the comparison run; only the balance rows are calculated here.
        d.diferenca = l.diferenca;
        d.variacao = l.variacao.toDouble();
        d.indicador = l.indicador;
        saida.push_back(d);
        if (comparativoLadoPagador(l.tipoMovimento)) {
            previstoDia -= l.previsto;
            realizadoDia -= l.realizado;
        } else {
            previstoDia += l.previsto;
            realizadoDia += l.realizado;
        }
    }
    // The last day has no following row to trigger its closing, so it is closed here.
    fechaDia();
    return saida;
}

// The comparison is exact, which works because the reader trims the stored text. An empty
// indicator also falls through to the last mark.
MarcaIndicador MarcaIndicadorComparativo(const QString& indicador)
{
    if (indicador == QLatin1String("1"))
        return {116, 0x00B050};
    if (indicador == QLatin1String("2"))
        return {103, 0xFF0000};
    return {110, 0x1F497D};
}

// Creates the folder as well as naming the file, so the writer can be opened on the result. A
// failure here is thrown as a runtime error, not raised through refuse as the checks on the input
// are.
QString CaminhoPlanilhaComparativo(const QString& nome)
{
    const QString caminho = shared::workbookPath(platform::programFolder(), nome);
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta)).toStdString());
    return caminho;
}

// Rows and columns count from 0 here: the titles are on row 0 and the data starts on row 1.
// Balance rows differ from details by their fill and by having no mark.
void GravaPlanilhaComparativo(const QString& caminho, const std::vector<LinhaPlanilhaComparativo>& linhas)
{
    namespace wb = platform::workbook;
    using Tipo = LinhaPlanilhaComparativo::Tipo;
    constexpr int kCorSaldo = 0x92CDDC;
    wb::Writer w(caminho);
    wb::Sheet& s = w.addSheet();
    if (!linhas.empty()) {
        wb::CellFormat titulo;
        titulo.bold = true;
        const QString titulos[] = {QStringLiteral("Dia"),          QStringLiteral("Mês"),
                                   QStringLiteral("Ano"),          QStringLiteral("Tipo"),
                                   QStringLiteral("Grupo Motivo"), QStringLiteral("Motivo"),
                                   QStringLiteral("Grupo Contábil"), QStringLiteral("Valor Previsto"),
                                   QStringLiteral("Valor Realizado"), QStringLiteral("Diferença"),
                                   QStringLiteral("Variação"),     QStringLiteral("Indicador")};
        // The count must match both the titles array and the columns 0 to 11 written for each row
        // below.
        for (int c = 0; c < 12; ++c)
            s.writeText(0, c, titulos[c], titulo);
    }
    const QString moeda = wb::maskFormatCode(QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)"));
    const QString percentual = wb::maskFormatCode(QStringLiteral("##0,00\\%;\\(##0,00\\%)"));
    // The upper limit is held at 1 or more, so an empty list still gives a valid range.
    IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando a planilha comparativo previsto x realizado..."),
                    QStringLiteral("Aguarde o processamento..."), 1, std::max<int>(1, int(linhas.size())));
    int linha = 1;
    for (const LinhaPlanilhaComparativo& l : linhas) {
        const bool saldo = l.tipo != Tipo::Detalhe;
        wb::CellFormat texto, valor, variacao;
        valor.numberFormat = moeda;
        // The opening row has no variation, and its 0 is shown with the money mask instead of as a
        // percentage.
        variacao.numberFormat = l.tipo == Tipo::SaldoInicial ? moeda : percentual;
        if (saldo)
            texto.fillColor = valor.fillColor = variacao.fillColor = kCorSaldo;
        // Day, month and year go into separate numeric cells, which lets the user filter or sum by
        // any of them.
        s.writeNumber(linha, 0, l.dia.day(), texto);
        s.writeNumber(linha, 1, l.dia.month(), texto);
        s.writeNumber(linha, 2, l.dia.year(), texto);
        s.writeText(linha, 3, l.dsTipoMovimento, texto);
        s.writeText(linha, 4, l.nmGrupoMotivo, texto);
        s.writeText(linha, 5, l.dsMotivo, texto);
        s.writeText(linha, 6, l.dsGrupoContabil, texto);
        s.writeDecimal(linha, 7, l.previsto, valor);
        s.writeDecimal(linha, 8, l.realizado, valor);
        s.writeDecimal(linha, 9, l.diferenca, valor);
        // The variation is already a percentage held as a double, so it goes through writeNumber,
        // while the amounts above stay decimal.
        s.writeNumber(linha, 10, l.variacao, variacao);
        if (saldo) {
            // The empty text still carries the fill, so the balance colour reaches the last
            // column.
            s.writeText(linha, 11, QString(), texto);
        } else {
            const MarcaIndicador m = MarcaIndicadorComparativo(l.indicador);
            wb::CellFormat marca;
            marca.fontName = QStringLiteral("Marlett");
            marca.fontColor = m.cor;
            marca.align = wb::CellFormat::Align::Center;
            s.writeNumber(linha, 11, m.codigo, marca);
        }
        ++linha;
        if (l.tipo == Tipo::Detalhe)
            IncrementaProgresso();
    }
    // Runs after all rows are written, so that their contents can count towards the column widths.
    s.fitColumns();
    w.close();
}

// The checks and the folder come before the progress window opens, so a refusal or a folder error
// appears without it. Equal dates are accepted as a one-day period.
QString GeraPlanilhaComparativo(platform::db::Transaction& tr, const PlanilhaComparativo& p)
{
    if (p.idEmpresa == 0)
        platform::ui::refuse(QStringLiteral("Informe a Nossa Zodurad na aba de Outras Opções."));
    if (!p.inicial.isValid() || !p.final.isValid())
        platform::ui::refuse(QStringLiteral("Informe o período."));
    if (p.inicial > p.final)
        platform::ui::refuse(QStringLiteral("A data inicial não pode ser maior que a data final."));
    const QString caminho = CaminhoPlanilhaComparativo(p.nome);
    MostraProgresso();
    // The destructor closes the progress window on every way out, including an exception from the
    // query or the writer.
    struct Fecha {
        ~Fecha() { FechaProgresso(); }
    } fecha;
    const auto linhas = LeLinhasPrevistoRealizado(tr, p.inicial, p.final, p.idEmpresa);
    // The sheet rows are built as an argument, before the writing function is entered, so the file
    // is opened only once all data is ready.
    GravaPlanilhaComparativo(caminho, MontaPlanilhaComparativo(linhas, p.saldoInicial, p.inicial));
    return caminho;
}

}  // namespace accounting
