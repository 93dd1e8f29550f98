#include "finance/UnPrevisaoVendaRecebto.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Campos.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnDatas.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgresso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <stdexcept>

namespace finance {

using platform::Decimal;
using platform::db::Transaction;
namespace wb = platform::workbook;

int DiaSemanaPrevisao(const QDate& data)
{
    // Qt counts Monday 1 .. Sunday 7.
    return data.dayOfWeek() % 7 + 1;
}

ParametrosPrevisaoVenda LeParametrosPrevisaoVenda(Transaction& tr)
{
    ParametrosPrevisaoVenda p;
    platform::db::Rows r = platform::db::open(
        tr, QStringLiteral("select VL_FAT_MEDIO_1, VL_FAT_MEDIO_2, VL_FAT_MEDIO_3, VL_FAT_MEDIO_4, VL_FAT_MEDIO_5, VL_FAT_MEDIO_6, "
                           "VL_FAT_MEDIO_7, PO_VENDA_CREDITO, QT_PRAZO_CREDITO, PO_VENDA_DEBITO, QT_PRAZO_DEBITO, QT_PRAZO_DINHEIRO "
                           "from tab_parametro where id_parametro = 1"));
    if (r.eof())
        return p;
    for (int i = 0; i < 7; ++i)
        p.medias[size_t(i)] = r[i].asDecimal();
    p.poCredito = r[7].asDecimal();
    p.prazoCredito = r[8].asInteger();
    p.poDebito = r[9].asDecimal();
    p.prazoDebito = r[10].asInteger();
    p.prazoDinheiro = r[11].asInteger();
    return p;
}

void GravaParametrosPrevisaoVenda(Transaction& tr, const ParametrosPrevisaoVenda& p)
{
    using platform::db::dec;
    platform::db::exec(tr,
                       QStringLiteral("update tab_parametro set VL_FAT_MEDIO_1 = :m1, VL_FAT_MEDIO_2 = :m2, VL_FAT_MEDIO_3 = :m3, "
                                      "VL_FAT_MEDIO_4 = :m4, VL_FAT_MEDIO_5 = :m5, VL_FAT_MEDIO_6 = :m6, VL_FAT_MEDIO_7 = :m7, "
                                      "PO_VENDA_CREDITO = :pc, PO_VENDA_DEBITO = :pd, QT_PRAZO_CREDITO = :qc, QT_PRAZO_DEBITO = :qd, "
                                      "QT_PRAZO_DINHEIRO = :qm where id_parametro = 1"),
                       {{"m1", dec(Arredonda(p.medias[0], 2))},
                        {"m2", dec(Arredonda(p.medias[1], 2))},
                        {"m3", dec(Arredonda(p.medias[2], 2))},
                        {"m4", dec(Arredonda(p.medias[3], 2))},
                        {"m5", dec(Arredonda(p.medias[4], 2))},
                        {"m6", dec(Arredonda(p.medias[5], 2))},
                        {"m7", dec(Arredonda(p.medias[6], 2))},
                        {"pc", dec(Arredonda(p.poCredito, 2))},
                        {"pd", dec(Arredonda(p.poDebito, 2))},
                        {"qc", p.prazoCredito},
                        {"qd", p.prazoDebito},
                        {"qm", p.prazoDinheiro}});
}

PrevisaoVendaDia CalculaPrevisaoDia(const QDate& venda, const Decimal& fatMedio, const Decimal& poFatMedio, const Decimal& poCredito,
                                    int prazoCredito, const Decimal& poDebito, int prazoDebito, int prazoDinheiro)
{
    const Decimal cem(100);
    PrevisaoVendaDia d;
    d.venda = venda;
    d.diaSemana = venda.isValid() ? DiaSemanaPrevisao(venda) : 0;
    d.fatMedio = fatMedio;
    d.poFatMedio = poFatMedio;
    d.projecao = shared::proportionHalfEven(fatMedio, poFatMedio, cem);
    d.poCredito = poCredito;
    d.credito = shared::proportionHalfEven(d.projecao, poCredito, cem);
    d.prazoCredito = prazoCredito;
    d.poDebito = poDebito;
    d.debito = shared::proportionHalfEven(d.projecao, poDebito, cem);
    d.prazoDebito = prazoDebito;
    d.dinheiro = d.projecao - d.credito - d.debito;
    d.prazoDinheiro = prazoDinheiro;
    if (venda.isValid()) {
        d.recebCredito = venda.addDays(prazoCredito);
        d.recebDebito = venda.addDays(prazoDebito);
        d.recebDinheiro = venda.addDays(prazoDinheiro);
    }
    return d;
}

PrevisaoVendaDia ValoresGravados(PrevisaoVendaDia d)
{
    for (Decimal* v : {&d.fatMedio, &d.poFatMedio, &d.projecao, &d.poCredito, &d.credito, &d.poDebito, &d.debito, &d.dinheiro})
        *v = Arredonda(*v, 2);
    return d;
}

QString ValidaPercentuaisVenda(const Decimal& poCredito, const Decimal& poDebito)
{
    if (poCredito.isNegative() || poDebito.isNegative() || poCredito + poDebito > Decimal(100))
        return QStringLiteral("Corrigir as % de Venda");
    return {};
}

int ProcessaPrevisaoVenda(platform::db::Database& database, const QDate& inicial, const QDate& final,
                          const ParametrosPrevisaoVenda& p, const std::function<void()>& progresso)
{
    if (!inicial.isValid() || !final.isValid())
        platform::ui::refuse(QStringLiteral("Informe o período."));
    if (inicial > final)
        platform::ui::refuse(QStringLiteral("A data inicial não pode ser maior que a data final."));
    if (const QString erro = ValidaPercentuaisVenda(p.poCredito, p.poDebito); !erro.isEmpty())
        platform::ui::refuse(erro);

    using platform::db::dec;
    Transaction tr(&database, Transaction::EndAction::Rollback);
    platform::db::exec(tr, QStringLiteral("delete from MOV_PREV_VENDA_RECEB where DT_VENDA between :inicio and :fim"),
                       {{"inicio", inicial}, {"fim", final}});
    const QString insere = QStringLiteral(
        "insert into MOV_PREV_VENDA_RECEB (ID_PREV_VENDA_RECEB, DT_VENDA, NO_DIA_SEMANA, VL_FAT_MEDIO, PO_FAT_MEDIO, "
        "VL_PROJECAO_VENDA, PO_VENDA_CREDITO, VL_VENDA_CREDITO, QT_PRAZO_CREDITO, DT_RECEB_CREDITO, PO_VENDA_DEBITO, "
        "VL_VENDA_DEBITO, QT_PRAZO_DEBITO, DT_RECEB_DEBITO, VL_VENDA_DINHEIRO, QT_PRAZO_DINHEIRO, DT_RECEB_DINHEIRO) values "
        "(gen_id(GEN_MOV_PREV_VENDA_RECEB_ID, 1), :venda, :dia, :media, :pmedia, :projecao, :pc, :vc, :qc, :dc, :pd, :vd, :qd, "
        ":dd, :vm, :qm, :dm)");
    int escritas = 0;
    for (QDate dia = inicial; dia <= final; dia = dia.addDays(1)) {
        if (progresso)
            progresso();
        const Decimal media = p.medias[size_t(DiaSemanaPrevisao(dia) - 1)];
        if (media.isZero())
            continue;
        const PrevisaoVendaDia d = ValoresGravados(
            CalculaPrevisaoDia(dia, media, Decimal(100), p.poCredito, p.prazoCredito, p.poDebito, p.prazoDebito, p.prazoDinheiro));
        platform::db::exec(tr, insere,
                           {{"venda", d.venda},
                            {"dia", d.diaSemana},
                            {"media", dec(d.fatMedio)},
                            {"pmedia", dec(d.poFatMedio)},
                            {"projecao", dec(d.projecao)},
                            {"pc", dec(d.poCredito)},
                            {"vc", dec(d.credito)},
                            {"qc", d.prazoCredito},
                            {"dc", d.recebCredito},
                            {"pd", dec(d.poDebito)},
                            {"vd", dec(d.debito)},
                            {"qd", d.prazoDebito},
                            {"dd", d.recebDebito},
                            {"vm", dec(d.dinheiro)},
                            {"qm", d.prazoDinheiro},
                            {"dm", d.recebDinheiro}});
        ++escritas;
    }
    tr.commit();
    return escritas;
}

void CalculaPrevisaoRegistro(platform::db::DataSet& ds)
{
    using platform::db::dec;
    using platform::db::inteiro;
    using platform::db::poe;
    using platform::db::valor;
    const QDate venda = ds.fieldByName(QStringLiteral("DT_VENDA")).asDate();
    const PrevisaoVendaDia d =
        ValoresGravados(CalculaPrevisaoDia(venda, valor(ds, "VL_FAT_MEDIO"), valor(ds, "PO_FAT_MEDIO"), valor(ds, "PO_VENDA_CREDITO"),
                                           inteiro(ds, "QT_PRAZO_CREDITO"), valor(ds, "PO_VENDA_DEBITO"), inteiro(ds, "QT_PRAZO_DEBITO"),
                                           inteiro(ds, "QT_PRAZO_DINHEIRO")));
    poe(ds, "VL_PROJECAO_VENDA", dec(d.projecao));
    poe(ds, "VL_VENDA_CREDITO", dec(d.credito));
    poe(ds, "VL_VENDA_DEBITO", dec(d.debito));
    poe(ds, "VL_VENDA_DINHEIRO", dec(d.dinheiro));
    if (venda.isValid()) {
        poe(ds, "NO_DIA_SEMANA", d.diaSemana);
        poe(ds, "DT_RECEB_CREDITO", d.recebCredito);
        poe(ds, "DT_RECEB_DEBITO", d.recebDebito);
        poe(ds, "DT_RECEB_DINHEIRO", d.recebDinheiro);
    }
}

// --- the workbooks -------------------------------------------------------------------

std::vector<LinhaFluxoCaixaDiario> MontaFluxoCaixaDiario(const QDate& inicial, const QDate& final, const Decimal& saldoInicial,
                                                         const std::function<std::pair<Decimal, Decimal>(const QDate&)>& movimentos)
{
    std::vector<LinhaFluxoCaixaDiario> linhas;
    Decimal saldo = saldoInicial;
    for (QDate dia = inicial; dia <= final; dia = dia.addDays(1)) {
        LinhaFluxoCaixaDiario l;
        l.dia = dia;
        l.saldoInicial = saldo;
        std::tie(l.receitas, l.despesas) = movimentos(dia);
        l.saldoFinal = l.saldoInicial + l.receitas - l.despesas;
        saldo = l.saldoFinal;
        linhas.push_back(l);
    }
    return linhas;
}

Decimal SaldoInicialFluxo(Transaction& tr, int idEmpresa, const QDate& data)
{
    QString sql = QStringLiteral(
        "select coalesce(sum(case when mf.id_tp_mov_financ = 2 then mf.vl_baixa else -mf.vl_baixa end), 0) from mov_financeiro mf "
        "where mf.id_tp_mov_financ in (1, 2) and mf.dt_baixa < :data");
    platform::db::Params params{{"data", data}};
    if (idEmpresa != 0) {
        sql += QStringLiteral(" and mf.id_empresa = :empresa");
        params.push_back({"empresa", idEmpresa});
    }
    return platform::db::scalarOr<Decimal>(tr, sql, params, Decimal());
}

namespace {

constexpr int kSemCor = -1;

QString caminhoPlanilha(const QString& nome)
{
    const QString caminho = shared::workbookPath(platform::programFolder(), nome);
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta))
        platform::ui::refuse(QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta));
    if (QFile::exists(caminho) && !QFile::remove(caminho))
        platform::ui::refuse(QStringLiteral("Não foi possivel deletar o arquivo ") + QDir::toNativeSeparators(caminho));
    return caminho;
}

