#include "finance/UnDuplicaLancamento.h"

#include "finance/UnCentrosCustoFinanceiro.h"
#include "finance/UnDiasUteis.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnValoresFinanceiro.h"

using platform::db::Rows;
using platform::db::Transaction;
using platform::ui::Icon;
using platform::ui::refuse;

namespace {

bool digitoCopia(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The trailing digits counted up by one with carry; false when they are all 9.
bool somaDigitosCopia(QString& s, int quantos)
{
    const int inicio = s.size() - quantos;
    for (int i = s.size() - 1; i >= inicio; --i) {
        if (s[i] != QLatin1Char('9')) {
            s[i] = QChar(s[i].unicode() + 1);
            for (int j = i + 1; j < s.size(); ++j)
                s[j] = QLatin1Char('0');
            return true;
        }
    }
    return false;
}

}  // namespace

QString IncrementaNumero(const QString& numero)
{
    if (numero.isEmpty())
        return numero;
    QString s = numero;
    const int n = s.size();
    const QChar c1 = s[n - 1];
    const bool d1 = digitoCopia(c1);
    const bool d2 = n >= 2 && digitoCopia(s[n - 2]);
    const bool d3 = n >= 3 && digitoCopia(s[n - 3]);
    if (c1 >= QLatin1Char('A') && c1 <= QLatin1Char('Y')) {
        s[n - 1] = QChar(c1.unicode() + 1);
        return s;
    }
    if (d1 && d2 && d3) {
        somaDigitosCopia(s, 3);
        return s;
    }
    if (d1 && d2) {
        somaDigitosCopia(s, 2);
        return s;
    }
    if (c1 == QLatin1Char('9'))
        return s.left(n - 1) + QStringLiteral("10");
    if (c1 >= QLatin1Char('0') && c1 < QLatin1Char('Z'))
        s[n - 1] = QChar(c1.unicode() + 1);
    return s;
}

QDate CalculaVencimentoMesmoDia::calcula(const QString& flag, int dias)
{
    QDate r = data.addDays(dias);
    const int d = r.day();
    if (flag != QLatin1String("S") || dias % 30 != 0) {
        data = r;
        return r;
    }
    if (diaMes == 0) {
        diaMes = d;
        data = r;
        return r;
    }
    const int m = diaMes;
    if (d > m) {
        if (d - m <= 15)
            r = QDate(r.year(), r.month(), m);
        else
            r = QDate(r.year(), r.month(), r.daysInMonth()).addDays(m);
    } else if (m - d <= 15) {
        if (r.daysInMonth() >= m)
            r = QDate(r.year(), r.month(), m);
    } else {
        r = QDate(r.year(), r.month(), 1).addDays(-1);
        if (r.daysInMonth() > m)
            r = QDate(r.year(), r.month(), m);
    }
    data = r;
    return r;
}

namespace finance {

void aplicaPerfilCopia(OpcoesCopia& o, PerfilCopia perfil)
{
    o.incrementaNumero = perfil != PerfilCopia::MesmoDocumento;
    o.incrementaVencimento = perfil != PerfilCopia::MesmoDocumento;
    o.incrementaEmissao = perfil == PerfilCopia::NovoDocumento;
}

int motivoSugeridoCopia(Transaction& tr, int idMotivo)
{
    const int sugerido = platform::db::scalarOr<int>(
        tr, QStringLiteral("select id_motivo_movimento_dup from tab_motivo_financ where id_motivo_financ = :id"),
        {{"id", idMotivo}}, 0);
    return sugerido != 0 ? sugerido : idMotivo;
}

DadosCopia DadosFonteCopia(Transaction& tr, int idFinanceiro)
{
    Rows r = platform::db::firstRow(tr, QStringLiteral("select id_motivo_financ, id_pessoa from mov_financeiro where id_financeiro = :id"),
                                    {{"id", idFinanceiro}});
    if (r.eof())
        return {};
    return {r[0].isNull() ? 0 : r[0].asInteger(), r[1].isNull() ? 0 : r[1].asInteger()};
}

QString rotuloPessoaMotivo(Transaction& tr, int idMotivo)
{
    const auto lado = platform::db::scalar<int>(
        tr, QStringLiteral("select id_tp_mov_financ from tab_motivo_financ where id_motivo_financ = :id"), {{"id", idMotivo}});
    if (!lado || *lado < 0)
        return QStringLiteral("Credor/Devedor");
    return (*lado == 1 || *lado == 3 || *lado == 5) ? QStringLiteral("Credor") : QStringLiteral("Devedor");
}

void VerificaCopia(Transaction& tr, int idFinanceiro)
{
    const int motivo = platform::db::scalarOr<int>(
        tr, QStringLiteral("select id_motivo_financ from mov_financeiro where id_financeiro = :id"), {{"id", idFinanceiro}}, 0);
    if (!platform::db::exists(tr, QStringLiteral("select 1 from mov_financeiro where id_financeiro = :id"), {{"id", idFinanceiro}}))
        refuse(QStringLiteral("O documento a copiar não foi encontrado."));
    if (motivo != 0 && RetornaTransferenciaMotivo(motivo) == QLatin1String("S"))
        refuse(QStringLiteral("Operação não permitida para Transferência Financeira"), Icon::Error);
}

std::vector<int> GeraCopias(int idFonte, const OpcoesCopia& opcoes, const std::function<void(int)>& progresso)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    std::vector<int> ids = GeraCopias(tr, idFonte, opcoes, progresso);
    tr.commit();
    return ids;
}

std::vector<int> GeraCopias(Transaction& tr, int idFonte, const OpcoesCopia& opcoes, const std::function<void(int)>& progresso)
{
    VerificaCopia(tr, idFonte);
    if (opcoes.copias < 1 || opcoes.copias > 99)
        refuse(QStringLiteral("Informe de 1 a 99 cópias."));
    // An installment of a finished operation whose commission is to be
    // reversed has its reversal counted again.
    exec(tr,
         QStringLiteral("update mov_nf_comercio n set n.st_calc_estorno = 'S' where n.id_nf_comercio ="
                        " (select f.id_nf_comercio from mov_financeiro f where f.id_financeiro = :id and f.id_tp_mov_financ = 2)"
                        " and n.id_st_nf = 3 and n.st_estornar_comissao = 'S' and coalesce(n.st_calc_estorno, 'N') <> 'S'"),
         {{"id", idFonte}});

    Rows f = platform::db::firstRow(tr, QStringLiteral("select * from mov_financeiro where id_financeiro = :id"), {{"id", idFonte}});
    const auto inteiroFonte = [&](const char* c) { return f[c].isNull() ? 0 : f[c].asInteger(); };
    const auto maiorQueZero = [&](const char* c) { return inteiroFonte(c) >= 1 ? QVariant(inteiroFonte(c)) : QVariant(); };
    const auto naoZero = [&](const char* c) { return inteiroFonte(c) != 0 ? QVariant(inteiroFonte(c)) : QVariant(); };
    const auto valorFonte = [&](const char* c) { return f[c].isNull() ? platform::Decimal() : f[c].asDecimal(); };
    const auto textoFonte = [&](const char* c) { return f[c].isNull() ? QVariant() : QVariant(f[c].asString()); };

    const platform::db::Params fixos = {
        {"empresa", f["ID_EMPRESA"].value()},
        {"pessoa", opcoes.idPessoa != 0 ? QVariant(opcoes.idPessoa) : f["ID_PESSOA"].value()},
        {"motivo", opcoes.idMotivo != 0 ? QVariant(opcoes.idMotivo) : f["ID_MOTIVO_FINANC"].value()},
        {"conta", maiorQueZero("ID_CONTA")},
        {"edi_forma", maiorQueZero("ID_EDI_FORMA_PAGTO")},
        {"edi_tp", maiorQueZero("ID_EDI_TP_PAGTO")},
        {"instr1", naoZero("ID_EDI_INSTRUCOES_COBRANCA_1")},
        {"instr2", naoZero("ID_EDI_INSTRUCOES_COBRANCA_2")},
        {"tp_cobranca", naoZero("ID_TP_COBRANCA")},
        {"tp_pagto", inteiroFonte("ID_TP_PAGTO")},
        {"centro", naoZero("ID_CENTRO_CUSTO")},
        {"rateio", naoZero("ID_TP_RATEIO")},
        {"cte", naoZero("ID_CTE")},
        {"kit", naoZero("ID_ATUALIZA_KIT")},
        {"limite", f["DT_LIMITE_PAGTO"].value()},
        {"banco", textoFonte("CD_EDI_BANCO")},
        {"agencia", textoFonte("CD_EDI_AGENCIA")},
        {"conta_edi", textoFonte("CD_EDI_CONTA")},
        {"dv", textoFonte("DV_EDI_CONTA")},
        {"dias1", f["NO_EDI_DIAS_INSTRUCAO_1"].value()},
        {"dias2", f["NO_EDI_DIAS_INSTRUCAO_2"].value()},
        {"especie", textoFonte("CD_EDI_ESPECIE_TITULO")},
        {"identificacao", textoFonte("CD_EDI_IDENTIFICACAO")},
        {"instrucoes", textoFonte("DS_EDI_INSTRUCOES_COBRANCA")},
        {"referencia", textoFonte("NO_REFERENCIA")},
        {"referencia_orig", textoFonte("NO_REFERENCIA_ORIGINAL")},
        {"tp_mov", f["ID_TP_MOV_FINANC"].value()},
        {"historico", textoFonte("DS_HISTORICO")},
        {"observacao", textoFonte("DS_OBSERVACAO")},
        {"documento", platform::db::dec(valorFonte("VL_DOCUMENTO"))},
        {"outros", platform::db::dec(valorFonte("VL_OUTROS"))},
        {"base", platform::db::dec(valorFonte("VL_BASE_CALCULO"))},
        {"po_base", platform::db::dec(valorFonte("PO_BASE_CALCULO"))},
        {"repre", platform::db::dec(valorFonte("VL_COMISS_REPRE"))},
        {"super", platform::db::dec(valorFonte("VL_COMISS_SUPER"))},
        {"irrf", platform::db::dec(valorFonte("VL_IRRF"))},
        {"pis", platform::db::dec(valorFonte("VL_PIS_RETIDO"))},
        {"cofins", platform::db::dec(valorFonte("VL_COFINS_RETIDO"))},
        {"cs", platform::db::dec(valorFonte("VL_CS_RETIDO"))},
        {"iss", platform::db::dec(valorFonte("VL_ISS_RETIDO"))},
        {"vl_baixa", platform::db::dec(valorFonte("VL_DOCUMENTO") - valorFonte("VL_IRRF") - valorFonte("VL_PIS_RETIDO")
                                       - valorFonte("VL_COFINS_RETIDO") - valorFonte("VL_CS_RETIDO"))},
        {"origem", idFonte},
        {"usuario", shared::logUser()},
    };
    QString numero = f["NO_DOCUMENTO"].asString().trimmed();
    QDate emissao = f["DT_EMISSAO"].isNull() ? QDate() : f["DT_EMISSAO"].asDate();
    QDate vencimento = f["DT_VENCTO"].isNull() ? QDate() : f["DT_VENCTO"].asDate();

    CalculaVencimentoMesmoDia mesmoDia;
    std::vector<int> ids;
    for (int i = 1; i <= opcoes.copias; ++i) {
        if (progresso)
            progresso(i);
        if (opcoes.incrementaNumero && !numero.isEmpty())
            numero = IncrementaNumero(numero);
        QDate novoVencimento = vencimento;
        if (opcoes.incrementaVencimento && vencimento.isValid()) {
            if (opcoes.mesmoDia) {
                if (mesmoDia.diaMes == 0)
                    mesmoDia.diaMes = vencimento.day();
                mesmoDia.data = vencimento;
                novoVencimento = mesmoDia.calcula(QStringLiteral("S"), opcoes.diasVencimento);
            } else {
                novoVencimento = vencimento.addDays(opcoes.diasVencimento);
            }
        }
        if (novoVencimento.isValid())
            novoVencimento = AjustaVencimentoDiaUtil(tr, QString(), QStringLiteral("N"), novoVencimento);
        if (opcoes.incrementaEmissao && emissao.isValid())
            emissao = emissao.addDays(opcoes.diasEmissao);

        const int id = int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_FINANCEIRO_ID_PRY")));
        platform::db::Params p = fixos;
        p.emplace_back(QStringLiteral("id"), id);
        p.emplace_back(QStringLiteral("numero"), numero.isEmpty() ? QVariant() : QVariant(numero));
        p.emplace_back(QStringLiteral("emissao"), emissao.isValid() ? QVariant(emissao) : QVariant());
        p.emplace_back(QStringLiteral("vencto"), novoVencimento.isValid() ? QVariant(novoVencimento) : QVariant());
        platform::db::exec(
            tr,
            QStringLiteral(
                "insert into mov_financeiro (id_financeiro, id_empresa, id_pessoa, id_motivo_financ, id_conta, id_edi_forma_pagto,"
                " id_edi_tp_pagto, id_edi_instrucoes_cobranca_1, id_edi_instrucoes_cobranca_2, id_tp_cobranca, id_tp_pagto,"
                " id_centro_custo, id_tp_rateio, id_cte, id_atualiza_kit, dt_limite_pagto, cd_edi_banco, cd_edi_agencia,"
                " cd_edi_conta, dv_edi_conta, no_edi_dias_instrucao_1, no_edi_dias_instrucao_2, cd_edi_especie_titulo,"
                " cd_edi_identificacao, ds_edi_instrucoes_cobranca, no_referencia, no_referencia_original, id_tp_mov_financ,"
                " ds_historico, ds_observacao, vl_documento, vl_outros, vl_base_calculo, po_base_calculo, vl_comiss_repre,"
                " vl_comiss_super, vl_irrf, vl_pis_retido, vl_cofins_retido, vl_cs_retido, vl_iss_retido, vl_baixa,"
                " id_doc_origem, vl_desconto, vl_abatimento, vl_outras_reducoes, vl_monetaria, vl_multa, vl_juros,"
                " vl_outros_acrescimos, vl_variacao_cambial, st_edi_gerar_arquivo, id_situacao_cobranca, no_documento,"
                " dt_emissao, dt_vencto, id_log_inc, dh_log_inc)"
                " values (:id, :empresa, :pessoa, :motivo, :conta, :edi_forma, :edi_tp, :instr1, :instr2, :tp_cobranca,"
                " :tp_pagto, :centro, :rateio, :cte, :kit, :limite, :banco, :agencia, :conta_edi, :dv, :dias1, :dias2,"
                " :especie, :identificacao, :instrucoes, :referencia, :referencia_orig, :tp_mov, :historico, :observacao,"
                " :documento, :outros, :base, :po_base, :repre, :super, :irrf, :pis, :cofins, :cs, :iss, :vl_baixa,"
                " :origem, 0, 0, 0, 0, 0, 0, 0, 0, 'S', 0, :numero, :emissao, :vencto, :usuario, current_timestamp)"),
            p);
        GeraCentrosCustoFinanceiro(tr, id);
        ids.push_back(id);
        vencimento = novoVencimento;
    }
    return ids;
}

}  // namespace finance
