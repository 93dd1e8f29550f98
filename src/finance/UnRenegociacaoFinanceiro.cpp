#include "finance/UnRenegociacaoFinanceiro.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnValoresFinanceiro.h"
#include "shared/UnValoresPessoa.h"

#include <QDateTime>

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;
using platform::ui::Icon;
using platform::ui::refuse;

namespace finance {

namespace {

const QChar kRetornoRenegociacao(13);

Decimal decimalRenegociacao(const Rows& r, const char* coluna)
{
    const auto f = r[coluna];
    return f.isNull() ? Decimal() : f.asDecimal();
}

QString textoRenegociacao(Decimal v) { return v.rounded(2).toBrazilian(2, true); }

QString situacaoCobranca(Transaction& tr, int id)
{
    return platform::db::scalarOr<QString>(
        tr, QStringLiteral("select ds_situacao_cobranca from tab_situacao_cobranca where id_situacao_cobranca = :id"),
        {{"id", id}}, QString());
}

}  // namespace

DocumentoRenegociacao CarregaRenegociacao(Transaction& tr, int idFinanceiro)
{
    Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select f.*, c.po_multa as conta_po_multa, c.po_juros as conta_po_juros, c.nm_conta"
                       " from mov_financeiro f left join cad_conta c on c.id_conta = f.id_conta"
                       " where f.id_financeiro = :id"),
        {{"id", idFinanceiro}});
    if (r.eof())
        refuse(QStringLiteral("O documento a renegociar não foi encontrado."));
    const int motivo = r["ID_MOTIVO_FINANC"].isNull() ? 0 : r["ID_MOTIVO_FINANC"].asInteger();
    if (motivo != 0 && RetornaTransferenciaMotivo(motivo) == QLatin1String("S"))
        refuse(QStringLiteral("Operação não permitida para Transferência Financeira"), Icon::Error);
    DocumentoRenegociacao d;
    d.id = idFinanceiro;
    d.tipoMov = r["ID_TP_MOV_FINANC"].isNull() ? 0 : r["ID_TP_MOV_FINANC"].asInteger();
    if (!r["DT_BAIXA"].isNull() || (d.tipoMov != 1 && d.tipoMov != 2))
        refuse(QStringLiteral("Não permite renegociação de documento já baixado."));
    d.principal = decimalRenegociacao(r, "VL_DOCUMENTO");
    if (d.principal.isZero())
        refuse(QStringLiteral("O valor do documento não pode ser zero"));
    d.numeroCobranca = r["NO_DOC_COBRANCA"].asString().trimmed();
    if (!d.numeroCobranca.isEmpty())
        refuse(QStringLiteral("Já foi emitido um boleto desta parcela. Cancele este boleto para depois fazer a renegociação."),
               Icon::Error);
    d.idPessoa = r["ID_PESSOA"].isNull() ? 0 : r["ID_PESSOA"].asInteger();
    d.idConta = r["ID_CONTA"].isNull() ? 0 : r["ID_CONTA"].asInteger();
    d.idNfComercio = r["ID_NF_COMERCIO"].isNull() ? 0 : r["ID_NF_COMERCIO"].asInteger();
    d.idSituacao = r["ID_SITUACAO_COBRANCA"].isNull() ? 0 : r["ID_SITUACAO_COBRANCA"].asInteger();
    d.arquivoCobranca = r["NO_EDI_ARQUIVO_COB"].isNull() ? 0 : r["NO_EDI_ARQUIVO_COB"].asInteger();
    d.nomeConta = r["NM_CONTA"].asString();
    d.emissao = r["DT_EMISSAO"].isNull() ? QDate() : r["DT_EMISSAO"].asDate();
    d.vencimentoAnterior = !r["DT_VENCTO_ORIG"].isNull() ? r["DT_VENCTO_ORIG"].asDate()
                           : r["DT_VENCTO"].isNull()     ? QDate()
                                                         : r["DT_VENCTO"].asDate();
    d.retencao = decimalRenegociacao(r, "VL_IRRF") + decimalRenegociacao(r, "VL_ISS_RETIDO")
                 + decimalRenegociacao(r, "VL_COFINS_RETIDO") + decimalRenegociacao(r, "VL_CS_RETIDO")
                 + decimalRenegociacao(r, "VL_PIS_RETIDO");
    d.observacao = r["DS_OBSERVACAO"].asString();

    Rows p = platform::db::firstRow(tr, QStringLiteral("select po_multa, po_juros, vl_reemissao_boleto from tab_parametro"));
    const Decimal sistemaMulta = p.eof() ? Decimal() : decimalRenegociacao(p, "PO_MULTA");
    const Decimal sistemaJuros = p.eof() ? Decimal() : decimalRenegociacao(p, "PO_JUROS");
    const Decimal reemissao = p.eof() ? Decimal() : decimalRenegociacao(p, "VL_REEMISSAO_BOLETO");
    const Decimal contaMulta = decimalRenegociacao(r, "CONTA_PO_MULTA");
    const Decimal contaJuros = decimalRenegociacao(r, "CONTA_PO_JUROS");
    d.poMulta = contaMulta > Decimal() ? contaMulta : sistemaMulta > Decimal() ? sistemaMulta : Decimal();
    d.poJuros = contaJuros > Decimal() ? contaJuros : sistemaJuros > Decimal() ? sistemaJuros : Decimal();

    ValoresRenegociacao& v = d.valores;
    v.complementar = decimalRenegociacao(r, "VL_OUTROS");
    v.monetaria = decimalRenegociacao(r, "VL_MONETARIA");
    v.outrosAcrescimos = decimalRenegociacao(r, "VL_OUTROS_ACRESCIMOS") + reemissao;
    v.variacaoCambial = decimalRenegociacao(r, "VL_VARIACAO_CAMBIAL");
    v.desconto = decimalRenegociacao(r, "VL_DESCONTO");
    v.abatimento = decimalRenegociacao(r, "VL_ABATIMENTO");
    v.outrasReducoes = decimalRenegociacao(r, "VL_OUTRAS_REDUCOES");
    return d;
}