// The workbook run: the sheet named, filled, auto-fitted and saved. An
// error while filling saves what was written and says the file is
// incomplete.
QString gravaPlanilha(const QString& nome, const QString& aba, const std::function<void(wb::Sheet&)>& preenche)
{
    const QString caminho = caminhoPlanilha(nome);
    wb::Writer w(caminho);
    wb::Sheet& s = w.addSheet(aba);
    MostraProgresso();
    QString erro;
    try {
        preenche(s);
    } catch (const platform::SilentAbort&) {
        erro = QStringLiteral("processamento interrompido");
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    FechaProgresso();
    s.fitColumns();
    w.close();
    if (!erro.isEmpty())
        platform::ui::refuse(QStringLiteral("Erro ao gerar a planilha: ") + erro + QStringLiteral("\nO arquivo ")
                                 + QDir::toNativeSeparators(caminho) + QStringLiteral(" está incompleto."),
                             platform::ui::Icon::Error);
    return caminho;
}

wb::CellFormat formato(const QString& mascara = {}, int preenchimento = kSemCor, bool negrito = false,
                       const QString& fonte = QStringLiteral("Calibri"))
{
    wb::CellFormat f;
    if (!mascara.isEmpty())
        f.numberFormat = wb::maskFormatCode(mascara);
    f.fillColor = preenchimento;
    f.bold = negrito;
    f.fontName = fonte;
    f.fontSize = 11;
    return f;
}

// Dates shown day first, as the users read them.
wb::CellFormat formatoData(int preenchimento)
{
    wb::CellFormat f = formato({}, preenchimento);
    f.numberFormat = QStringLiteral("dd/mm/yyyy");
    return f;
}

// The forecast receipts falling on each day of the period, from the rows of
// any sale date: one grouped statement per receipt date column.
std::map<QDate, RecebimentoPrevisto> recebimentosPrevistos(Transaction& tr, const QDate& inicial, const QDate& final)
{
    std::map<QDate, RecebimentoPrevisto> saida;
    const struct {
        const char* valor;
        const char* data;
        Decimal RecebimentoPrevisto::*campo;
    } partes[] = {{"VL_VENDA_CREDITO", "DT_RECEB_CREDITO", &RecebimentoPrevisto::credito},
                  {"VL_VENDA_DEBITO", "DT_RECEB_DEBITO", &RecebimentoPrevisto::debito},
                  {"VL_VENDA_DINHEIRO", "DT_RECEB_DINHEIRO", &RecebimentoPrevisto::dinheiro}};
    for (const auto& p : partes) {
        const QString sql = QStringLiteral("select pvr.%2, sum(pvr.%1) from MOV_PREV_VENDA_RECEB pvr where pvr.%2 between :inicio and :fim "
                                           "group by pvr.%2")
                                .arg(QLatin1String(p.valor), QLatin1String(p.data));
        for (platform::db::Rows r = platform::db::open(tr, sql, {{"inicio", inicial}, {"fim", final}}); !r.eof(); r.next())
            saida[r[0].asDate()].*p.campo = r[1].asDecimal();
    }
    return saida;
}

std::vector<PrevisaoVendaDia> linhasPrevisao(Transaction& tr, const QDate& inicial, const QDate& final)
{
    std::vector<PrevisaoVendaDia> saida;
    for (platform::db::Rows r = platform::db::open(
             tr,
             QStringLiteral("select pvr.DT_VENDA, pvr.NO_DIA_SEMANA, pvr.VL_FAT_MEDIO, pvr.PO_FAT_MEDIO, pvr.VL_PROJECAO_VENDA, "
                            "pvr.PO_VENDA_CREDITO, pvr.VL_VENDA_CREDITO, pvr.QT_PRAZO_CREDITO, pvr.DT_RECEB_CREDITO, "
                            "pvr.PO_VENDA_DEBITO, pvr.VL_VENDA_DEBITO, pvr.QT_PRAZO_DEBITO, pvr.DT_RECEB_DEBITO, "
                            "pvr.VL_VENDA_DINHEIRO, pvr.QT_PRAZO_DINHEIRO, pvr.DT_RECEB_DINHEIRO from MOV_PREV_VENDA_RECEB pvr "
                            "where pvr.DT_VENDA between :inicio and :fim order by pvr.DT_VENDA, pvr.ID_PREV_VENDA_RECEB"),
             {{"inicio", inicial}, {"fim", final}});
         !r.eof(); r.next()) {
        PrevisaoVendaDia d;
        d.venda = r[0].asDate();
        d.diaSemana = r[1].asInteger();
        d.fatMedio = r[2].asDecimal();
        d.poFatMedio = r[3].asDecimal();
        d.projecao = r[4].asDecimal();
        d.poCredito = r[5].asDecimal();
        d.credito = r[6].asDecimal();
        d.prazoCredito = r[7].asInteger();
        d.recebCredito = r[8].asDate();
        d.poDebito = r[9].asDecimal();
        d.debito = r[10].asDecimal();
        d.prazoDebito = r[11].asInteger();
        d.recebDebito = r[12].asDate();
        d.dinheiro = r[13].asDecimal();
        d.prazoDinheiro = r[14].asInteger();
        d.recebDinheiro = r[15].asDate();
        saida.push_back(d);
    }
    return saida;
}

void iniciaProgressoPlanilha(int maximo)
{
    IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando a planilha ..."), QStringLiteral("Aguarde o processamento..."),
                    0, std::max(0, maximo));
}

