#include "exchange/UnGruposNFe.h"

#include "exchange/UnLogProcessoNFe.h"
#include "exchange/UnPartesNFe.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnDatas.h"
#include "shared/UnNumeros.h"
#include "shared/UnSegredo.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QThread>
#include <QXmlStreamReader>

#include <stdexcept>

using namespace platform::db;
using platform::Decimal;

namespace {

Transaction& trGrupos() { return shared::mainConnection().IBTransaction; }

void gnEl(QXmlStreamWriter& w, const char* nome, const QString& valor) { w.writeTextElement(QString::fromLatin1(nome), valor); }
void gnV2(QXmlStreamWriter& w, const char* nome, const Decimal& v) { gnEl(w, nome, FormatarNumeroXML(2, v)); }
void gnV4(QXmlStreamWriter& w, const char* nome, const Decimal& v) { gnEl(w, nome, FormatarNumeroXML(4, v)); }
QString gnAjusta(const QString& s, int n) { return s.left(n).trimmed(); }
QString gnLimpa(const QString& s, int n) { return TratarTextoNFe(gnAjusta(s, n)); }
bool gnPositivo(const Decimal& v) { return v > Decimal(); }

// The fiscal remarks without the closing mark of the classification
// legend ("; ,#"), which is the prints' and not the authority's.
QString textoFisco(QString texto)
{
    static const QRegularExpression marca(QStringLiteral("\\s*;?\\s*,#\\s*"));
    texto.replace(marca, QStringLiteral("; "));
    static const QRegularExpression fim(QStringLiteral("[\\s;]+$"));
    return texto.remove(fim);
}

// A code of digits only, as an integer; nothing for any other text.
std::optional<int> gnCodigo(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (const QChar c : t)
        if (!c.isDigit())
            return std::nullopt;
    return t.toInt();
}

std::function<void(std::chrono::milliseconds)>& pausaGrupos()
{
    static std::function<void(std::chrono::milliseconds)> p = [](std::chrono::milliseconds t) { QThread::msleep(t.count()); };
    return p;
}

std::function<void(int, const QString&)>& logGrupos()
{
    static std::function<void(int, const QString&)> l = [](int id, const QString& texto) {
        GravaLogProcessoNFe(id, texto, shared::mainConnection().IBDezeridi);
    };
    return l;
}

// What the groups read once per document.
struct ContextoGrupos {
    QString indFinal;
    Decimal creditoSN;
    Decimal fcpEstado;
    Decimal icmsInterPart;
    QDate emissao;
    bool enteGovernamental = false;
    int regime = 0;
    bool hibrido = false;
    bool destinoOutroEstadoNaoContribuinte = false;
    Decimal aliquotaInterna;
    Rows ibs;  // the IBS/CBS rows of the lines, with their situation's flags
    QHash<int, int> linhaIbs;
    Rows regras;  // the ICMS rules the lines name
    QHash<int, int> linhaRegra;
};

ContextoGrupos& contextoGrupos(exchange::DocumentoNFe& d)
{
    if (d.contextoGrupos)
        return *std::static_pointer_cast<ContextoGrupos>(d.contextoGrupos);
    auto c = std::make_shared<ContextoGrupos>();
    auto& tr = trGrupos();
    const Params id{{QStringLiteral("id"), d.idNfComercio}};
    const Rows mc = firstRow(tr,
                             QStringLiteral("select mc.SG_ESTADO, mc.PO_ICMS_INTER_PART, mc.DT_EMISSAO, mc.ID_TP_ENTE_GOVERNAMENTAL,"
                                            " mc.ID_END_ENTREGA, mc.ID_DESTINATARIO_REMETENTE, emp.PO_CREDITO_ICMS, emp.ID_REGIME_TRIBUTARIO,"
                                            " emp.ST_REGIME_TRIBUT_SIMPLES_HIBRID,"
                                            " (select first 1 nfe.CD_OP_CONSUMIDOR_FINAL from mov_nfe nfe where nfe.id_nf_comercio ="
                                            " mc.id_nf_comercio order by nfe.id_nfe desc) as CD_OP_CONSUMIDOR_FINAL"
                                            " from mov_nf_comercio mc left join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                                            " where mc.id_nf_comercio = :id"),
                             id);
    if (!mc.eof()) {
        c->indFinal = mc["CD_OP_CONSUMIDOR_FINAL"].asString().trimmed();
        c->creditoSN = mc["PO_CREDITO_ICMS"].asDecimal();
        c->fcpEstado = RetornaPercentualFCP(mc["SG_ESTADO"].asString().trimmed());
        c->icmsInterPart = mc["PO_ICMS_INTER_PART"].asDecimal();
        c->emissao = mc["DT_EMISSAO"].asDate();
        c->enteGovernamental = !mc["ID_TP_ENTE_GOVERNAMENTAL"].isNull() && mc["ID_TP_ENTE_GOVERNAMENTAL"].asInteger() != 0;
        c->regime = mc["ID_REGIME_TRIBUTARIO"].asInteger();
        c->hibrido = mc["ST_REGIME_TRIBUT_SIMPLES_HIBRID"].asString().trimmed() == QLatin1String("S");
        const int dest = mc["ID_DESTINATARIO_REMETENTE"].asInteger();
        // Delivered in another state of the country to someone who does not
        // pay ICMS: the destination's share is written.
        const Rows entrega = firstRow(tr,
                                      QStringLiteral("select first 1 te.ID_ST_ESTADO, te.SG_ESTADO, pe.CT_CONTRIBUINTE_ICMS from cad_end_pessoa cep"
                                                     " inner join cad_pessoa pe on (pe.id_pessoa = cep.id_pessoa)"
                                                     " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                                                     " inner join tab_estado te on (te.sg_estado = tc.sg_estado)"
                                                     " where cep.id_pessoa = :p and (cep.id_end_pessoa = :e or (cast(:e2 as integer) is null"
                                                     " and cep.st_entrega = 'S'))"),
                                      {{"p", dest}, {"e", mc["ID_END_ENTREGA"].value()}, {"e2", mc["ID_END_ENTREGA"].value()}});
        c->destinoOutroEstadoNaoContribuinte = !entrega.eof() && entrega[0].asInteger() == 2
                                               && entrega[1].asString().trimmed() != d.ufEmpresa
                                               && entrega[2].asString().trimmed() != QLatin1String("S");
    }
    c->aliquotaInterna = RetornaAliquotaICMSUF(d.ufEmpresa, d.ufEmpresa, c->emissao);
    c->ibs = open(tr,
                  QStringLiteral("select ibs.*, cst.CD_CST_IBS_CBS, cst.IND_GIBSCBS, cst.IND_GDIF, cst.IND_GRED, cst.IND_GAJUSTECOMPET,"
                                 " ct.CD_CLASS_TRIB_IBS_CBS from mov_nf_comercio_ibs_cbs ibs"
                                 " inner join mov_nf_comercio_item mci on (mci.id_nf_comercio_item = ibs.id_nf_comercio_item)"
                                 " left join fix_cst_ibs_cbs cst on (cst.id_cst_ibs_cbs = ibs.id_cst_ibs_cbs)"
                                 " left join fix_class_trib_ibs_cbs ct on (ct.id_class_trib_ibs_cbs = ibs.id_class_trib_ibs_cbs)"
                                 " where mci.id_nf_comercio = :id"),
                  id);
    c->ibs.query().fetchAll();
    for (int i = 0; i < c->ibs.query().recordCount(); ++i)
        c->linhaIbs.insert(c->ibs.query().valueAt(i, c->ibs.query().fieldIndex(QStringLiteral("ID_NF_COMERCIO_ITEM"))).toInt(), i);
    c->regras = open(tr,
                     QStringLiteral("select r.ID_REGRA_ICMS, r.PO_ALIQ_ICMS, r.PO_REDUCAO_ICMS, r.PO_VAL_AGREGADO, r.PO_ALIQ_ICMS_ST,"
                                    " r.PO_REDUCAO_ICMS_ST from tab_regra_icms r where r.id_regra_icms in"
                                    " (select mci.id_regra_icms from mov_nf_comercio_item mci where mci.id_nf_comercio = :id)"),
                     id);
    c->regras.query().fetchAll();
    for (int i = 0; i < c->regras.query().recordCount(); ++i)
        c->linhaRegra.insert(c->regras.query().valueAt(i, 0).toInt(), i);
    d.contextoGrupos = c;
    return *c;
}

[[noreturn]] void recusaItem(const exchange::DocumentoNFe& d, const QString& texto)
{
    platform::ui::refuse(QStringLiteral("Item %1 da NF-e: %2").arg(d.nItem).arg(texto));
}

// --- ICMS ---

// The rule columns of the line's ICMS rule (zeros without one).
struct RegraLinha {
    Decimal aliq, reducao, mva, aliqST, reducaoST;
};

RegraLinha regraLinha(ContextoGrupos& c, Rows& it)
{
    RegraLinha r;
    const auto pos = c.linhaRegra.constFind(it["ID_REGRA_ICMS"].asInteger());
    if (it["ID_REGRA_ICMS"].isNull() || pos == c.linhaRegra.cend())
        return r;
    c.regras.query().moveTo(*pos);
    r.aliq = c.regras["PO_ALIQ_ICMS"].asDecimal();
    r.reducao = c.regras["PO_REDUCAO_ICMS"].asDecimal();
    r.mva = c.regras["PO_VAL_AGREGADO"].asDecimal();
    r.aliqST = c.regras["PO_ALIQ_ICMS_ST"].asDecimal();
    r.reducaoST = c.regras["PO_REDUCAO_ICMS_ST"].asDecimal();
    return r;
}

void fcp(QXmlStreamWriter& w, Rows& it)
{
    if (!gnPositivo(it["VL_FCP"].asDecimal()))
        return;
    gnV2(w, "vBCFCP", it["VL_BCFCP"].asDecimal());
    gnV2(w, "pFCP", it["PO_FCP"].asDecimal());
    gnV2(w, "vFCP", it["VL_FCP"].asDecimal());
}

void fcpST(QXmlStreamWriter& w, Rows& it)
{
    if (!gnPositivo(it["VL_FCPST"].asDecimal()))
        return;
    gnV2(w, "vBCFCPST", it["VL_BCFCPST"].asDecimal());
    gnV2(w, "pFCPST", it["PO_FCPST"].asDecimal());
    gnV2(w, "vFCPST", it["VL_FCPST"].asDecimal());
}

void substituicao(QXmlStreamWriter& w, Rows& it)
{
    const Decimal mva = it["PO_VAL_AGREGADO"].asDecimal();
    if (gnPositivo(mva)) {
        gnEl(w, "modBCST", QStringLiteral("4"));
        gnV2(w, "pMVAST", mva);
    } else {
        gnEl(w, "modBCST", QStringLiteral("6"));
    }
    if (gnPositivo(it["PO_REDUCAO_ICMS"].asDecimal()))
        gnV4(w, "pRedBCST", it["PO_REDUCAO_ICMS"].asDecimal());
    gnV2(w, "vBCST", it["VL_BASE_ICMS_SUBST"].asDecimal());
    gnV2(w, "pICMSST", it["PO_ICMS_SUBST"].asDecimal());
    gnV2(w, "vICMSST", it["VL_ICMS_SUBST"].asDecimal());
}

void icmsProprio(QXmlStreamWriter& w, Rows& it, bool reducao)
{
    gnEl(w, "modBC", QStringLiteral("3"));
    if (reducao)
        gnV4(w, "pRedBC", it["PO_REDUCAO_ICMS"].asDecimal());
    gnV2(w, "vBC", it["VL_BASE_TOTAL_ICMS"].asDecimal());
    gnV2(w, "pICMS", it["PO_ALIQ_ICMS"].asDecimal());
    gnV2(w, "vICMS", it["VL_ICMS"].asDecimal());
}

void retido(QXmlStreamWriter& w, ContextoGrupos& c, const exchange::DocumentoNFe& d, Rows& it)
{
    gnV2(w, "vBCSTRet", it["VL_BASE_ICMS_SUBST"].asDecimal());
    gnV2(w, "pST", it["PO_ICMS_SUBST"].asDecimal());
    if (c.indFinal == QLatin1String("0") && (d.ufEmpresa == QLatin1String("SP") || d.ufEmpresa == QLatin1String("MG")))
        gnEl(w, "vICMSSubstituto", QStringLiteral("0.00"));
    gnV2(w, "vICMSSTRet", it["VL_ICMS_SUBST"].asDecimal());
}

void credito(QXmlStreamWriter& w, ContextoGrupos& c, const Decimal& base)
{
    gnV2(w, "pCredSN", c.creditoSN);
    gnV2(w, "vCredICMSSN", base * c.creditoSN / Decimal::fromInt64(100));
}

void icmsCST(QXmlStreamWriter& w, exchange::DocumentoNFe& d, ContextoGrupos& c, Rows& it)
{
    const QString situacao = it["CD_SITUACAO_TRIBUTARIA"].asString().trimmed();
    // The ICMS code is what follows the origin digit; a text that is not a
    // number is taken as 00.
    const int codigo = gnCodigo(situacao.mid(1, 2)).value_or(0);
    const QString orig = it["ID_ORIGEM_MERC"].asString().trimmed();
    const QString cst = QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0'));
    auto abre = [&](const QString& grupo) {
        w.writeStartElement(grupo);
        gnEl(w, "orig", orig);
        gnEl(w, "CST", cst);
    };
    switch (codigo) {
    case 0:
        abre(QStringLiteral("ICMS00"));
        icmsProprio(w, it, false);
        if (gnPositivo(it["PO_FCP"].asDecimal()) || gnPositivo(it["VL_FCP"].asDecimal())) {
            gnV2(w, "pFCP", it["PO_FCP"].asDecimal());
            gnV2(w, "vFCP", it["VL_FCP"].asDecimal());
        }
        break;
    case 10:
        abre(QStringLiteral("ICMS10"));
        icmsProprio(w, it, false);
        fcp(w, it);
        substituicao(w, it);
        fcpST(w, it);
        break;
    case 20:
        abre(QStringLiteral("ICMS20"));
        icmsProprio(w, it, true);
        fcp(w, it);
        break;
    case 30:
        abre(QStringLiteral("ICMS30"));
        substituicao(w, it);
        fcpST(w, it);
        break;
    case 40:
    case 41:
    case 50:
        abre(QStringLiteral("ICMS40"));
        break;
    case 51:
        abre(QStringLiteral("ICMS51"));
        gnEl(w, "modBC", QStringLiteral("3"));
        gnV4(w, "pRedBC", it["PO_REDUCAO_ICMS"].asDecimal());
        gnV2(w, "vBC", it["VL_BASE_TOTAL_ICMS"].asDecimal());
        gnV2(w, "pICMS", it["PO_ALIQ_ICMS"].asDecimal());
        gnV2(w, "vICMSOp", it["VL_ICMS_OP"].asDecimal());
        gnV4(w, "pDif", it["PO_DIF_ICMS"].asDecimal());
        gnV2(w, "vICMSDif", it["VL_ICMS_DIF"].asDecimal());
        gnV2(w, "vICMS", it["VL_ICMS"].asDecimal());
        fcp(w, it);
        break;
    case 60:
        abre(QStringLiteral("ICMS60"));
        retido(w, c, d, it);
        break;
    case 70:
        abre(QStringLiteral("ICMS70"));
        icmsProprio(w, it, true);
        fcp(w, it);
        substituicao(w, it);
        fcpST(w, it);
        break;
    case 90:
        abre(QStringLiteral("ICMS90"));
        gnEl(w, "modBC", QStringLiteral("3"));
        gnV2(w, "vBC", it["VL_BASE_TOTAL_ICMS"].asDecimal());
        if (gnPositivo(it["PO_REDUCAO_ICMS"].asDecimal()))
            gnV4(w, "pRedBC", it["PO_REDUCAO_ICMS"].asDecimal());
        gnV2(w, "pICMS", it["PO_ALIQ_ICMS"].asDecimal());
        gnV2(w, "vICMS", it["VL_ICMS"].asDecimal());
        fcp(w, it);
        substituicao(w, it);
        fcpST(w, it);
        break;
    default:
        recusaItem(d, QStringLiteral("o código de situação tributária do ICMS %1 não é aceito na emissão da NF-e.").arg(cst));
    }
    w.writeEndElement();
}

void stSimples(QXmlStreamWriter& w, Rows& it, const RegraLinha& r, bool calcula)
{
    if (calcula) {
        if (gnPositivo(r.mva)) {
            gnEl(w, "modBCST", QStringLiteral("4"));
            gnV2(w, "pMVAST", r.mva);
        } else {
            gnEl(w, "modBCST", QStringLiteral("6"));
        }
        if (gnPositivo(r.reducaoST))
            gnV2(w, "pRedBCST", r.reducaoST);
        gnV2(w, "vBCST", it["VL_BASE_ICMS_SUBST"].asDecimal());
        gnV2(w, "pICMSST", r.aliqST);
    } else {
        gnEl(w, "modBCST", QStringLiteral("6"));
        gnV2(w, "vBCST", it["VL_BASE_ICMS_SUBST"].asDecimal());
        gnEl(w, "pICMSST", QStringLiteral("0.00"));
    }
    gnV2(w, "vICMSST", it["VL_ICMS_SUBST"].asDecimal());
}

void icmsCSOSN(QXmlStreamWriter& w, exchange::DocumentoNFe& d, ContextoGrupos& c, Rows& it)
{
    QString texto = it["CD_CSOSN"].asString().trimmed();
    if (texto.isEmpty())
        texto = QStringLiteral("300");
    const auto codigo = gnCodigo(texto);
    if (!codigo)
        recusaItem(d, QStringLiteral("o código de situação do Simples Nacional \"%1\" não é um número.").arg(texto));
    const bool calcula = it["ST_CALCULAR_IMPOSTOS"].asString().trimmed() == QLatin1String("S");
    const QString orig = it["ID_ORIGEM_MERC"].asString().trimmed();
    auto abre = [&](const char* grupo, const QString& csosn) {
        w.writeStartElement(QString::fromLatin1(grupo));
        gnEl(w, "orig", orig);
        gnEl(w, "CSOSN", csosn);
    };
    switch (*codigo) {
    case 101:
        abre("ICMSSN101", QStringLiteral("101"));
        credito(w, c, it["VL_TOTAL_AJUSTADO"].asDecimal());
        break;
    case 201:
        abre("ICMSSN201", texto);
        stSimples(w, it, calcula ? regraLinha(c, it) : RegraLinha{}, calcula);
        fcpST(w, it);
        credito(w, c, it["VL_TOTAL_AJUSTADO"].asDecimal());
        break;
    case 202:
    case 203:
        abre("ICMSSN202", texto);
        stSimples(w, it, calcula ? regraLinha(c, it) : RegraLinha{}, calcula);
        fcpST(w, it);
        break;
    case 500:
        abre("ICMSSN500", QStringLiteral("500"));
        retido(w, c, d, it);
        break;
    case 900: {
        abre("ICMSSN900", QStringLiteral("900"));
        bool st = false;
        if (calcula) {
            const RegraLinha r = regraLinha(c, it);
            gnEl(w, "modBC", QStringLiteral("3"));
            gnV2(w, "vBC", it["VL_BASE_TOTAL_ICMS"].asDecimal());
            if (gnPositivo(r.reducao))
                gnV2(w, "pRedBC", r.reducao);
            gnV2(w, "pICMS", r.aliq);
            gnV2(w, "vICMS", it["VL_ICMS"].asDecimal());
            stSimples(w, it, r, true);
            st = true;
        } else {
            const Decimal base = it["VL_BASE_TOTAL_ICMS"].asDecimal(), icms = it["VL_ICMS"].asDecimal();
            if (gnPositivo(base) || gnPositivo(icms)) {
                gnEl(w, "modBC", QStringLiteral("3"));
                gnV2(w, "vBC", base);
                if (gnPositivo(it["PO_REDUCAO_ICMS"].asDecimal()))
                    gnV2(w, "pRedBC", it["PO_REDUCAO_ICMS"].asDecimal());
                const Decimal aliq = it["PO_ALIQ_ICMS"].asDecimal();
                gnV2(w, "pICMS", gnPositivo(aliq) ? aliq : c.aliquotaInterna);
                gnV2(w, "vICMS", icms);
            }
            const Decimal baseST = it["VL_BASE_ICMS_SUBST"].asDecimal(), icmsST = it["VL_ICMS_SUBST"].asDecimal();
            if (gnPositivo(baseST) || gnPositivo(icmsST)) {
                gnEl(w, "modBCST", QStringLiteral("3"));
                gnV2(w, "vBCST", baseST);
                const Decimal aliqST = it["PO_ICMS_SUBST"].asDecimal();
                gnV2(w, "pICMSST", gnPositivo(aliqST) ? aliqST : c.aliquotaInterna);
                gnV2(w, "vICMSST", icmsST);
                st = true;
            }
        }
        // The FCP of substitution belongs to the substitution block.
        if (st)
            fcpST(w, it);
        credito(w, c, it["VL_TOTAL_AJUSTADO"].asDecimal());
        break;
    }
    default:
        abre("ICMSSN102", texto);
    }
    w.writeEndElement();
}

// --- IPI, II, PIS, COFINS ---

int codigoTributo(exchange::DocumentoNFe& d, const QString& texto, const char* tributo)
{
    const auto c = gnCodigo(texto);
    if (!c)
        recusaItem(d, QStringLiteral("o código de situação tributária do %1 \"%2\" não é um número.").arg(QLatin1String(tributo), texto));
    return *c;
}

void ipi(QXmlStreamWriter& w, exchange::DocumentoNFe& d, Rows& it)
{
    const QString cst = it["CD_CST_IPI"].asString().trimmed();
    if (cst.isEmpty())
        return;
    const int codigo = codigoTributo(d, cst, "IPI");
    const QString enq = it["CD_ENQUADRAMENTO_IPI"].asString();
    w.writeStartElement(QStringLiteral("IPI"));
    gnEl(w, "cEnq", enq.trimmed().isEmpty() ? QStringLiteral("999") : enq);
    if (codigo == 0 || codigo == 49 || codigo == 50 || codigo == 99) {
        w.writeStartElement(QStringLiteral("IPITrib"));
        gnEl(w, "CST", cst);
        gnV2(w, "vBC", it["VL_BASE_IPI"].asDecimal());
        gnV2(w, "pIPI", it["PO_ALIQ_IPI"].asDecimal());
        gnV2(w, "vIPI", it["VL_IPI"].asDecimal());
    } else {
        w.writeStartElement(QStringLiteral("IPINT"));
        gnEl(w, "CST", cst);
    }
    w.writeEndElement();
    w.writeEndElement();
}

void importacao(QXmlStreamWriter& w, Rows& it)
{
    if (!it["CD_CFOP"].asString().trimmed().startsWith(QLatin1Char('3')))
        return;
    w.writeStartElement(QStringLiteral("II"));
    gnV2(w, "vBC", it["VL_BC_IMPOSTO_IMPORTACAO"].asDecimal());
    gnV2(w, "vDespAdu", it["VL_DESPESAS_ADUANEIRAS_IMPORT"].asDecimal());
    gnV2(w, "vII", it["VL_IMPOSTO_IMPORTACAO"].asDecimal());
    gnV2(w, "vIOF", it["VL_IMPOSTO_OP_FINANCEIRAS"].asDecimal());
    w.writeEndElement();
}

// PIS or COFINS of the line; true when the group was written.
bool pisCofins(QXmlStreamWriter& w, exchange::DocumentoNFe& d, Rows& it, const QString& t)
{
    const bool pis = t == QLatin1String("PIS");
    const QString cst = it[pis ? "CD_CST_PIS" : "CD_CST_COFINS"].asString().trimmed();
    if (cst.isEmpty())
        return false;
    const int codigo = codigoTributo(d, cst, pis ? "PIS" : "COFINS");
    const Decimal base = it[pis ? "VL_BC_PIS" : "VL_BC_COFINS"].asDecimal();
    const Decimal aliq = it[pis ? "PO_PIS" : "PO_COFINS"].asDecimal();
    const Decimal valor = it[pis ? "VL_PIS" : "VL_COFINS"].asDecimal();
    const char* pTag = pis ? "pPIS" : "pCOFINS";
    const char* vTag = pis ? "vPIS" : "vCOFINS";
    w.writeStartElement(t);
    if (codigo == 1 || codigo == 2) {
        w.writeStartElement(t + QStringLiteral("Aliq"));
        gnEl(w, "CST", cst);
        gnV2(w, "vBC", base);
        gnV2(w, pTag, aliq);
        gnV2(w, vTag, valor);
    } else if (codigo == 3) {
        w.writeStartElement(t + QStringLiteral("Qtde"));
        gnEl(w, "CST", cst);
        gnV4(w, "qBCProd", it["QT_PRODUTO"].asDecimal());
        gnV2(w, "vAliqProd", aliq);
        gnV2(w, vTag, valor);
    } else if (codigo >= 4 && codigo <= 9) {
        w.writeStartElement(t + QStringLiteral("NT"));
        gnEl(w, "CST", cst);
    } else {
        w.writeStartElement(t + QStringLiteral("Outr"));
        gnEl(w, "CST", cst);
        gnV2(w, "vBC", base);
        gnV2(w, pTag, aliq);
        gnV2(w, vTag, valor);
    }
    w.writeEndElement();
    w.writeEndElement();
    return true;
}

void partilha(QXmlStreamWriter& w, exchange::DocumentoNFe& d, ContextoGrupos& c, Rows& it)
{
    if (!gnPositivo(it["PO_ICMS_INTER"].asDecimal()) || !c.destinoOutroEstadoNaoContribuinte)
        return;
    w.writeStartElement(QStringLiteral("ICMSUFDest"));
    gnV2(w, "vBCUFDest", it["VL_BASE_ICMS_UF_DESTINO"].asDecimal());
    gnV2(w, "vBCFCPUFDest", it["VL_BCFCPUFDEST"].asDecimal());
    gnV2(w, "pFCPUFDest", c.fcpEstado);
    gnV2(w, "pICMSUFDest", it["PO_ICMS_UF_DEST"].asDecimal());
    gnV2(w, "pICMSInter", it["PO_ICMS_INTER"].asDecimal());
    gnV2(w, "pICMSInterPart", c.icmsInterPart);
    gnV2(w, "vFCPUFDest", it["VL_FCPUFDEST"].asDecimal());
    gnV2(w, "vICMSUFDest", it["VL_ICMS_UF_DEST"].asDecimal());
    gnV2(w, "vICMSUFRemet", it["VL_ICMS_UF_REMET"].asDecimal());
    w.writeEndElement();
    d.somaICMSUFRemet += it["VL_ICMS_UF_REMET"].asDecimal();
}

void impostosItem(QXmlStreamWriter& w, exchange::DocumentoNFe& d, Rows& it)
{
    ContextoGrupos& c = contextoGrupos(d);
    w.writeStartElement(QStringLiteral("ICMS"));
    if (d.usaCSOSN == QLatin1String("S"))
        icmsCSOSN(w, d, c, it);
    else
        icmsCST(w, d, c, it);
    w.writeEndElement();
    ipi(w, d, it);
    importacao(w, it);
    if (pisCofins(w, d, it, QStringLiteral("PIS")))
        d.somaPIS += it["VL_PIS"].asDecimal();
    if (pisCofins(w, d, it, QStringLiteral("COFINS")))
        d.somaCOFINS += it["VL_COFINS"].asDecimal();
    partilha(w, d, c, it);
}

// --- IBS/CBS ---

bool regimeIBSCBS(const ContextoGrupos& c) { return c.regime == -160 || c.hibrido; }

// The item's share of the invoice (NT 2025.002-RTC, rule VB01-10), from the
// line as the request holds it so far (its prod, imposto and impostoDevol
// written): vProd - vDesc - vICMSDeson (when deducted) + vICMSST +
// vICMSMonoReten + vFCPST + vFrete + vSeg + vOutro + vII + vIPI + vIPIDevol
// + PIS-ST and COFINS-ST (when summed); from 2027 also vIBS, vCBS and vIS
// (the rule's first exception keeps them out in 2025 and 2026).
Decimal valorItemEscrito(const QByteArray& escrito, int anoEmissao)
{
    const qsizetype inicio = escrito.lastIndexOf("<det ");
    if (inicio < 0)
        return Decimal();
    // The open det is read to the end of what is written; the reader stops
    // at its unclosed end, which is expected.
    QXmlStreamReader r(escrito.mid(inicio));
    QStringList pilha;
    Decimal total;
    Decimal deson, pisSt, cofinsSt;
    bool deduzDeson = false, somaPisSt = false, somaCofinsSt = false;
    const bool tributosNovos = anoEmissao >= 2027;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            pilha << r.name().toString();
            continue;
        }
        if (r.isEndElement()) {
            if (!pilha.isEmpty())
                pilha.removeLast();
            continue;
        }
        if (!r.isCharacters() || r.isWhitespace() || pilha.size() < 2)
            continue;
        const QString campo = pilha.last(), pai = pilha.at(pilha.size() - 2);
        const QString texto = r.text().toString().trimmed();
        // The values' fields are numbers; the others (codes, names) are not read.
        static const QRegularExpression numero(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
        if (!numero.match(texto).hasMatch())
            continue;
        const Decimal v = Decimal::fromSql(texto);
        const QString avo = pilha.size() >= 3 ? pilha.at(pilha.size() - 3) : QString();
        if (pai == QLatin1String("prod")) {
            if (campo == QLatin1String("vProd") || campo == QLatin1String("vFrete") || campo == QLatin1String("vSeg")
                || campo == QLatin1String("vOutro"))
                total += v;
            else if (campo == QLatin1String("vDesc"))
                total -= v;
        } else if (avo == QLatin1String("ICMS")) {
            if (campo == QLatin1String("vICMSST") || campo == QLatin1String("vICMSMonoReten") || campo == QLatin1String("vFCPST"))
                total += v;
            else if (campo == QLatin1String("vICMSDeson"))
                deson = v;
            else if (campo == QLatin1String("indDeduzDeson"))
                deduzDeson = texto == QLatin1String("1");
        } else if ((pai == QLatin1String("IPITrib") && campo == QLatin1String("vIPI"))
                   || (pai == QLatin1String("II") && campo == QLatin1String("vII"))
                   || (pai == QLatin1String("IPI") && campo == QLatin1String("vIPIDevol"))) {
            total += v;
        } else if (pai == QLatin1String("PISST")) {
            if (campo == QLatin1String("vPIS"))
                pisSt = v;
            else if (campo == QLatin1String("indSomaPISST"))
                somaPisSt = texto == QLatin1String("1");
        } else if (pai == QLatin1String("COFINSST")) {
            if (campo == QLatin1String("vCOFINS"))
                cofinsSt = v;
            else if (campo == QLatin1String("indSomaCOFINSST"))
                somaCofinsSt = texto == QLatin1String("1");
        } else if (tributosNovos
                   && ((pai == QLatin1String("gIBSCBS") && campo == QLatin1String("vIBS"))
                       || (pai == QLatin1String("gCBS") && avo == QLatin1String("gIBSCBS") && campo == QLatin1String("vCBS"))
                       || (pai == QLatin1String("IS") && campo == QLatin1String("vIS"))
                       || (pai == QLatin1String("gIBSCBSMono")
                           && (campo == QLatin1String("vTotIBSMonoItem") || campo == QLatin1String("vTotCBSMonoItem"))))) {
            total += v;
        }
    }
    if (deduzDeson)
        total -= deson;
    if (somaPisSt)
        total += pisSt;
    if (somaCofinsSt)
        total += cofinsSt;
    return total;
}

// vItem of the line just written, for a company under regime -160.
void valorItem(QXmlStreamWriter& w, exchange::DocumentoNFe& d)
{
    ContextoGrupos& c = contextoGrupos(d);
    if (c.regime != -160)
        return;
    auto* escrito = qobject_cast<QBuffer*>(w.device());
    if (!escrito)
        throw std::logic_error("the NF-e request is not being written in memory");
    gnV2(w, "vItem", valorItemEscrito(escrito->data(), c.emissao.year()));
}

void ibsCbsItem(QXmlStreamWriter& w, exchange::DocumentoNFe& d, Rows& it, bool depoisImposto)
{
    ContextoGrupos& c = contextoGrupos(d);
    const auto pos = c.linhaIbs.constFind(it["ID_NF_COMERCIO_ITEM"].asInteger());
    Rows* r = nullptr;
    if (pos != c.linhaIbs.cend()) {
        c.ibs.query().moveTo(*pos);
        r = &c.ibs;
    }
    if (depoisImposto) {
        if (d.finNFe == 4) {
            w.writeStartElement(QStringLiteral("impostoDevol"));
            gnV2(w, "pDevol", it["PO_DEVOL"].asDecimal());
            w.writeStartElement(QStringLiteral("IPI"));
            gnV2(w, "vIPIDevol", it["VL_IPIDEVOL"].asDecimal());
            w.writeEndElement();
            w.writeEndElement();
        }
        valorItem(w, d);
        if (r && !(*r)["CHAVE_ACESSO_DFE_REF"].asString().trimmed().isEmpty()) {
            w.writeStartElement(QStringLiteral("DFeReferenciado"));
            gnEl(w, "chaveAcesso", (*r)["CHAVE_ACESSO_DFE_REF"].asString().trimmed());
            gnEl(w, "nItem", (*r)["NR_ITEM_DFE_REF"].asString().trimmed());
            w.writeEndElement();
        }
        return;
    }
    if (!regimeIBSCBS(c) || !r || (*r)["ID_CST_IBS_CBS"].isNull() || (*r)["ID_CLASS_TRIB_IBS_CBS"].isNull())
        return;
    Rows& b = *r;
    const bool grupo = b["IND_GIBSCBS"].asString().trimmed() == QLatin1String("1");
    const bool ajuste = b["IND_GAJUSTECOMPET"].asString().trimmed() == QLatin1String("1");
    const bool dif = b["IND_GDIF"].asString().trimmed() == QLatin1String("1");
    const bool red = b["IND_GRED"].asString().trimmed() == QLatin1String("1");
    // The layout takes one of the two groups, never both.
    if (grupo && ajuste)
        recusaItem(d, QStringLiteral("a situação tributária do IBS/CBS %1 pede o grupo de tributação e o de ajuste de competência,"
                                     " que não podem ir juntos na NF-e.")
                          .arg(b["CD_CST_IBS_CBS"].asString().trimmed()));
    QString competencia;
    if (ajuste) {
        competencia = b["COMPET_APUR"].asString().trimmed().left(7);
        static const QRegularExpression mes(QStringLiteral("^[0-9]{4}-(0[1-9]|1[0-2])$"));
        if (!mes.match(competencia).hasMatch())
            recusaItem(d, QStringLiteral("informe a competência de apuração (ano e mês) do ajuste do IBS/CBS."));
    }
    w.writeStartElement(QStringLiteral("IBSCBS"));
    gnEl(w, "CST", b["CD_CST_IBS_CBS"].asString().trimmed());
    gnEl(w, "cClassTrib", b["CD_CLASS_TRIB_IBS_CBS"].asString().trimmed());
    if (!b["INDDOACAO"].isNull())
        gnEl(w, "indDoacao", b["INDDOACAO"].asString().trimmed());
    auto difRed = [&](const char* pDif, const char* vDif, const char* pRed, const char* pEfet) {
        if (dif) {
            w.writeStartElement(QStringLiteral("gDif"));
            gnV4(w, "pDif", b[pDif].asDecimal());
            gnV2(w, "vDif", b[vDif].asDecimal());
            w.writeEndElement();
        }
        if (red) {
            w.writeStartElement(QStringLiteral("gRed"));
            gnV4(w, "pRedAliq", b[pRed].asDecimal());
            gnV4(w, "pAliqEfet", b[pEfet].asDecimal());
            w.writeEndElement();
        }
    };
    if (grupo) {
        w.writeStartElement(QStringLiteral("gIBSCBS"));
        gnV2(w, "vBC", b["VL_BC_IBS_CBS"].asDecimal());
        w.writeStartElement(QStringLiteral("gIBSUF"));
        gnV4(w, "pIBSUF", b["PO_ALIQUOTA_IBS_UF"].asDecimal());
        difRed("PO_DIF_UF", "VL_DIF_UF", "PO_RED_IBS", "PO_ALIQ_EFETIVA_IBS_UF");
        gnV2(w, "vIBSUF", b["VL_IBS_UF"].asDecimal());
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("gIBSMun"));
        gnV4(w, "pIBSMun", b["PO_ALIQUOTA_IBS_MUN"].asDecimal());
        difRed("PO_DIF_MUN", "VL_DIF_MUN", "PO_RED_IBS", "PO_ALIQ_EFETIVA_IBS_MUN");
        gnV2(w, "vIBSMun", b["VL_IBS_MUN"].asDecimal());
        w.writeEndElement();
        gnV2(w, "vIBS", b["VL_IBS_UF"].asDecimal() + b["VL_IBS_MUN"].asDecimal());
        w.writeStartElement(QStringLiteral("gCBS"));
        gnV4(w, "pCBS", b["PO_ALIQUOTA_CBS"].asDecimal());
        difRed("PO_DIF_CBS", "VL_DIF_CBS", "PO_RED_CBS", "PO_ALIQ_EFETIVA_CBS");
        gnV2(w, "vCBS", b["VL_CBS"].asDecimal());
        w.writeEndElement();
        if (c.enteGovernamental) {
            w.writeStartElement(QStringLiteral("gTribCompraGov"));
            gnV4(w, "pAliqIBSUF", b["PO_IBS_UF_GOV"].asDecimal());
            gnV2(w, "vTribIBSUF", b["VL_IBS_UF_GOV"].asDecimal());
            gnV4(w, "pAliqIBSMun", b["PO_IBS_MUN_GOV"].asDecimal());
            gnV2(w, "vTribIBSMun", b["VL_IBS_MUN_GOV"].asDecimal());
            gnV4(w, "pAliqCBS", b["PO_CBS_GOV"].asDecimal());
            gnV2(w, "vTribCBS", b["VL_CBS_GOV"].asDecimal());
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    if (ajuste) {
        w.writeStartElement(QStringLiteral("gAjusteCompet"));
        gnEl(w, "competApur", competencia);
        gnV2(w, "vIBS", b["VL_IBS_APUR"].asDecimal());
        gnV2(w, "vCBS", b["VL_CBS_APUR"].asDecimal());
        w.writeEndElement();
    }
    w.writeEndElement();
}

// --- total, transp, cobr, pag ---

QString modalidadeFrete(const Field& tipo)
{
    if (tipo.isNull())
        return QString();
    switch (tipo.asInteger()) {
    case 0:
    case 4:
        return QStringLiteral("9");
    case 1:
        return QStringLiteral("0");
    case 2:
        return QStringLiteral("1");
    case 3:
        return QStringLiteral("2");
    case 5:
        return QStringLiteral("3");
    case 6:
        return QStringLiteral("4");
    default:
        return QString();
    }
}

// The sums of ICMSTot taken from the lines as the request holds them, so the
// header agrees with its lines whatever step wrote a line's value last.
struct SomasLinhasNFe {
    QHash<QString, Decimal> valor;
    Decimal operator[](const char* campo) const { return valor.value(QString::fromLatin1(campo)); }
};

SomasLinhasNFe somasDasLinhas(const QByteArray& escrito)
{
    // The request so far (every det closed, the total not yet open): the
    // reader stops at its unclosed end, which is expected.
    SomasLinhasNFe s;
    QXmlStreamReader r(escrito);
    QStringList pilha;
    QHash<QString, Decimal> prod;  // the line's prod values, until indTot is read
    QString indTot;
    auto soma = [&s](const QString& campo, const Decimal& v) { s.valor[campo] = s.valor.value(campo) + v; };
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            pilha << r.name().toString();
            continue;
        }
        if (r.isEndElement()) {
            const QString nome = pilha.isEmpty() ? QString() : pilha.takeLast();
            if (nome == QLatin1String("prod")) {
                for (auto it = prod.cbegin(); it != prod.cend(); ++it)
                    if (it.key() != QLatin1String("vProd") || indTot == QLatin1String("1"))
                        soma(it.key(), it.value());
                prod.clear();
                indTot.clear();
            }
            continue;
        }
        if (!r.isCharacters() || r.isWhitespace() || pilha.size() < 2 || !pilha.contains(QLatin1String("det")))
            continue;
        const QString campo = pilha.last();
        const QString texto = r.text().toString().trimmed();
        const QString pai = pilha.at(pilha.size() - 2);
        if (pai == QLatin1String("prod")) {
            if (campo == QLatin1String("indTot"))
                indTot = texto;
            else if (campo == QLatin1String("vProd") || campo == QLatin1String("vFrete") || campo == QLatin1String("vSeg")
                     || campo == QLatin1String("vDesc") || campo == QLatin1String("vOutro"))
                prod[campo] = prod.value(campo) + Decimal::fromSql(texto);
        } else if (pilha.size() >= 3 && pilha.at(pilha.size() - 3) == QLatin1String("ICMS")) {
            static const QStringList icms{QStringLiteral("vBC"),   QStringLiteral("vICMS"),  QStringLiteral("vICMSDeson"),
                                          QStringLiteral("vFCP"),  QStringLiteral("vBCST"),  QStringLiteral("vICMSST"),
                                          QStringLiteral("vFCPST"), QStringLiteral("vFCPSTRet")};
            if (icms.contains(campo))
                soma(campo, Decimal::fromSql(texto));
        } else if (pai == QLatin1String("ICMSUFDest")) {
            soma(campo, Decimal::fromSql(texto));
        } else if (pai == QLatin1String("II") && campo == QLatin1String("vII")) {
            soma(campo, Decimal::fromSql(texto));
        } else if (pai == QLatin1String("IPITrib") && campo == QLatin1String("vIPI")) {
            soma(campo, Decimal::fromSql(texto));
        } else if (pai == QLatin1String("IPI") && campo == QLatin1String("vIPIDevol")) {
            soma(campo, Decimal::fromSql(texto));
        } else if (pai == QLatin1String("det") && campo == QLatin1String("vItem")) {
            soma(campo, Decimal::fromSql(texto));
        } else if (const qsizetype g = pilha.indexOf(QLatin1String("gIBSCBS")); g >= 0) {
            // The items' IBS/CBS values by their path under gIBSCBS
            // ("gIBSCBS/vBC", "gIBSCBS/gIBSUF/gDif/vDif", ...).
            soma(pilha.mid(g).join(QLatin1Char('/')), Decimal::fromSql(texto));
        }
    }
    return s;
}

