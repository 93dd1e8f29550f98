#include "finance/UnPadroesFinanceiro.h"

#include "platform/db/Campos.h"
#include "platform/db/Sql.h"
#include "shared/UnDatas.h"
#include "shared/UnFuncoes.h"
#include "finance/UnDiasUteis.h"

#include <array>

using platform::db::DataSet;
using platform::db::Field;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

// A value counts as missing when null, blank or zero.
bool faltaPadrao(const QString& texto, bool isNull)
{
    if (isNull)
        return true;
    const QString t = texto.trimmed();
    for (QChar c : t)
        if (c != QLatin1Char('0') && c != QLatin1Char(',') && c != QLatin1Char('.') && c != QLatin1Char('-'))
            return false;
    return true;
}

bool faltaNoDocumento(const DataSet& ds, const char* campo)
{
    const Field f = ds.fieldByName(QString::fromLatin1(campo));
    return faltaPadrao(f.asString(), f.isNull());
}

bool temNaOrigem(const Rows& r, const char* campo)
{
    const Field f = r[campo];
    return !faltaPadrao(f.asString(), f.isNull());
}

}  // namespace

namespace finance {

QDate DiaVencimento(int dia, const QDate& referencia)
{
    if (dia <= 0 || !referencia.isValid())
        return {};
    QDate mes(referencia.year(), referencia.month(), 1);
    if (dia < referencia.day())
        mes = mes.addMonths(1);
    return QDate(mes.year(), mes.month(), std::min(dia, mes.daysInMonth()));
}

void InstrucoesContaCobranca(Transaction& tr, DataSet& ds, int idConta)
{
    if (idConta <= 0)
        return;
    Rows c = platform::db::firstRow(tr,
                                    QStringLiteral("select ID_EDI_INSTRUCOES_COBRANCA_1, ID_EDI_INSTRUCOES_COBRANCA_2,"
                                                   " NO_EDI_DIAS_INSTRUCAO_1, NO_EDI_DIAS_INSTRUCAO_2, CD_EDI_ESPECIE_TITULO,"
                                                   " CD_EDI_IDENTIFICACAO, DS_INSTRUCAO_COB from cad_conta where id_conta = :id"),
                                    {{"id", idConta}});
    if (c.eof())
        return;
    for (const char* campo : {"ID_EDI_INSTRUCOES_COBRANCA_1", "ID_EDI_INSTRUCOES_COBRANCA_2", "NO_EDI_DIAS_INSTRUCAO_1",
                              "NO_EDI_DIAS_INSTRUCAO_2", "CD_EDI_ESPECIE_TITULO", "CD_EDI_IDENTIFICACAO"})
        poe(ds, campo, c[campo].value());
    poe(ds, "DS_EDI_INSTRUCOES_COBRANCA", c["DS_INSTRUCAO_COB"].value());
}

int PadroesMotivo(Transaction& tr, DataSet& ds, int idMotivo, const QDate& hoje)
{
    if (idMotivo <= 0)
        return 0;
    Rows m = platform::db::firstRow(tr,
                                    QStringLiteral("select ID_TP_MOV_FINANC, DS_HISTORICO, ID_CENTRO_CUSTO, VL_BRUTO_DOCUMENTO,"
                                                   " DIA_VENCIMENTO from tab_motivo_financ where id_motivo_financ = :id"),
                                    {{"id", idMotivo}});
    if (m.eof())
        return 0;
    const int lado = m["ID_TP_MOV_FINANC"].asInteger();
    poe(ds, "ID_TP_MOV_FINANC", m["ID_TP_MOV_FINANC"].value());
    if (txt(ds, "DS_HISTORICO").trimmed().isEmpty())
        poe(ds, "DS_HISTORICO", m["DS_HISTORICO"].value());
    if (faltaNoDocumento(ds, "ID_CENTRO_CUSTO"))
        poe(ds, "ID_CENTRO_CUSTO", m["ID_CENTRO_CUSTO"].value());
    if (nulo(ds, "VL_DOCUMENTO"))
        poe(ds, "VL_DOCUMENTO", m["VL_BRUTO_DOCUMENTO"].value());
    if (nulo(ds, "DT_EMISSAO"))
        poe(ds, "DT_EMISSAO", hoje);
    if (nulo(ds, "DT_VENCTO") && !m["DIA_VENCIMENTO"].isNull() && m["DIA_VENCIMENTO"].asInteger() > 0)
        poe(ds, "DT_VENCTO", DiaVencimento(m["DIA_VENCIMENTO"].asInteger(), hoje));
    return lado;
}

void PadroesPessoa(Transaction& tr, DataSet& ds, int idPessoa, const QDate& hoje)
{
    if (idPessoa <= 0)
        return;
    Rows p = platform::db::firstRow(tr,
                                    QStringLiteral("select id_motivo_financ, ID_EMPRESA_PARA_FINANCEIRO, ds_historico, id_centro_custo,"
                                                   " dia_vencimento, vl_documento, vl_irrf, vl_desconto, id_tp_pagto, id_edi_tp_pagto,"
                                                   " id_edi_forma_pagto, cd_edi_banco, cd_edi_agencia, cd_edi_conta, dv_edi_conta,"
                                                   " id_conta from cad_pessoa where id_pessoa = :id"),
                                    {{"id", idPessoa}});
    if (p.eof())
        return;
    // 1. Company: the person's, else the firm's default.
    if (faltaNoDocumento(ds, "ID_EMPRESA")) {
        if (temNaOrigem(p, "ID_EMPRESA_PARA_FINANCEIRO"))
            poe(ds, "ID_EMPRESA", p["ID_EMPRESA_PARA_FINANCEIRO"].value());
        else if (const int padrao = LeParametroInteiro(QStringLiteral("ID_EMPRESA")); padrao != 0)
            poe(ds, "ID_EMPRESA", padrao);
    }
    // 2. Account, with its collection instructions.
    if (faltaNoDocumento(ds, "ID_CONTA") && temNaOrigem(p, "id_conta")) {
        poe(ds, "ID_CONTA", p["id_conta"].value());
        InstrucoesContaCobranca(tr, ds, p["id_conta"].asInteger());
        poe(ds, "ST_EDI_GERAR_ARQUIVO", QStringLiteral("S"));
    }
    // 3 to 7.
    if (txt(ds, "DS_HISTORICO").trimmed().isEmpty())
        poe(ds, "DS_HISTORICO", p["ds_historico"].value());
    if (faltaNoDocumento(ds, "ID_CENTRO_CUSTO") && temNaOrigem(p, "id_centro_custo"))
        poe(ds, "ID_CENTRO_CUSTO", p["id_centro_custo"].value());
    if (nulo(ds, "VL_IRRF") && !p["vl_irrf"].isNull())
        poe(ds, "VL_IRRF", p["vl_irrf"].value());
    if (temNaOrigem(p, "vl_documento") && faltaNoDocumento(ds, "VL_DOCUMENTO"))
        poe(ds, "VL_DOCUMENTO", p["vl_documento"].value());
    if (temNaOrigem(p, "vl_desconto") && faltaNoDocumento(ds, "VL_DESCONTO"))
        poe(ds, "VL_DESCONTO", p["vl_desconto"].value());
    // 8, 9. Emission and due date.
    if (nulo(ds, "DT_EMISSAO"))
        poe(ds, "DT_EMISSAO", hoje);
    if (nulo(ds, "DT_VENCTO") && temNaOrigem(p, "dia_vencimento"))
        poe(ds, "DT_VENCTO", DiaVencimento(p["dia_vencimento"].asInteger(), hoje));
    if (nulo(ds, "DT_VENCTO"))
        poe(ds, "DT_VENCTO", hoje);
    // 10. Payment data.
    static constexpr std::array<std::pair<const char*, const char*>, 8> pagamento{{{"ID_TP_PAGTO", "id_tp_pagto"},
                                                                                   {"ID_EDI_TP_PAGTO", "id_edi_tp_pagto"},
                                                                                   {"ID_EDI_FORMA_PAGTO", "id_edi_forma_pagto"},
                                                                                   {"CD_EDI_BANCO", "cd_edi_banco"},
                                                                                   {"CD_EDI_AGENCIA", "cd_edi_agencia"},
                                                                                   {"CD_EDI_CONTA", "cd_edi_conta"},
                                                                                   {"DV_EDI_CONTA", "dv_edi_conta"},
                                                                                   {"VL_IRRF", "vl_irrf"}}};
    for (const auto& [doc, pessoa] : pagamento)
        if (faltaNoDocumento(ds, doc) && temNaOrigem(p, pessoa))
            poe(ds, doc, p[pessoa].value());
    // 11. Motive.
    if (faltaNoDocumento(ds, "ID_MOTIVO_FINANC") && temNaOrigem(p, "id_motivo_financ")) {
        poe(ds, "ID_MOTIVO_FINANC", p["id_motivo_financ"].value());
        PadroesMotivo(tr, ds, p["id_motivo_financ"].asInteger(), hoje);
    }
}

QString enderecoFeriadosBancarios() { return QStringLiteral("https://feriadosbancarios.febraban.org.br/"); }

TextosData MensagemData(const QDate& vencimento, const QDate& emissao, const QDate& baixa, int lado, const QDate& hoje)
{
    TextosData t;
    if (vencimento.isValid()) {
        t.diaSemana = NomeDiaSemana(vencimento);
        t.corDiaSemana = vencimento.dayOfWeek() >= 6 ? CorTexto::Vermelho : CorTexto::Preto;
        t.feriado = VerificaDiaNaoUtil(vencimento);
        if (emissao.isValid()) {
            t.comPrazo = true;
            t.prazo = int(emissao.daysTo(vencimento));
        }
    }
    // Every payable side (1, 3, 5 and 7) pays from a debited account.
    const bool pagar = lado == 1 || lado == 3 || lado == 5 || lado == 7;
    t.rotuloDataBaixa = pagar ? QStringLiteral("Data do Pagamento") : QStringLiteral("Data do Recebimento");
    t.rotuloConta = pagar ? QStringLiteral("Conta Débito") : QStringLiteral("Conta Crédito");
    if (!vencimento.isValid() && lado == 0)
        return t;
    if (vencimento.isValid()) {
        t.comDias = true;
        if (baixa.isValid()) {
            const qint64 d = vencimento.daysTo(baixa);
            if (d == 0) {
                t.dias = QStringLiteral("Em Dia");
                t.corDias = CorTexto::Azul;
            } else if (d > 0) {
                t.dias = d == 1 ? QStringLiteral("Atrasado em um Dia") : QStringLiteral("Atrasado em %1 Dias").arg(d);
                t.corDias = CorTexto::Vermelho;
            } else {
                t.dias = d == -1 ? QStringLiteral("Adiantado em um Dia") : QStringLiteral("Adiantado em %1 Dias").arg(-d);
                t.corDias = CorTexto::Verde;
            }
        } else {
            const qint64 d = vencimento.daysTo(hoje);
            if (d == 0) {
                t.dias = QStringLiteral("Vence Hoje");
                t.corDias = CorTexto::Azul;
            } else if (d > 0) {
                t.dias = d == 1 ? QStringLiteral("Venceu Ontem") : QStringLiteral("Venceu a %1 dias").arg(d);
                t.corDias = CorTexto::Vermelho;
            } else if (d == -1) {
                t.dias = QStringLiteral("Vencerá Amanhã");
                t.corDias = CorTexto::Oliva;
            } else {
                t.dias = QStringLiteral("Vencerá em %1 dias").arg(-d);
                t.corDias = CorTexto::Verde;
            }
        }
    }
    if (lado < 1 || lado > 8)
        return t;
    static const char* const pagos[] = {"Conta Paga", "Paga a Confirmar", "Paga sem Movimento", "Paga Antecipado"};
    static const char* const aPagar[] = {"Conta a Pagar", "A Pagar a Confirmar", "A Pagar sem Movimento", "A Pagar Antecipado"};
    static const char* const recebidos[] = {"Conta Recebida", "Recebida a Confirmar", "Recebida sem Movimento", "Recebida Antecipado"};
    static const char* const aReceber[] = {"Conta a Receber", "A Receber a Confirmar", "A Receber sem Movimento",
                                           "A Receber Antecipado"};
    const int i = (lado - 1) / 2;
    const bool baixado = baixa.isValid();
    t.comSituacao = true;
    if (pagar) {
        t.situacao = QString::fromUtf8(baixado ? pagos[i] : aPagar[i]);
        t.corSituacao = baixado ? CorTexto::Preto : CorTexto::Vermelho;
        t.rotuloPessoa = QStringLiteral("Credor");
        t.rotuloValor = baixado ? QStringLiteral("Valor Pago") : QStringLiteral("Valor a Pagar");
        t.rotuloBaixa = QStringLiteral("Pagar");
        t.rotuloFormaPagto = QStringLiteral("Forma de Pagto");
        t.rotuloGrupoBaixa = QStringLiteral("Informações de Pagamento");
        t.rotuloDetalhesBaixa = QStringLiteral("Detalhes do Pagamento");
    } else {
        t.situacao = QString::fromUtf8(baixado ? recebidos[i] : aReceber[i]);
        t.corSituacao = baixado ? CorTexto::Azul : CorTexto::Verde;
        t.rotuloPessoa = QStringLiteral("Devedor");
        t.rotuloValor = baixado ? QStringLiteral("Valor Recebido") : QStringLiteral("Valor a Receber");
        t.rotuloBaixa = QStringLiteral("Receber");
        t.rotuloFormaPagto = QStringLiteral("Forma de Recebto");
        t.rotuloGrupoBaixa = QStringLiteral("Informações de Recebimento");
        t.rotuloDetalhesBaixa = QStringLiteral("Detalhes do Recebimento");
    }
    return t;
}

}  // namespace finance