const QString kMoeda = QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)");
const QString kMoedaNegativo = QStringLiteral("R$ #.##0,00;\\(-R$ #.##0,00\\)");
const QString kPercentual = QStringLiteral("##0,00;\\(##0,00\\)");
const QString kPrazo = QStringLiteral("#.##0;\\(#.##0\\)");

}  // namespace

QString GeraPlanilhaPrevisaoVendas(Transaction& tr, const QDate& inicial, const QDate& final, const QString& nome)
{
    return gravaPlanilha(nome, QStringLiteral("Previsão de Vendas e Recebto"), [&](wb::Sheet& s) {
        constexpr int kLaranja = 0xFABF8F, kAzul = 0x92CDDC;
        const char* const titulos[] = {"Data",          "Dia da Semana",  "Faturamento Médio",        "% de Aplicação",
                                       "Projeção de Vendas", "% Crédito", "Cartão de Crédito",        "Prazo Crédito",
                                       "% Débito",      "Cartão de Débito", "Prazo Débito",           "% Dinheiro",
                                       "Dinheiro",      "Prazo Dinheiro", "Projeção de Recebimentos", "Cartão de Crédito",
                                       "Cartão de Débito", "Dinheiro"};
        for (int c = 0; c < 18; ++c)
            s.writeText(0, c, QString::fromUtf8(titulos[c]), formato({}, c < 14 ? kLaranja : kAzul, true));

        const std::vector<PrevisaoVendaDia> linhas = linhasPrevisao(tr, inicial, final);
        const auto recebimentos = recebimentosPrevistos(tr, inicial, final);
        iniciaProgressoPlanilha(int(linhas.size()));
        constexpr int kPessego = 0xFCD5B4, kAzulClaro = 0xB7DEE8, kAzulPalido = 0xDAEEF3;
        const wb::CellFormat moedaPessego = formato(kMoeda, kPessego), moeda = formato(kMoeda), percentual = formato(kPercentual),
                             prazo = formato(kPrazo), moedaAzul = formato(kMoeda, kAzulClaro), moedaPalido = formato(kMoeda, kAzulPalido),
                             texto = formato();
        int linha = 1;
        for (const PrevisaoVendaDia& d : linhas) {
            IncrementaProgresso();
            const auto it = recebimentos.find(d.venda);
            const RecebimentoPrevisto rec = it == recebimentos.end() ? RecebimentoPrevisto() : it->second;
            const QString n = QString::number(linha + 1);
            s.writeDate(linha, 0, d.venda, formatoData(kPessego));
            s.writeText(linha, 1, NomeDiaSemana(d.venda), texto);
            s.writeDecimal(linha, 2, d.fatMedio, moedaPessego);
            s.writeDecimal(linha, 3, d.poFatMedio, percentual);
            s.writeDecimal(linha, 4, d.projecao, moedaPessego);
            s.writeDecimal(linha, 5, d.poCredito, percentual);
            s.writeDecimal(linha, 6, d.credito, moeda);
            s.writeNumber(linha, 7, d.prazoCredito, prazo);
            s.writeDecimal(linha, 8, d.poDebito, percentual);
            s.writeDecimal(linha, 9, d.debito, moeda);
            s.writeNumber(linha, 10, d.prazoDebito, prazo);
            s.writeDecimal(linha, 11, Decimal(100) - d.poCredito - d.poDebito, percentual);
            s.writeDecimal(linha, 12, d.dinheiro, moeda);
            s.writeNumber(linha, 13, d.prazoDinheiro, prazo);
            s.writeFormula(linha, 14, QStringLiteral("=P%1+Q%1+R%1").arg(n), rec.total(), moedaAzul);
            s.writeDecimal(linha, 15, rec.credito, moedaPalido);
            s.writeDecimal(linha, 16, rec.debito, moedaPalido);
            s.writeDecimal(linha, 17, rec.dinheiro, moedaPalido);
            ++linha;
        }
    });
}