void totais(QXmlStreamWriter& w, exchange::DocumentoNFe& d)
{
    ContextoGrupos& c = contextoGrupos(d);
    auto& tr = trGrupos();
    const Params id{{QStringLiteral("id"), d.idNfComercio}};
    Rows mc = firstRow(tr, QStringLiteral("select mc.* from mov_nf_comercio mc where mc.id_nf_comercio = :id"), id);
    Rows tp = firstRow(tr,
                       QStringLiteral("select pe.NO_CNPJ_CPF, pe.NM_PESSOA, pe.NO_IE_RG, pe.TP_PESSOA, cep.NM_LOGRADOURO, cep.DS_NUMERO,"
                                      " tc.NM_CIDADE, tc.SG_ESTADO from mov_nf_comercio mc"
                                      " left join cad_pessoa pe on (pe.id_pessoa = mc.id_transportadora)"
                                      " left join cad_end_pessoa cep on (cep.id_pessoa = pe.id_pessoa and cep.st_fatura = 'S')"
                                      " left join tab_cidade tc on (tc.id_cidade = cep.id_cidade) where mc.id_nf_comercio = :id"),
                       id);
    const Decimal outrosTributos =
        exchange::decimalNFe(QStringLiteral("select coalesce((select sum(coalesce(mci.vl_outros_tributos, 0) + coalesce(mci.vl_outros_tributos_est, 0))"
                                            " from mov_nf_comercio_item mci where mci.id_nf_comercio = :id), 0)"
                                            " + coalesce((select sum(coalesce(mcs.vl_outros_tributos, 0) + coalesce(mcs.vl_outros_tributos_est, 0)"
                                            " + coalesce(mcs.vl_outros_tributos_mun, 0)) from mov_nf_comercio_servico mcs"
                                            " where mcs.id_nf_comercio = :id2), 0) from rdb$database"),
                             {{"id", d.idNfComercio}, {"id2", d.idNfComercio}});

    // The freight modality first: an unknown one writes nothing.
    const QString modFrete = modalidadeFrete(mc["ID_TP_FRETE"]);
    if (modFrete.isEmpty())
        platform::ui::refuse(QStringLiteral("O tipo de frete do documento não tem modalidade de frete na NF-e. Informe o Tipo de Frete "
                                           "do documento na aba \"1.Dados Gerais\". Os novos documentos o recebem do tipo de "
                                           "operação (Comércio > Tabelas Auxiliares > Naturezas de Operação, aba \"3D. Transporte\") "
                                           "ou do cliente (Pessoas, aba \"(2E) Operações Comerciais\")."));

    // Every sum of lines is the sum of the lines written above.
    auto* escrito = qobject_cast<QBuffer*>(w.device());
    if (!escrito)
        throw std::logic_error("the NF-e request is not being written in memory");
    const SomasLinhasNFe s = somasDasLinhas(escrito->data());
    w.writeStartElement(QStringLiteral("total"));
    w.writeStartElement(QStringLiteral("ICMSTot"));
    gnV2(w, "vBC", s["vBC"]);
    gnV2(w, "vICMS", s["vICMS"]);
    gnV2(w, "vICMSDeson", s["vICMSDeson"]);
    if (gnPositivo(s["vFCPUFDest"]))
        gnV2(w, "vFCPUFDest", s["vFCPUFDest"]);
    if (gnPositivo(s["vICMSUFDest"]))
        gnV2(w, "vICMSUFDest", s["vICMSUFDest"]);
    if (gnPositivo(s["vICMSUFRemet"]))
        gnV2(w, "vICMSUFRemet", s["vICMSUFRemet"]);
    gnV2(w, "vFCP", s["vFCP"]);
    gnV2(w, "vBCST", s["vBCST"]);
    gnV2(w, "vST", s["vICMSST"]);
    gnV2(w, "vFCPST", s["vFCPST"]);
    gnV2(w, "vFCPSTRet", s["vFCPSTRet"]);
    gnV2(w, "vProd", s["vProd"]);
    gnV2(w, "vFrete", s["vFrete"]);
    gnV2(w, "vSeg", s["vSeg"]);
    gnV2(w, "vDesc", s["vDesc"]);
    gnV2(w, "vII", s["vII"]);
    gnV2(w, "vIPI", s["vIPI"]);
    gnV2(w, "vIPIDevol", s["vIPIDevol"]);
    gnV2(w, "vPIS", d.somaPIS);
    gnV2(w, "vCOFINS", d.somaCOFINS);
    gnV2(w, "vOutro", mc["VL_OUT_DESPESAS"].asDecimal());
    gnV2(w, "vNF", mc["VL_TOTAL_NF"].asDecimal());
    if (d.vTotTrib)
        gnV2(w, "vTotTrib", outrosTributos);
    w.writeEndElement();  // ICMSTot
    if (gnPositivo(d.totalServicos)) {
        const Decimal aliquota = d.aliquotaISS;
        w.writeStartElement(QStringLiteral("ISSQNtot"));
        gnV2(w, "vServ", d.totalServicos);
        gnV2(w, "vBC", d.totalServicos);
        gnV2(w, "vISS", d.totalServicos * aliquota / Decimal::fromInt64(100));
        gnEl(w, "dCompet", FormatarDataXML(c.emissao));
        w.writeEndElement();
    }
    static const std::pair<const char*, const char*> retencoes[] = {{"vRetPIS", "VL_RETENCAO_PIS"},
                                                                    {"vRetCOFINS", "VL_RETENCAO_COFINS"},
                                                                    {"vRetCSLL", "VL_RETENCAO_CSLL"},
                                                                    {"vBCIRRF", "VL_BC_IRRF"},
                                                                    {"vIRRF", "VL_RETENCAO_IR"}};
    bool retem = false;
    for (const auto& [tag, coluna] : retencoes)
        retem = retem || gnPositivo(mc[coluna].asDecimal());
    if (retem) {
        w.writeStartElement(QStringLiteral("retTrib"));
        for (const auto& [tag, coluna] : retencoes)
            gnV2(w, tag, mc[coluna].asDecimal());
        w.writeEndElement();
    }
    // The IBS/CBS totals are the sums of the items as written (W35-10 to
    // W56-10), present when an item carries the group (W34-10, W34-20);
    // vNFTot is the sum of the items' vItem (W60-10).
    const bool ibsNosItens = escrito->data().contains("<IBSCBS>");
    if (regimeIBSCBS(c) && ibsNosItens) {
        auto v = [&s](const char* caminho) { return s[caminho]; };
        w.writeStartElement(QStringLiteral("IBSCBSTot"));
        gnV2(w, "vBCIBSCBS", v("gIBSCBS/vBC"));
        w.writeStartElement(QStringLiteral("gIBS"));
        w.writeStartElement(QStringLiteral("gIBSUF"));
        gnV2(w, "vDif", v("gIBSCBS/gIBSUF/gDif/vDif"));
        gnV2(w, "vDevTrib", v("gIBSCBS/gIBSUF/gDevTrib/vDevTrib"));
        gnV2(w, "vIBSUF", v("gIBSCBS/gIBSUF/vIBSUF"));
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("gIBSMun"));
        gnV2(w, "vDif", v("gIBSCBS/gIBSMun/gDif/vDif"));
        gnV2(w, "vDevTrib", v("gIBSCBS/gIBSMun/gDevTrib/vDevTrib"));
        gnV2(w, "vIBSMun", v("gIBSCBS/gIBSMun/vIBSMun"));
        w.writeEndElement();
        gnV2(w, "vIBS", v("gIBSCBS/vIBS"));
        gnV2(w, "vCredPres", mc["VL_CRED_PRES_IBS"].asDecimal());
        gnV2(w, "vCredPresCondSus", mc["VL_CRED_PRES_COND_SUS_IBS"].asDecimal());
        w.writeEndElement();  // gIBS
        w.writeStartElement(QStringLiteral("gCBS"));
        gnV2(w, "vDif", v("gIBSCBS/gCBS/gDif/vDif"));
        gnV2(w, "vDevTrib", v("gIBSCBS/gCBS/gDevTrib/vDevTrib"));
        gnV2(w, "vCBS", v("gIBSCBS/gCBS/vCBS"));
        gnV2(w, "vCredPres", mc["VL_CRED_PRES_CBS"].asDecimal());
        gnV2(w, "vCredPresCondSus", mc["VL_CRED_PRES_COND_SUS_CBS"].asDecimal());
        w.writeEndElement();  // gCBS
        w.writeEndElement();  // IBSCBSTot
    }
    // (The layout takes no zero vNFTot: a document without lines leaves it out.)
    if (c.regime == -160 && gnPositivo(s["vItem"]))
        gnV2(w, "vNFTot", s["vItem"]);
    w.writeEndElement();  // total

    // transp
    w.writeStartElement(QStringLiteral("transp"));
    gnEl(w, "modFrete", modFrete);
    if (modFrete != QLatin1String("9")) {
        const QString nome = tp["NM_PESSOA"].asString().trimmed();
        if (!nome.isEmpty()) {
            const bool juridica = tp["TP_PESSOA"].asString().trimmed() == QLatin1String("J");
            w.writeStartElement(QStringLiteral("transporta"));
            if (!SomenteNumerosNFe(tp["NO_CNPJ_CPF"].asString()).isEmpty()) {
                const DocumentoParteXML doc = DocumentoParte(tp["NO_CNPJ_CPF"].asString(), nome);
                gnEl(w, doc.cpf ? "CPF" : "CNPJ", doc.numero);
            }
            gnEl(w, "xNome", gnLimpa(tp["NM_PESSOA"].asString(), 60));
            if (juridica) {
                const QString ie = tp["NO_IE_RG"].asString().trimmed();
                const QString valor = ie == QLatin1String("ISENTO") ? ie : gnLimpa(SomenteNumerosNFe(ie), 14);
                if (!valor.trimmed().isEmpty())
                    gnEl(w, "IE", valor);
            }
            if (!tp["NM_LOGRADOURO"].asString().trimmed().isEmpty())
                gnEl(w, "xEnder",
                     gnLimpa(tp["NM_LOGRADOURO"].asString().trimmed() + QStringLiteral(", ") + tp["DS_NUMERO"].asString().trimmed(), 60));
            const QString mun = gnLimpa(tp["NM_CIDADE"].asString(), 60);
            if (!mun.isEmpty())
                gnEl(w, "xMun", mun);
            const QString uf = gnLimpa(tp["SG_ESTADO"].asString(), 2);
            if (!uf.isEmpty())
                gnEl(w, "UF", uf);
            w.writeEndElement();
        }
        const QString placa = mc["DS_PLACA_VEICULO"].asString().trimmed();
        const QString ufPlaca = mc["DS_UF_PLACA"].asString().trimmed();
        const QString excluir = exchange::textoNFe(QStringLiteral("select ST_EXCLUIR_TRANSPORTA_XML from tab_parametro where id_parametro = 1"), {});
        if (d.idDest == 1 && excluir == QLatin1String("N") && !placa.isEmpty() && !ufPlaca.isEmpty()) {
            w.writeStartElement(QStringLiteral("veicTransp"));
            gnEl(w, "placa", gnLimpa(placa, 8));
            gnEl(w, "UF", gnLimpa(ufPlaca, 2));
            w.writeEndElement();
        }
    }
    w.writeStartElement(QStringLiteral("vol"));
    if (!mc["NO_VOLUMES"].asString().trimmed().isEmpty())
        gnEl(w, "qVol", mc["NO_VOLUMES"].asString().trimmed());
    static const std::pair<const char*, const char*> volumes[] = {{"esp", "DS_ESPECIE"}, {"marca", "DS_MARCA"}, {"nVol", "DS_NUMERO"}};
    for (const auto& [tag, coluna] : volumes) {
        const QString v = gnLimpa(mc[coluna].asString(), 60);
        if (!v.trimmed().isEmpty())
            gnEl(w, tag, v);
    }
    if (gnPositivo(mc["VL_TOTAL_PESO_LIQ"].asDecimal()))
        gnEl(w, "pesoL", FormatarNumeroXML(3, mc["VL_TOTAL_PESO_LIQ"].asDecimal()));
    if (gnPositivo(mc["VL_TOTAL_PESO_BRUT"].asDecimal()))
        gnEl(w, "pesoB", FormatarNumeroXML(3, mc["VL_TOTAL_PESO_BRUT"].asDecimal()));
    w.writeEndElement();  // vol
    w.writeEndElement();  // transp

    // cobr
    const int tipoPagto = mc["ID_TP_PAGTO"].asInteger();
    const bool mostraParcelas = RetornaMostraDuplicataNF(tipoPagto).trimmed() != QLatin1String("N");
    Rows pagamentos;
    if (mostraParcelas) {
        const bool vencidas = exists(tr, QStringLiteral("select 1 from mov_financeiro mf where mf.id_nf_comercio = :id and mf.dt_vencto < ") + shared::hojeSql(),
                                     id);
        if (vencidas)
            platform::ui::showWarning(QStringLiteral("A Receita Federal não aceita parcela com vencimento anterior à data de autorização da NF-e "
                                                     "( Rejeição 898 ). Por este motivo, a NF-e será gerada com  vencimento na data atual. Porém, "
                                                     "no financeiro será mantida a data original."));
        pagamentos = open(tr,
                          QStringLiteral("select mf.ID_FINANCEIRO, mf.NO_DOCUMENTO, mf.DT_VENCTO, mf.VL_DOCUMENTO, mf.VL_BAIXA, mf.DT_EMISSAO,"
                                         " tot.CD_OPCAO_TABELA, mf.ID_TP_PAGTO, ftp.ID_TP_PAGTO_NFE, ftp.DS_TP_PAGTO from mov_financeiro mf"
                                         " inner join fix_tp_pagto ftp on (ftp.id_tp_pagto = mf.id_tp_pagto)"
                                         " left join tab_opcao_tabela tot on (tot.id_opcao_tabela = ftp.id_tp_pagto_nfe)"
                                         " where mf.id_nf_comercio = :id order by mf.dt_vencto, mf.no_documento"),
                          id);
        pagamentos.query().fetchAll();
        const int n = pagamentos.query().recordCount();
        if (n > 0 && !pagamentos["NO_DOCUMENTO"].asString().trimmed().isEmpty()) {
            Decimal liquido;
            for (pagamentos.query().first(); !pagamentos.eof(); pagamentos.next())
                liquido += pagamentos["VL_BAIXA"].asDecimal();
            pagamentos.query().first();
            const Decimal total = mc["VL_TOTAL_NF"].asDecimal();
            w.writeStartElement(QStringLiteral("cobr"));
            w.writeStartElement(QStringLiteral("fat"));
            gnEl(w, "nFat", mc["DS_SERIE_NF"].asString().trimmed() + QLatin1Char('/') + mc["NR_NOTA_FISCAL"].asString());
            gnV2(w, "vOrig", total);
            gnV2(w, "vDesc", total - liquido);
            gnV2(w, "vLiq", liquido);
            w.writeEndElement();
            const bool aVista = n == 1 && pagamentos["DT_VENCTO"].asDate() == pagamentos["DT_EMISSAO"].asDate();
            if (!aVista) {
                const QDate hoje = shared::agoraEmpresa().date();
                int posicao = 1;
                for (; !pagamentos.eof(); pagamentos.next(), ++posicao) {
                    const QDate vencto = pagamentos["DT_VENCTO"].asDate();
                    w.writeStartElement(QStringLiteral("dup"));
                    gnEl(w, "nDup", QStringLiteral("%1").arg(posicao, 3, 10, QLatin1Char('0')));
                    gnEl(w, "dVenc", FormatarDataXML(vencidas && hoje > vencto ? hoje : vencto));
                    gnV2(w, "vDup", pagamentos["VL_BAIXA"].asDecimal());
                    w.writeEndElement();
                }
                pagamentos.query().first();
            }
            w.writeEndElement();  // cobr
        }
    }

    // pag
    w.writeStartElement(QStringLiteral("pag"));
    if (mostraParcelas && !pagamentos.eof() && d.finNFe != 3 && d.finNFe != 4) {
        for (int parcela = 1; !pagamentos.eof(); pagamentos.next(), ++parcela) {
            const QString tPag = pagamentos["CD_OPCAO_TABELA"].asString().trimmed();
            if (tPag.isEmpty())
                platform::ui::refuse(QStringLiteral("A forma de pagamento \"%1\" da parcela %2 não tem a forma de pagamento da NF-e."
                                                    " Informe-a na Tabela de Formas de Pagamento.")
                                         .arg(pagamentos["DS_TP_PAGTO"].asString().trimmed(),
                                              pagamentos["NO_DOCUMENTO"].asString().trimmed().isEmpty()
                                                  ? QString::number(parcela)
                                                  : pagamentos["NO_DOCUMENTO"].asString().trimmed()));
            w.writeStartElement(QStringLiteral("detPag"));
            gnEl(w, "tPag", tPag);
            if (pagamentos["ID_TP_PAGTO_NFE"].asInteger() == -334)
                gnEl(w, "xPag", gnLimpa(pagamentos["DS_TP_PAGTO"].asString(), 60));
            gnV2(w, "vPag", pagamentos["VL_DOCUMENTO"].asDecimal());
            w.writeEndElement();
        }
    } else {
        // No installment rows: the operation's own payment type pays its
        // total (a cash sale); an adjustment or a return, a type that hides
        // its installments, or a type without its NF-e code, has no payment.
        const Rows tipo = firstRow(tr,
                                   QStringLiteral("select tot.CD_OPCAO_TABELA, ftp.ID_TP_PAGTO_NFE, ftp.DS_TP_PAGTO from fix_tp_pagto ftp"
                                                  " left join tab_opcao_tabela tot on (tot.id_opcao_tabela = ftp.id_tp_pagto_nfe)"
                                                  " where ftp.id_tp_pagto = :tipo"),
                                   {{"tipo", tipoPagto}});
        const QString tPag = tipo.eof() ? QString() : tipo[0].asString().trimmed();
        const bool paga =
            mostraParcelas && d.finNFe != 3 && d.finNFe != 4 && !tPag.isEmpty() && tPag != QLatin1String("90");
        w.writeStartElement(QStringLiteral("detPag"));
        gnEl(w, "tPag", paga ? tPag : QStringLiteral("90"));
        if (paga && tipo[1].asInteger() == -334)
            gnEl(w, "xPag", gnLimpa(tipo[2].asString(), 60));
        gnV2(w, "vPag", paga ? mc["VL_TOTAL_NF"].asDecimal() : Decimal());
        w.writeEndElement();
    }
    w.writeEndElement();  // pag
}