void GravaVencimentoOriginal(int idFinanceiro)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    platform::db::exec(tr,
                       QStringLiteral("update mov_financeiro set dt_vencto_orig = dt_vencto where id_financeiro = :id"
                                      " and dt_vencto_orig is null and dt_baixa is null"),
                       {{"id", idFinanceiro}});
    tr.commit();
}

int atrasoRenegociacao(const QDate& anterior, const QDate& novo)
{
    if (!anterior.isValid() || !novo.isValid())
        return 0;
    return int(anterior.daysTo(novo));
}

Decimal multaRenegociacao(Decimal principal, Decimal percentual, int atraso)
{
    if (atraso < 1 || percentual <= Decimal())
        return Decimal();
    return (principal * percentual / Decimal(100)).rounded(2);
}

Decimal jurosRenegociacao(Decimal principal, Decimal percentualMes, int atraso)
{
    if (atraso < 1 || percentualMes <= Decimal())
        return Decimal();
    return (principal * percentualMes * Decimal(atraso) / Decimal(3000)).rounded(2);
}

Decimal valorAtualizado(const DocumentoRenegociacao& doc, const ValoresRenegociacao& v)
{
    return doc.principal + v.complementar + v.monetaria + v.multa + v.variacaoCambial + v.juros + v.outrosAcrescimos
           - v.desconto - v.abatimento - v.outrasReducoes - doc.retencao;
}

QString rotuloMulta(Decimal multa, Decimal principal)
{
    const Decimal po = principal.isZero() ? Decimal() : multa * Decimal(100) / principal;
    return QStringLiteral("( ") + textoRenegociacao(po) + QStringLiteral(" % )");
}