QString GeraPlanilhaProjetadoRealizado(Transaction& tr, const QDate& inicial, const QDate& final, const QString& nome)
{
    return gravaPlanilha(nome, QStringLiteral("Recebto Projet x Realiz"), [&](wb::Sheet& s) {
        constexpr int kTitulo = 0x92CDDC, kLinha = 0xB7DEE8, kTotal = 0xDAEEF3;
        const char* const titulos[] = {"Dia da Semana", "Data",          "Projetado", "Realizado",      "Total Mês",
                                       "Diferença",     "Saldo Diferença", "Dinheiro", "Receb. Dinheiro"};
        for (int c = 0; c < 9; ++c)
            s.writeText(0, c, QString::fromUtf8(titulos[c]), formato({}, kTitulo, true, QString()));

        const std::vector<PrevisaoVendaDia> previsoes = linhasPrevisao(tr, inicial, final);
        const auto recebimentos = recebimentosPrevistos(tr, inicial, final);
        // Receipts settled on each day, of every company: all and cash.
        std::map<QDate, std::pair<Decimal, Decimal>> realizados;
        for (platform::db::Rows r = platform::db::open(
                 tr,
                 QStringLiteral("select mf.dt_baixa, sum(mf.vl_baixa), sum(case when mf.id_tp_pagto = -4 then mf.vl_baixa else 0 end) "
                                "from mov_financeiro mf where mf.id_tp_mov_financ = 2 and mf.dt_baixa between :inicio and :fim "
                                "group by mf.dt_baixa"),
                 {{"inicio", inicial}, {"fim", final}});
             !r.eof(); r.next())
            realizados[r[0].asDate()] = {r[1].asDecimal(), r[2].asDecimal()};
        iniciaProgressoPlanilha(int(previsoes.size()));

        const wb::CellFormat texto = formato({}, kLinha, false, QString()), data = [&] {
            wb::CellFormat f = formatoData(kLinha);
            f.fontName.clear();
            return f;
        }();
        const wb::CellFormat moeda = formato(kMoedaNegativo, kSemCor, false, QString());
        Decimal acumRealizado, acumDiferenca;
        int linha = 1;
        std::array<Decimal, 7> totais{};
        for (const PrevisaoVendaDia& d : previsoes) {
            IncrementaProgresso();
            const auto it = recebimentos.find(d.venda);
            const RecebimentoPrevisto rec = it == recebimentos.end() ? RecebimentoPrevisto() : it->second;
            const auto rz = realizados.find(d.venda);
            const Decimal realizado = rz == realizados.end() ? Decimal() : rz->second.first;
            const Decimal realizadoDinheiro = rz == realizados.end() ? Decimal() : rz->second.second;
            const QString n = QString::number(linha + 1), anterior = QString::number(linha);
            const Decimal diferenca = realizado - rec.total();
            acumRealizado += realizado;
            acumDiferenca += diferenca;
            s.writeText(linha, 0, NomeDiaSemana(d.venda), texto);
            s.writeDate(linha, 1, d.venda, data);
            s.writeDecimal(linha, 2, rec.total(), moeda);
            s.writeDecimal(linha, 3, realizado, moeda);
            s.writeFormula(linha, 4, linha == 1 ? QStringLiteral("=D2") : QStringLiteral("=D%1+E%2").arg(n, anterior), acumRealizado, moeda);
            s.writeFormula(linha, 5, QStringLiteral("=D%1-C%1").arg(n), diferenca, moeda);
            s.writeFormula(linha, 6, linha == 1 ? QStringLiteral("=F2") : QStringLiteral("=F%1+G%2").arg(n, anterior), acumDiferenca, moeda);
            s.writeDecimal(linha, 7, rec.dinheiro, moeda);
            s.writeDecimal(linha, 8, realizadoDinheiro, moeda);
            const Decimal valores[] = {rec.total(), realizado, acumRealizado, diferenca, acumDiferenca, rec.dinheiro, realizadoDinheiro};
            for (size_t i = 0; i < totais.size(); ++i)
                totais[i] += valores[i];
            ++linha;
        }
        // The totals row after the last line; with no line there is nothing
        // to add up (a range ending above its start would take in the total's
        // own cell).
        const wb::CellFormat rotulo = formato({}, kLinha, true, QString()), total = formato(kMoedaNegativo, kTotal, true, QString());
        s.writeText(linha, 0, QString(), rotulo);
        s.writeText(linha, 1, QStringLiteral("TOTAL"), rotulo);
        for (int c = 2; c < 9; ++c) {
            const QString col = wb::cellReference(0, c).left(1);
            s.writeFormula(linha, c,
                           linha > 1 ? QStringLiteral("=SUM(") + col + QStringLiteral("2:") + col + QString::number(linha) + QLatin1Char(')')
                                     : QStringLiteral("=0"),
                           totais[size_t(c - 2)], total);
        }
    });
}