// --- closing groups ---

void fechamento(QXmlStreamWriter& w, exchange::DocumentoNFe& d)
{
    auto& tr = trGrupos();
    const Rows mc = firstRow(tr,
                             QStringLiteral("select mc.TX_MSG_FISCO, mc.TX_INFORMACAO_IMPRESSAO, mc.SG_ESTADO_EMBARQUE, mc.DS_LOCAL_EMBARQUE,"
                                            " tno.ID_INDIC_PRES_COMPRADOR, tno.ID_INDIC_INTERMEDIADOR, tno.NO_CNPJ_INTERMEDIADOR,"
                                            " tno.NM_USUARIO_INTERMEDIADOR from mov_nf_comercio mc"
                                            " left join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                            " where mc.id_nf_comercio = :id"),
                             {{"id", d.idNfComercio}});
    const bool exporta = d.cfopOperacao.startsWith(QLatin1Char('7'));
    const QString local = TratarTextoNFe(mc["DS_LOCAL_EMBARQUE"].asString().trimmed());
    if (exporta && local.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o local de embarque da exportação."));

    const int presenca = mc["ID_INDIC_PRES_COMPRADOR"].asInteger();
    if ((presenca == -288 || presenca == -289 || presenca == -290 || presenca == -291) && mc["ID_INDIC_INTERMEDIADOR"].asInteger() == -450) {
        w.writeStartElement(QStringLiteral("infIntermed"));
        gnEl(w, "CNPJ", gnAjusta(mc["NO_CNPJ_INTERMEDIADOR"].asString(), 14));
        gnEl(w, "idCadIntTran", gnLimpa(mc["NM_USUARIO_INTERMEDIADOR"].asString(), 60));
        w.writeEndElement();
    }

    QString fisco = mc["TX_MSG_FISCO"].asString().trimmed();
    const Decimal saldo = RetornaValorSaldoCliente(d.idNfComercio);
    if (gnPositivo(saldo))
        fisco += QStringLiteral(" Obs: Nesta operação será utilizado o valor de R$ ") + shared::formatMasked(saldo, QStringLiteral("###,###,##0.00"))
                 + QStringLiteral(" do saldo do cliente. ");
    w.writeStartElement(QStringLiteral("infAdic"));
    if (!fisco.trimmed().isEmpty())
        gnEl(w, "infAdFisco", gnLimpa(textoFisco(RemoveQuebrasLinha(fisco.trimmed())), 2000));
    const QString complemento = mc["TX_INFORMACAO_IMPRESSAO"].asString().trimmed();
    if (!complemento.isEmpty())
        gnEl(w, "infCpl", gnLimpa(RemoveQuebrasLinha(complemento), 5000));
    w.writeEndElement();

    if (exporta) {
        w.writeStartElement(QStringLiteral("exporta"));
        gnEl(w, "UFSaidaPais", mc["SG_ESTADO_EMBARQUE"].asString());
        gnEl(w, "xLocExporta", local);
        w.writeEndElement();
    }

    const exchange::ResponsavelTecnicoNFe resp = exchange::LeResponsavelTecnicoNFe();
    if (!resp.cnpj.isEmpty()) {
        w.writeStartElement(QStringLiteral("infRespTec"));
        gnEl(w, "CNPJ", resp.cnpj);
        gnEl(w, "xContato", gnLimpa(resp.contato, 60));
        gnEl(w, "email", gnAjusta(resp.email, 60));
        gnEl(w, "fone", resp.fone);
        const QString token = d.tpAmb == 1 ? resp.tokenProducao : resp.tokenHomologacao;
        if (!token.isEmpty()) {
            gnEl(w, "idCSRT", QStringLiteral("%1").arg(d.tpAmb == 1 ? 1 : 2, 2, 10, QLatin1Char('0')));
            gnEl(w, "hashCSRT", exchange::HashCSRT(token, d.chave.mid(3)));
        }
        w.writeEndElement();
    }
}

}  // namespace

namespace exchange {

QString HashCSRT(const QString& token, const QString& chave)
{
    return QString::fromLatin1(QCryptographicHash::hash(token.toLatin1() + chave.toLatin1(), QCryptographicHash::Sha1).toBase64());
}

ResponsavelTecnicoNFe LeResponsavelTecnicoNFe()
{
    const Rows r = firstRow(trGrupos(), QStringLiteral("select first 1 NO_CNPJ_RESP_TEC, NM_CONTATO_RESP_TEC, DS_EMAIL_RESP_TEC, NO_FONE_RESP_TEC,"
                                                       " DS_CSRT_PRODUCAO, DS_CSRT_HOMOLOGACAO from tab_parametro"));
    ResponsavelTecnicoNFe t;
    if (r.eof())
        return t;
    t.cnpj = SomenteNumerosNFe(r[0].asString().trimmed());
    t.contato = r[1].asString().trimmed();
    t.email = r[2].asString().trimmed();
    t.fone = SomenteNumerosNFe(r[3].asString().trimmed());
    t.tokenProducao = shared::decifraSegredo(r[4].asString().trimmed()).trimmed();
    t.tokenHomologacao = shared::decifraSegredo(r[5].asString().trimmed()).trimmed();
    return t;
}

void setPausaNFe(std::function<void(std::chrono::milliseconds)> pausa)
{
    pausaGrupos() = pausa ? std::move(pausa) : [](std::chrono::milliseconds t) { QThread::msleep(t.count()); };
}

void PausaNFe(std::chrono::milliseconds tempo) { pausaGrupos()(tempo); }

void setLogSolicitacaoNFe(std::function<void(int, const QString&)> log)
{
    logGrupos() = log ? std::move(log) : [](int id, const QString& texto) {
        GravaLogProcessoNFe(id, texto, shared::mainConnection().IBDezeridi);
    };
}

void LogSolicitacaoNFe(int idNfComercio, const QString& texto) { logGrupos()(idNfComercio, texto); }

void InstalaGruposNFe()
{
    auto& g = gruposSolicitacaoNFe();
    g.impostosItem = impostosItem;
    g.ibsCbsItem = ibsCbsItem;
    g.valorItemServico = valorItem;
    g.totais = totais;
    g.fechamento = fechamento;
}

}  // namespace exchange
