#include "finance/UnParcelasPlano.h"
#include "shared/UnDatas.h"
#include "finance/UnBaixaFinanceiro.h"
#include "finance/UnFormaPagtoBoleto.h"
#include "platform/db/Campos.h"

#include "data/UnDmFinanceiro.h"
#include "finance/UnDiasUteis.h"
#include "finance/UnParcelasOperacao.h"
#include "fiscal/UnProdutosCalculo.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresFinanceiro.h"

#include <QDateTime>
#include <memory>
#include <stdexcept>

using platform::ui::refuse;

namespace finance {

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::dec;
using platform::db::exec;
using platform::db::exists;
using platform::db::firstRow;
using platform::db::scalarOr;

namespace {

Decimal inteiroDecimal(int n) { return Decimal::fromInt64(n); }

// Day d of a month, clamped to the month's last day.
QDate diaNoMes(int ano, int mes, int dia)
{
    const QDate primeiro(ano, mes, 1);
    return QDate(ano, mes, qMin(dia, primeiro.daysInMonth()));
}

// The same with the month-arithmetic rule of the long plans and of a typed
// first due date: 31 becomes 30 in the 30-day months, and February takes 28,
// or 29 in a year divisible by 4.
QDate diaNoMesPorRegra(int ano, int mes, int dia)
{
    if (dia == 31 && (mes == 4 || mes == 6 || mes == 9 || mes == 11))
        dia = 30;
    if (mes == 2 && dia > 28)
        dia = (ano % 4 == 0) ? 29 : 28;
    return QDate(ano, mes, dia);
}

// Year and month k months after the month of `data`.
std::pair<int, int> mesesDepois(const QDate& data, int k)
{
    const int total = data.year() * 12 + (data.month() - 1) + k;
    return {total / 12, total % 12 + 1};
}

bool multiploDe30(int dias) { return dias % 30 == 0; }

QDate primeiroVencimento(const PlanoVencimentos& plano, const QDate& d, const QDate& vencto1)
{
    if (vencto1.isValid())
        return vencto1;
    const int p1 = plano.prazos[0];
    switch (plano.calcVencto1) {
    case 2: {  // the Monday after the issue date
        const int diaSemana = d.dayOfWeek() % 7 + 1;  // Sunday = 1 ... Saturday = 7
        const QDate segunda = diaSemana == 1 ? d.addDays(1) : d.addDays(9 - diaSemana);
        return segunda.addDays(p1);
    }
    case 3: {  // the next fortnight
        const QDate inicio = d.day() <= 15 ? QDate(d.year(), d.month(), 16) : QDate(d.year(), d.month(), 1).addMonths(1);
        return inicio.addDays(p1);
    }
    case 4:  // the next month
        return QDate(d.year(), d.month(), 1).addMonths(1).addDays(p1);
    default:
        if (plano.mesmoDia && p1 >= 30 && multiploDe30(p1))
            return d.addMonths(p1 / 30);
        return d.addDays(p1);
    }
}

}  // namespace

std::vector<Decimal> ValoresParcelasPlano(int n, Decimal vf, Decimal primeira, Decimal extra)
{
    std::vector<Decimal> valores;
    if (n <= 0)
        return valores;
    const int divisor = n == 1 ? 1 : n - 1;
    Decimal f, parcela, soma;
    if (!primeira.isZero()) {
        f = primeira;
        parcela = TruncaDuasCasas((vf - f) / inteiroDecimal(divisor));
        soma = inteiroDecimal(divisor) * parcela;
    } else {
        f = TruncaDuasCasas((vf - extra) / inteiroDecimal(n) + extra);
        parcela = TruncaDuasCasas((vf - f) / inteiroDecimal(divisor));
        soma = inteiroDecimal(n - 1) * parcela;
    }
    const Decimal diferenca = (vf - f) - soma;
    valores.reserve(std::size_t(n));
    valores.push_back(f);
    for (int i = 2; i <= n; ++i)
        valores.push_back(parcela);
    valores.back() += diferenca;
    return valores;
}

QString MarcaParcela(int i, int n)
{
    if (n <= 24)
        return QString(QChar(QLatin1Char('A').unicode() + i - 1));
    return fiscal::CompletaZerosParcela(i, n);
}

std::vector<QDate> VencimentosParcelas(const PlanoVencimentos& plano, const QDate& d, const QDate& vencto1,
                                       const QDate& primeiraParcLembrada, const AjusteVencimento& ajuste)
{
    std::vector<QDate> datas;
    const int n = plano.qtParcelas;
    if (n <= 0 || !d.isValid())
        return datas;
    const auto ajusta = [&](const QDate& data) { return ajuste ? ajuste(data) : data; };
    const QDate primeira = primeiroVencimento(plano, d, vencto1);
    const int p1 = plano.prazos[0];
    const int diaBase = (plano.mesmoDia && multiploDe30(p1)) ? primeira.day() : d.day();
    datas.push_back(ajusta(primeira));
    for (int i = 2; i <= n; ++i) {
        QDate data;
        if (i <= 24) {
            const int pi = plano.prazos[std::size_t(i - 1)];
            if (plano.mesmoDia && multiploDe30(pi)) {
                if (vencto1.isValid()) {
                    const auto [ano, mes] = mesesDepois(vencto1, i - 1);
                    data = diaNoMesPorRegra(ano, mes, diaBase);
                } else {
                    const auto [ano, mes] = mesesDepois(d, pi / 30);
                    data = d.day() == 31 ? diaNoMes(ano, mes, 31) : diaNoMes(ano, mes, diaBase);
                }
            } else {
                data = d.addDays(pi);
            }
        } else {
            const bool fimDoMes = multiploDe30(plano.prazos[23] - plano.prazos[22]) && !primeiraParcLembrada.isValid()
                                  && d.day() == 31;
            const auto [ano, mes] = mesesDepois(d, i);
            data = diaNoMesPorRegra(ano, mes, fimDoMes ? 31 : diaBase);
        }
        datas.push_back(ajusta(data));
    }
    return datas;
}

QString FcNUmeroParcelaDoc(const QString& noDocumento)
{
    const int barra = noDocumento.indexOf(QLatin1Char('/'));
    if (barra < 0 || barra >= noDocumento.size() - 1)
        return QString();
    return noDocumento.mid(barra + 1).trimmed();
}

// --- getters -----------------------------------------------------------------

namespace {

// The statement reading columns of one plan, its key bound as :id.
QString consultaPlano(const QString& colunas)
{
    return QStringLiteral("select ") + colunas + QStringLiteral(" from TAB_PLANO_PAGTO where ID_PLANO_PAGTO = :id");
}

Transaction& transacaoPlano() { return shared::mainConnection().IBTransaction; }

}  // namespace

bool RetornaCalculaValorPrimeiraParcela(int idPlanoPagto)
{
    return platform::db::scalarOr<QString>(transacaoPlano(), consultaPlano(QStringLiteral("ST_CALC_VALOR1")), {{"id", idPlanoPagto}},
                                           QString())
        == QLatin1String("S");
}

Decimal RetornaPercentualPrimeiraParcela(int idPlanoPagto)
{
    return platform::db::scalarOr<Decimal>(transacaoPlano(), consultaPlano(QStringLiteral("PO_CALC_VALOR1")), {{"id", idPlanoPagto}},
                                           Decimal());
}

QString RetornaAplicarMotivoTodas(int idPlanoPagto)
{
    return platform::db::scalarOr<QString>(transacaoPlano(), consultaPlano(QStringLiteral("ST_APLICAR_MOTIVO_TODAS")),
                                           {{"id", idPlanoPagto}}, QString());
}

int RetornaCampoPlanoPagto(int idPlanoPagto, const QString& coluna)
{
    // The column name reaches the statement's text, so only the plan's own
    // integer columns pass.
    static const QStringList permitidas = [] {
        QStringList l{QStringLiteral("QT_PARCELAS"), QStringLiteral("ID_CALC_VENCTO1"),
                      QStringLiteral("ID_MOTIVO_RECEBTO1"), QStringLiteral("ID_MOTIVO_PAGTO1"),
                      QStringLiteral("ID_CONTA1"), QStringLiteral("ID_CONTA_OUTRAS")};
        for (int i = 1; i <= 24; ++i)
            l << QStringLiteral("QT_PRAZO%1").arg(i);
        return l;
    }();
    const QString nome = coluna.trimmed().toUpper();
    if (!permitidas.contains(nome))
        throw std::invalid_argument("RetornaCampoPlanoPagto: not an integer column of the payment plan");
    return platform::db::scalarOr<int>(transacaoPlano(), consultaPlano(nome), {{"id", idPlanoPagto}}, 0);
}

int RetornaCalculoPrimeiroVencimento(int idPlanoPagto)
{
    return platform::db::scalarOr<int>(transacaoPlano(),
                                       QStringLiteral("select coalesce(id_calc_vencto1,1) as id from tab_plano_pagto where id_plano_pagto = :id"),
                                       {{"id", idPlanoPagto}}, 1);
}

// --- the generation ------------------------------------------------------------

namespace {

using platform::ui::Icon;

bool ladoEntrada(int tpMovEstoque) { return tpMovEstoque == 1 || tpMovEstoque == 3 || tpMovEstoque == 5; }

bool nuloOuZero(const QVariant& v) { return !v.isValid() || v.isNull() || v.toInt() == 0; }

void poeValorPlano(DataSet& ds, const char* campo, Decimal v) { poe(ds, campo, QVariant::fromValue(v)); }

// The installments dataset shown again from the database, without pending
// edits (after a generation that was undone, or a change made by SQL).
void recarregaParcelas(DataSet& ds, int idNfComercio)
{
    if (ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert)
        ds.cancel();
    if (ds.active())
        ds.cancelUpdates();
    ds.close();
    ds.setParam(QStringLiteral("id_nf_comercio"), idNfComercio);
    ds.open();
}

}  // namespace

void GeraParcelasPlanoPagto(int idNfComercio, const ContextoParcelas& ctx)
{
    auto& con = shared::mainConnection();
    Rows cab = firstRow(con.IBTransaction,
                        QStringLiteral("select ID_PLANO_PAGTO, ID_TP_MOV_ESTOQUE, ID_TP_PAGTO, VL_FINANCEIRO, VL_TOTAL_NF, VL_LIQUIDO, "
                                       "VL_FRETE, VL_IPI, VL_ICMS, VL_ICMS_SUBST, ST_INCLUIR_FRETE_PARC, ST_IMPOSTO_ANTEC, DT_VENCTO1, "
                                       "ID_CONTA, DT_EMISSAO, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_EMPRESA, NR_NOTA_FISCAL, "
                                       "ID_ATUALIZA_KIT, VL_PRIMEIRA_PARC from MOV_NF_COMERCIO where ID_NF_COMERCIO = :id"),
                        {{"id", idNfComercio}});
    if (cab.eof())
        return;
    const auto campo = [&](const char* nome) { return cab[nome]; };
    const int idPlano = campo("ID_PLANO_PAGTO").asInteger();
    if (idPlano == 0)
        return;
    const int tpMovEstoque = campo("ID_TP_MOV_ESTOQUE").asInteger();
    const QVariant tpPagtoCabecalho = campo("ID_TP_PAGTO").value();
    const Decimal vlFinanceiro = campo("VL_FINANCEIRO").asDecimal();
    const Decimal vlTotalNf = campo("VL_TOTAL_NF").asDecimal();
    const Decimal vlLiquido = campo("VL_LIQUIDO").asDecimal();
    Decimal vlPrimeiraParc = campo("VL_PRIMEIRA_PARC").asDecimal();
    const QDate emissao = campo("DT_EMISSAO").asDate();
    const QDate vencto1 = campo("DT_VENCTO1").isNull() ? QDate() : campo("DT_VENCTO1").asDate();
    const QVariant idConta = campo("ID_CONTA").value();
    const int idNatOperacao = campo("ID_NAT_OPERACAO").asInteger();
    const int idAtualizaKit = campo("ID_ATUALIZA_KIT").asInteger();
    Decimal extra;
    if (campo("ST_INCLUIR_FRETE_PARC").asString() == QLatin1String("S"))
        extra += campo("VL_FRETE").asDecimal();
    if (campo("ST_IMPOSTO_ANTEC").asString() == QLatin1String("S"))
        extra += campo("VL_IPI").asDecimal() + campo("VL_ICMS").asDecimal() + campo("VL_ICMS_SUBST").asDecimal();
    const QString nrNota = campo("NR_NOTA_FISCAL").asString().trimmed();

    // 1.1
    if (ladoEntrada(tpMovEstoque) && tpPagtoCabecalho.isValid() && formaPagtoBoleto(tpPagtoCabecalho.toInt()))
        refuse(QStringLiteral("Não permite gerar Boleto de Cobrança para Contas a Pagar. Altere para uma outra Forma de "
                              "Pagamento."));

    // From here on everything written (the first value on the header, the
    // old rows deleted, the new ones) is one unit of work: a refusal leaves
    // the document as it was.
    TdmFinanceiro& dm = *dmFinanceiro;
    DataSet& ds = dm.IBQ_Financeiro_NF;
    platform::db::Savepoint ponto(con.IBTransaction);
    try {
        // 1.2
        if (RetornaCalculaValorPrimeiraParcela(idPlano)) {
            vlPrimeiraParc = Arredonda(vlFinanceiro * RetornaPercentualPrimeiraParcela(idPlano) / Decimal::fromInt64(100), 2);
            exec(con.IBTransaction, QStringLiteral("update MOV_NF_COMERCIO set VL_PRIMEIRA_PARC = :vl where ID_NF_COMERCIO = :id"),
                 {{"vl", dec(vlPrimeiraParc)}, {"id", idNfComercio}});
        }
        // 1.3 - 1.5
        const int n = RetornaQtdeParcelas(con.IBTransaction, idPlano);
        const Decimal zero;
        if (n == 1 && vlPrimeiraParc > zero)
            refuse(QStringLiteral("Não permite informar o valor da primeira parcela quando for parcela única."));
        if (n >= 2 && vlTotalNf <= vlPrimeiraParc && !vlPrimeiraParc.isZero())
            refuse(QStringLiteral("O valor da 1ª parcela deve ser menor que o valor total do documento."));
        Decimal primeira;
        if (vlPrimeiraParc > zero) {
            if (vlLiquido < vlPrimeiraParc)
                refuse(QStringLiteral("Valor da Primeira Parcela Incompatível"));
            primeira = vlPrimeiraParc;
        }

        // 2. The old rows go, but never a settled one or one the commercial
        // side may not touch: those must be handled first.
        Rows antigas = firstRow(
            con.IBTransaction,
            QStringLiteral("select count(*) as qt, "
                           "sum(case when f.DT_BAIXA is not null or t.ST_BLOQUEIO_COMERCIAL = 'S' then 1 else 0 end) as qt_presas "
                           "from MOV_FINANCEIRO f left join FIX_TP_PAGTO t on t.ID_TP_PAGTO = f.ID_TP_PAGTO "
                           "where f.ID_NF_COMERCIO = :id"),
            {{"id", idNfComercio}});
        if (antigas["qt"].asInteger() > 0) {
            if (antigas["qt_presas"].asInteger() > 0)
                refuse(QStringLiteral("Existem parcelas baixadas ou com forma de pagto bloqueada para o Comercial neste "
                                      "documento. Estorne a baixa ou altere essas parcelas no financeiro antes de gerar as "
                                      "parcelas novamente."));
            if (ctx.stFinanceiro == QLatin1String("S"))
                platform::ui::messageBox(
                    QStringLiteral("Houve Alteração no Documento e as Parcelas para pagamento serão Recalculadas."),
                    Icon::Information);
            exec(con.IBTransaction, QStringLiteral("delete from MOV_FINANCEIRO where ID_NF_COMERCIO = :id"), {{"id", idNfComercio}});
        }
        recarregaParcelas(ds, idNfComercio);

        // 3.
        if (vlFinanceiro > zero && n > 0) {
            const std::vector<Decimal> valores = ValoresParcelasPlano(n, vlFinanceiro, primeira, extra);

            // 6-7. The plan's terms and the business-day rule.
            PlanoVencimentos plano;
            plano.qtParcelas = n;
            {
                QString colunas = QStringLiteral("ST_MESMO_DIA, ID_CALC_VENCTO1");
                for (int i = 1; i <= 24; ++i)
                    colunas += QStringLiteral(", QT_PRAZO%1").arg(i);
                Rows qp = firstRow(con.IBTransaction, consultaPlano(colunas), {{"id", idPlano}});
                plano.mesmoDia = qp["ST_MESMO_DIA"].asString() == QLatin1String("S");
                plano.calcVencto1 = qp["ID_CALC_VENCTO1"].isNull() ? 1 : qp["ID_CALC_VENCTO1"].asInteger();
                for (int i = 0; i < 24; ++i)
                    plano.prazos[std::size_t(i)] = qp[QStringLiteral("QT_PRAZO%1").arg(i + 1)].asInteger();
            }
            const std::vector<QDate> vencimentos = VencimentosParcelas(
                plano, emissao, vencto1, ctx.dataPrimeiraParcela,
                [&con](const QDate& data) { return AjustaVencimentoDiaUtil(con.IBTransaction, QString(), QStringLiteral("N"), data); });

            // 4. The account's collection settings.
            const bool temConta = !nuloOuZero(idConta);
            Rows conta;
            if (temConta)
                conta = firstRow(con.IBTransaction,
                                 QStringLiteral("select ID_EDI_INSTRUCOES_COBRANCA_1, ID_EDI_INSTRUCOES_COBRANCA_2, NO_EDI_DIAS_INSTRUCAO_1, "
                                                "NO_EDI_DIAS_INSTRUCAO_2, DS_INSTRUCAO_COB, CD_EDI_ESPECIE_TITULO, CD_EDI_IDENTIFICACAO "
                                                "from CAD_CONTA where ID_CONTA = :id"),
                                 {{"id", idConta.toInt()}});
            const bool leuConta = temConta && !conta.eof();

            // The operation type: motive and settlement marks.
            Rows nat = firstRow(con.IBTransaction,
                                QStringLiteral("select n.ID_MOTIVO_FINANC, n.ST_BAIXA_A_VISTA, n.ST_BAIXAR_PARC_DT_VENCTO, "
                                               "m.ID_TP_MOV_FINANC, m.DS_HISTORICO, m.ID_CENTRO_CUSTO, "
                                               "m.ID_MOTIVO_FINANC as MOTIVO_EXISTE "
                                               "from TAB_NAT_OPERACAO n left join TAB_MOTIVO_FINANC m "
                                               "on m.ID_MOTIVO_FINANC = n.ID_MOTIVO_FINANC where n.ID_NAT_OPERACAO = :id"),
                                {{"id", idNatOperacao}});
            const auto natCampo = [&](const char* nome) { return nat[nome]; };
            const QVariant idMotivo = nat.eof() ? QVariant() : natCampo("ID_MOTIVO_FINANC").value();
            const QVariant idTpMovFinanc = nat.eof() ? QVariant() : natCampo("ID_TP_MOV_FINANC").value();
            const QVariant idCentroCusto = nat.eof() ? QVariant() : natCampo("ID_CENTRO_CUSTO").value();
            const bool motivoExiste = !nat.eof() && !natCampo("MOTIVO_EXISTE").isNull();
            const bool baixaAVista = !nat.eof() && natCampo("ST_BAIXA_A_VISTA").asString() == QLatin1String("S");
            const bool baixaNoVencimento = !nat.eof() && natCampo("ST_BAIXAR_PARC_DT_VENCTO").asString() == QLatin1String("S");

            FormularioParcela form;
            form.idNfComercio = idNfComercio;
            form.idPessoa = campo("ID_DESTINATARIO_REMETENTE").asInteger();
            form.idEmpresa = campo("ID_EMPRESA").asInteger();
            form.dtEmissao = emissao;
            form.idNatOperacao = idNatOperacao;
            form.idMotivoFinanc = idMotivo.toInt();
            form.idTpMovFinanc = idTpMovFinanc.toInt();
            form.idCentroCusto = idCentroCusto.toInt();
            form.idPlanoPagto = idPlano;
            form.idTpPagto = tpPagtoCabecalho.toInt();

            for (int i = 1; i <= n; ++i) {
                const auto idx = std::size_t(i - 1);
                ds.insert();
                poe(ds, "ID_NF_COMERCIO", idNfComercio);
                poe(ds, "ID_PESSOA", form.idPessoa);
                poe(ds, "ID_TP_MOV_FINANC", idTpMovFinanc);
                poe(ds, "ID_MOTIVO_FINANC", idMotivo);
                poe(ds, "DT_EMISSAO", emissao);
                poe(ds, "ID_EMPRESA", form.idEmpresa);
                for (const char* c : {"VL_IRRF", "VL_ISS_RETIDO", "VL_DESCONTO", "VL_MULTA", "VL_JUROS", "VL_COMISS_REPRE",
                                      "VL_COMISS_SUPER", "VL_PIS_RETIDO", "VL_COFINS_RETIDO", "VL_CS_RETIDO", "VL_OUTROS",
                                      "VL_ABATIMENTO", "VL_OUTRAS_REDUCOES", "VL_MONETARIA", "VL_OUTROS_ACRESCIMOS",
                                      "VL_BASE_CALCULO"})
                    poeValorPlano(ds, c, Decimal());
                poe(ds, "ID_SITUACAO_COBRANCA", 0);
                if (ds.fieldByName(QStringLiteral("ID_TP_PAGTO")).isNull())
                    poe(ds, "ID_TP_PAGTO", tpPagtoCabecalho);
                if (temConta) {
                    if (leuConta) {
                        for (const char* c : {"ID_EDI_INSTRUCOES_COBRANCA_1", "ID_EDI_INSTRUCOES_COBRANCA_2",
                                              "NO_EDI_DIAS_INSTRUCAO_1", "NO_EDI_DIAS_INSTRUCAO_2"}) {
                            const int v = conta[c].asInteger();
                            if (v != 0)
                                poe(ds, c, v);
                        }
                    }
                    poe(ds, "DS_EDI_INSTRUCOES_COBRANCA",
                        leuConta ? conta["DS_INSTRUCAO_COB"].value() : QVariant());
                    poe(ds, "CD_EDI_ESPECIE_TITULO",
                        leuConta ? conta["CD_EDI_ESPECIE_TITULO"].value() : QVariant());
                    poe(ds, "CD_EDI_IDENTIFICACAO",
                        leuConta ? conta["CD_EDI_IDENTIFICACAO"].value() : QVariant());
                } else {
                    poe(ds, "DS_EDI_INSTRUCOES_COBRANCA", QString());
                    poe(ds, "CD_EDI_ESPECIE_TITULO", QString());
                    poe(ds, "CD_EDI_IDENTIFICACAO", QString());
                }
                poe(ds, "ST_EDI_GERAR_ARQUIVO", QStringLiteral("S"));
                if (motivoExiste)
                    poe(ds, "DS_HISTORICO", natCampo("DS_HISTORICO").value());
                poe(ds, "ID_CENTRO_CUSTO", idCentroCusto);
                poe(ds, "ID_CONTA", idConta);
                poe(ds, "NO_DOCUMENTO", nrNota + QLatin1Char('/') + MarcaParcela(i, n));
                poeValorPlano(ds, "VL_DOCUMENTO", valores[idx]);
                poeValorPlano(ds, "VL_BAIXA", valores[idx]);
                poe(ds, "DT_VENCTO", vencimentos[idx]);
                if ((baixaAVista && vencimentos[idx] == emissao) || baixaNoVencimento)
                    poe(ds, "DT_BAIXA", vencimentos[idx]);
                if (idAtualizaKit != 0)
                    poe(ds, "ID_ATUALIZA_KIT", idAtualizaKit);
                SalvaParcelaOperacao(form, OrigemParcela::Geracao, false);
                // An installment born settled carries what every settlement does.
                if (!ds.fieldByName(QStringLiteral("DT_BAIXA")).isNull()) {
                    const int idParcela = ds.fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger();
                    finance::GravaDataExtratoDaBaixa(transacaoPlano(), idParcela);
                    finance::EfeitosBaixaDocumento(transacaoPlano(), idParcela);
                }
            }
            // Read back in number order: each new row went in where the
            // grid stood.
            recarregaParcelas(ds, idNfComercio);
        }
        ponto.release();
    } catch (...) {
        ponto.undo();
        try {
            recarregaParcelas(ds, idNfComercio);
        } catch (...) {
        }
        throw;
    }
}

// --- buttons -------------------------------------------------------------------

bool ExcluiTodasParcelas(int idNfComercio)
{
    auto& con = shared::mainConnection();
    if (!exists(con.IBTransaction, QStringLiteral("select 1 from MOV_FINANCEIRO where ID_NF_COMERCIO = :id"), {{"id", idNfComercio}}))
        refuse(QStringLiteral("Não existe parcelas neste documento."));
    const int situacao = scalarOr<int>(con.IBTransaction, QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = :id"),
                                       {{"id", idNfComercio}}, 0);
    if (situacao != 1 && situacao != 6)
        refuse(QStringLiteral("Para excluir todas as parcelas o documento deve estar com a situação ABERTO ou EM EDIÇÃO."));
    if (!platform::ui::askYesNo(QStringLiteral("Confirma a exclusão de todas as parcelas NÃO baixadas deste documento?")))
        return false;
    {
        platform::db::Savepoint ponto(con.IBTransaction);
        // A row without payment type is no blocked row: it goes too.
        exec(con.IBTransaction,
             QStringLiteral("delete from MOV_FINANCEIRO f where f.ID_NF_COMERCIO = :id and f.DT_BAIXA is null "
                            "and not exists (select 1 from FIX_TP_PAGTO t where t.ID_TP_PAGTO = f.ID_TP_PAGTO "
                            "and t.ST_BLOQUEIO_COMERCIAL = 'S')"),
             {{"id", idNfComercio}});
        ponto.release();
    }
    con.IBTransaction.commitWork();
    if (dmFinanceiro && dmFinanceiro->IBQ_Financeiro_NF.active())
        recarregaParcelas(dmFinanceiro->IBQ_Financeiro_NF, idNfComercio);
    return true;
}

void AlteraTipoMovimentoProdutoParcela(int idNfComercio)
{
    const int estoque = scalarOr<int>(transacaoPlano(), QStringLiteral("select ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO where ID_NF_COMERCIO = :id"),
                                      {{"id", idNfComercio}}, 0);
    const int tipo = ladoEntrada(estoque) ? 5 : 6;
    exec(transacaoPlano(), QStringLiteral("update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = :tp where ID_NF_COMERCIO = :id"),
         {{"tp", tipo}, {"id", idNfComercio}});
    exec(transacaoPlano(), QStringLiteral("update MOV_FINANCEIRO set ID_TP_MOV_FINANC = :tp where ID_NF_COMERCIO = :id"),
         {{"tp", tipo}, {"id", idNfComercio}});
}

void RestauraTiposMovimentoNatureza(int idNfComercio)
{
    auto& con = shared::mainConnection();
    Rows nat = firstRow(con.IBTransaction,
                        QStringLiteral("select n.ID_TP_MOV_ESTOQUE, n.ID_MOTIVO_FINANC, m.ID_TP_MOV_FINANC "
                                       "from MOV_NF_COMERCIO c join TAB_NAT_OPERACAO n on n.ID_NAT_OPERACAO = c.ID_NAT_OPERACAO "
                                       "left join TAB_MOTIVO_FINANC m on m.ID_MOTIVO_FINANC = n.ID_MOTIVO_FINANC "
                                       "where c.ID_NF_COMERCIO = :id"),
                        {{"id", idNfComercio}});
    if (nat.eof())
        return;
    platform::db::Savepoint ponto(con.IBTransaction);
    exec(con.IBTransaction, QStringLiteral("update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = :tp where ID_NF_COMERCIO = :id"),
         {{"tp", nat["ID_TP_MOV_ESTOQUE"].asInteger()}, {"id", idNfComercio}});
    if (nat["ID_MOTIVO_FINANC"].asInteger() != 0)
        exec(con.IBTransaction, QStringLiteral("update MOV_FINANCEIRO set ID_TP_MOV_FINANC = :tp where ID_NF_COMERCIO = :id"),
             {{"tp", nat["ID_TP_MOV_FINANC"].asInteger()}, {"id", idNfComercio}});
    GravaLogEvento(35, shared::logUser(), idNfComercio, QVariant(), QVariant(), QDateTime(), shared::agoraEmpresa(),
                   QStringLiteral("Reedição"), QString(), &con.IBTransaction);
    ponto.release();
    con.IBTransaction.commitWork();
}

}  // namespace finance