QString GeraPlanilhaFluxoCaixaDiario(Transaction& tr, const QDate& inicial, const QDate& final, int idEmpresa, const QString& nome)
{
    return gravaPlanilha(nome, QStringLiteral("Fluxo de Caixa Consolidado"), [&](wb::Sheet& s) {
        constexpr int kTitulo = 0x215967, kLinha = 0xB7DEE8;
        wb::CellFormat titulo = formato({}, kTitulo, true);
        titulo.fontColor = 0xFFFFFF;
        titulo.align = wb::CellFormat::Align::Center;
        const char* const titulos[] = {"DATA", "DIA SEMANA", "SALDO INICIAL", "ENTRADAS", "DESPESAS", "SALDO FINAL"};
        for (int c = 0; c < 6; ++c)
            s.writeText(0, c, QString::fromLatin1(titulos[c]), titulo);
        if (inicial > final)
            return;
        iniciaProgressoPlanilha(int(inicial.daysTo(final)));

        // Receipts and payments of each settled day, in one statement.
        QString sql = QStringLiteral(
            "select mf.dt_baixa, sum(case when mf.id_tp_mov_financ = 2 then mf.vl_baixa else 0 end), "
            "sum(case when mf.id_tp_mov_financ = 1 then mf.vl_baixa else 0 end) from mov_financeiro mf "
            "where mf.id_tp_mov_financ in (1, 2) and mf.dt_baixa between :inicio and :fim");
        platform::db::Params params{{"inicio", inicial}, {"fim", final}};
        if (idEmpresa != 0) {
            sql += QStringLiteral(" and mf.id_empresa = :empresa");
            params.push_back({"empresa", idEmpresa});
        }
        sql += QStringLiteral(" group by mf.dt_baixa");
        std::map<QDate, std::pair<Decimal, Decimal>> movimentos;
        for (platform::db::Rows r = platform::db::open(tr, sql, params); !r.eof(); r.next())
            movimentos[r[0].asDate()] = {r[1].asDecimal(), r[2].asDecimal()};

        const auto linhas = MontaFluxoCaixaDiario(inicial, final, SaldoInicialFluxo(tr, idEmpresa, inicial), [&](const QDate& dia) {
            const auto it = movimentos.find(dia);
            return it == movimentos.end() ? std::pair<Decimal, Decimal>() : it->second;
        });
        const wb::CellFormat texto = formato({}, kLinha), data = formatoData(kLinha), moeda = formato(kMoeda, kLinha);
        int linha = 1;
        for (const LinhaFluxoCaixaDiario& l : linhas) {
            IncrementaProgresso();
            s.writeDate(linha, 0, l.dia, data);
            s.writeText(linha, 1, NomeDiaSemana(l.dia), texto);
            s.writeDecimal(linha, 2, l.saldoInicial, moeda);
            s.writeDecimal(linha, 3, l.receitas, moeda);
            s.writeDecimal(linha, 4, l.despesas, moeda);
            s.writeDecimal(linha, 5, l.saldoFinal, moeda);
            ++linha;
        }
    });
}

}  // namespace finance