QString rotuloJuros(Decimal juros, Decimal principal, int atraso)
{
    const int dias = atraso < 1 ? 1 : atraso;
    const Decimal po = principal.isZero() ? Decimal() : juros * Decimal(3000) / (principal * Decimal(dias));
    return QStringLiteral("( ") + textoRenegociacao(po) + QStringLiteral(" % a.m.)");
}

QString observacaoRenegociacao(const DocumentoRenegociacao& doc, const Renegociacao& r, const QString& usuario,
                               const QString& situacaoAnterior, const QString& situacaoNova, const QDateTime& agora)
{
    QString s = QStringLiteral("Este documento foi renegociado em ") + agora.date().toString(QStringLiteral("dd/MM/yyyy"))
                + QStringLiteral(" as ") + agora.time().toString(QStringLiteral("hh:mm")) + QStringLiteral(" h pelo usuário ")
                + usuario + QStringLiteral(", sendo alterado");
    if (r.novoVencimento != r.vencimentoAnterior)
        s += QStringLiteral(", o vencto de ") + r.vencimentoAnterior.toString(QStringLiteral("dd/MM/yyyy"))
             + QStringLiteral(" para ") + r.novoVencimento.toString(QStringLiteral("dd/MM/yyyy"));
    const ValoresRenegociacao& a = doc.valores;
    const ValoresRenegociacao& n = r.valores;
    const std::pair<const char*, std::pair<Decimal, Decimal>> itens[] = {
        {", o Valor Complementar de ", {a.complementar, n.complementar}},
        {", a Atualização Monetária de ", {a.monetaria, n.monetaria}},
        {", a Multa de ", {a.multa, n.multa}},
        {", os Juros de Mora de ", {a.juros, n.juros}},
        {", os Outros Acréscimos de ", {a.outrosAcrescimos, n.outrosAcrescimos}},
        {", a Variação Cambial de ", {a.variacaoCambial, n.variacaoCambial}},
        {", o Desconto de ", {a.desconto, n.desconto}},
        {", o Abatimento de ", {a.abatimento, n.abatimento}},
        {", as Outras Deduções ", {a.outrasReducoes, n.outrasReducoes}},
    };
    for (const auto& [texto, par] : itens)
        if (par.first.rounded(2) != par.second.rounded(2))
            s += QString::fromUtf8(texto) + textoRenegociacao(par.first) + QStringLiteral(" para ") + textoRenegociacao(par.second);
    if (r.idSituacao != doc.idSituacao)
        s += QStringLiteral(", a Situação de ") + situacaoAnterior + QStringLiteral(" para ") + situacaoNova;
    s += QStringLiteral(". ");
    if (!doc.numeroCobranca.trimmed().isEmpty())
        s += QStringLiteral("O boleto com Nosso Número ") + doc.numeroCobranca + QStringLiteral(" foi cancelado. ");
    if (!r.notas.trimmed().isEmpty())
        s += QStringLiteral("Observações: ") + r.notas;
    return s;
}

void GravaRenegociacao(const DocumentoRenegociacao& doc, const Renegociacao& r)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    GravaRenegociacao(tr, doc, r);
    tr.commit();
}

