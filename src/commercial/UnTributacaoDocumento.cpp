#include "commercial/UnTributacaoDocumento.h"

#include "platform/db/Query.h"
#include "shared/MainConnection.h"

namespace commercial {

namespace {

// A flag as read; a null column stays "N" like a missing row.
void flag(QString& destino, const platform::db::Query& q, const char* coluna)
{
    const platform::db::Field f = q.fieldByName(QString::fromLatin1(coluna));
    if (!f.isNull())
        destino = f.asString();
}

void abre(platform::db::Query& q, const QString& sql, int id)
{
    q.close();
    q.setSql(sql);
    q.setParam(QStringLiteral("id"), id);
    q.open();
}

}  // namespace

TributacaoDocumento CarregaTributacaoEmpresaNatureza(int idEmpresa, int idNatOperacao)
{
    TributacaoDocumento t;
    shared::MainConnection& conexao = shared::mainConnection();
    platform::db::Query q(&conexao.IBDezeridi, &conexao.IBTransaction);

    abre(q,
         QStringLiteral("select ct_tributacao_ipi, ct_tributacao_icms, po_aliquota_ir, po_aliquota_csll,"
                        " po_aliquota_simples, st_trib_irpj, st_trib_pis, st_trib_cofins, st_trib_csll, st_trib_iss,"
                        " po_aliquota_pis, po_aliquota_cofins from cad_pessoa where id_pessoa = :id"),
         idEmpresa);
    if (!q.isEmpty()) {
        flag(t.sEmpresaTributaIPI, q, "ct_tributacao_ipi");
        flag(t.sEmpresaTributaICMS, q, "ct_tributacao_icms");
        flag(t.sEmpST_TRIB_IR, q, "st_trib_irpj");
        flag(t.sEmpST_TRIB_PIS, q, "st_trib_pis");
        flag(t.sEmpST_TRIB_COFINS, q, "st_trib_cofins");
        flag(t.sEmpST_TRIB_CSLL, q, "st_trib_csll");
        flag(t.sEmpST_TRIB_ISS, q, "st_trib_iss");
        t.cPoIRPJEmpresa = q.fieldByName(QStringLiteral("po_aliquota_ir")).asDecimal();
        t.cPoCSLLEmpresa = q.fieldByName(QStringLiteral("po_aliquota_csll")).asDecimal();
        t.cPoPISEmpresa = q.fieldByName(QStringLiteral("po_aliquota_pis")).asDecimal();
        t.cPoCOFINSEmpresa = q.fieldByName(QStringLiteral("po_aliquota_cofins")).asDecimal();
        t.cPoSimpleEmpresa = q.fieldByName(QStringLiteral("po_aliquota_simples")).asDecimal();
    }

    abre(q,
         QStringLiteral("select st_trib_ipi, st_trib_icms, st_trib_pis, st_trib_cofins, id_modelo_doc, st_trib_irpj,"
                        " st_trib_csll, st_trib_iss from tab_nat_operacao where id_nat_operacao = :id"),
         idNatOperacao);
    if (!q.isEmpty()) {
        flag(t.sOperacaoTributaIPI, q, "st_trib_ipi");
        flag(t.sOperacaoTributaICMS, q, "st_trib_icms");
        flag(t.sOperacaoTributaPIS, q, "st_trib_pis");
        flag(t.sOperacaoTributaCOFINS, q, "st_trib_cofins");
        flag(t.sOperacaoTributaIR, q, "st_trib_irpj");
        flag(t.sOperacaoTributaCSLL, q, "st_trib_csll");
        flag(t.sOperacaoTributaISS, q, "st_trib_iss");
        t.iModeloDoc = q.fieldByName(QStringLiteral("id_modelo_doc")).asInteger();
    }

    q.close();
    q.setSql(QStringLiteral("select po_comissao_max from tab_parametro"));
    q.open();
    if (!q.isEmpty())
        t.cPoMaxComissao = q.fieldByName(QStringLiteral("po_comissao_max")).asDecimal();
    return t;
}

void ClassificacaoFiscal::AdicionaClassificacaoFiscal(const QString& codigo)
{
    // A product without a code adds nothing: a blank would only take a
    // letter away from a real code.
    const QString c = codigo.trimmed();
    if (c.isEmpty() || codigos_.contains(c) || codigos_.size() >= kMaximo)
        return;
    codigos_.append(c);
}

QString ClassificacaoFiscal::RetornaIndiceClassificacaoFiscal(const QString& codigo) const
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return {};
    const qsizetype i = codigos_.indexOf(c);
    return i < 0 ? QString() : QString::number(i + 1);
}

QString ClassificacaoFiscal::letra(int posicao)
{
    if (posicao < 1 || posicao > kMaximo)
        return {};
    return QString(QChar(u'A' + (posicao - 1)));
}

QString ClassificacaoFiscal::textoLegenda() const
{
    QString pares;
    for (qsizetype i = 0; i < codigos_.size(); ++i)
        pares += letra(int(i) + 1) + QLatin1Char('=') + codigos_.at(i) + QStringLiteral("; ");
    if (pares.isEmpty())
        return {};
    return QStringLiteral("Legenda C.F.: ") + pares + QStringLiteral(",#");
}

}  // namespace commercial