void GravaRenegociacao(Transaction& tr, const DocumentoRenegociacao& doc, const Renegociacao& r)
{
    if (!r.novoVencimento.isValid())
        refuse(QStringLiteral("Informe o novo vencimento."));
    const QDateTime agora = shared::agoraEmpresa();
    const int usuario = shared::logUser();
    const QString situacaoAnterior = situacaoCobranca(tr, doc.idSituacao);
    const QString situacaoNova = situacaoCobranca(tr, r.idSituacao);
    const QDate anterior = r.vencimentoAnterior.isValid() ? r.vencimentoAnterior : shared::hoje();
    Renegociacao gravada = r;
    gravada.vencimentoAnterior = anterior;
    const QString observacao = observacaoRenegociacao(doc, gravada, RetornaNomeUsuario(usuario), situacaoAnterior, situacaoNova, agora)
                               + kRetornoRenegociacao + kRetornoRenegociacao + doc.observacao;
    const ValoresRenegociacao& v = r.valores;
    const bool situacaoMudou = r.idSituacao != doc.idSituacao;
    const int linhas = platform::db::exec(
        tr,
        QStringLiteral("update mov_financeiro set vl_outros = :outros, vl_monetaria = :monetaria, vl_multa = :multa,"
                       " vl_juros = :juros, vl_outros_acrescimos = :acrescimos, vl_baixa = :baixa, dt_vencto = :vencto,"
                       " no_doc_cobranca = null, ds_linha_digitavel = null, dt_edi_remessa = null, no_edi_arquivo_cob = null,"
                       " dt_edi_retorno = null, cd_edi_retorno = null, st_edi_gerar_arquivo = 'S',"
                       " vl_variacao_cambial = :variacao, vl_desconto = :desconto, vl_abatimento = :abatimento,"
                       " vl_outras_reducoes = :reducoes, dt_vencto_orig = :orig, ds_observacao = :obs,"
                       " id_situacao_cobranca = :situacao,"
                       " dt_situacao_cobranca = coalesce(cast(:data_sit as date), dt_situacao_cobranca)"
                       " where id_financeiro = :id and dt_baixa is null"),
        {{"outros", platform::db::dec(v.complementar.rounded(2))},
         {"monetaria", platform::db::dec(v.monetaria.rounded(2))},
         {"multa", platform::db::dec(v.multa.rounded(2))},
         {"juros", platform::db::dec(v.juros.rounded(2))},
         {"acrescimos", platform::db::dec(v.outrosAcrescimos.rounded(2))},
         {"baixa", platform::db::dec(valorAtualizado(doc, v).rounded(2))},
         {"vencto", r.novoVencimento},
         {"variacao", platform::db::dec(v.variacaoCambial.rounded(2))},
         {"desconto", platform::db::dec(v.desconto.rounded(2))},
         {"abatimento", platform::db::dec(v.abatimento.rounded(2))},
         {"reducoes", platform::db::dec(v.outrasReducoes.rounded(2))},
         {"orig", anterior},
         {"obs", observacao},
         {"situacao", r.idSituacao},
         {"data_sit", situacaoMudou ? QVariant(agora.date()) : QVariant()},
         {"id", doc.id}});
    if (linhas == 0)
        refuse(QStringLiteral("Não permite renegociação de documento já baixado."));
    if (doc.arquivoCobranca > 0) {
        platform::db::exec(
            tr,
            QStringLiteral("insert into tab_tarefa (id_tarefa, id_usuario_criacao, dh_criacao, dt_aviso, id_nf_comercio, ds_tarefa,"
                           " tx_detalhe, st_comercial, st_operacional, st_administrativo, st_compras, st_financeiro, id_pessoa)"
                           " values (:id, :usuario, :agora, :aviso, :operacao, 'Baixar Título no Banco', :detalhe,"
                           " 'N', 'N', 'N', 'N', 'S', :pessoa)"),
            {{"id", int(platform::db::nextKey(tr, QStringLiteral("GEN_TAB_TAREFA_ID")))},
             {"usuario", usuario},
             {"agora", agora},
             {"aviso", agora.date()},
             {"operacao", doc.idNfComercio > 0 ? QVariant(doc.idNfComercio) : QVariant()},
             {"detalhe", QStringLiteral("O boleto da conta ") + doc.nomeConta + QStringLiteral(" com nosso número ")
                             + doc.numeroCobranca + QStringLiteral(" foi cancelado. Solicitar a baixa deste título do banco")},
             {"pessoa", doc.idPessoa > 0 ? QVariant(doc.idPessoa) : QVariant()}});
    }
    if (anterior != doc.vencimentoAnterior)
        GravaLogControle(25, usuario, doc.id, 0, QDateTime(), agora,
                         doc.vencimentoAnterior.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" ==> ")
                             + anterior.toString(QStringLiteral("dd/MM/yyyy")),
                         QString(), 48, &tr);
}

}  // namespace finance
