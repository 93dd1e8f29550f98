#include "commercial/UnTributacaoDocumento.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

namespace commercial {

using platform::db::Field;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

// A flag as read; a null column stays "N" like a missing row.
void flagTributacao(QString& destino, const Rows& r, const char* coluna)
{
    const Field f = r[coluna];
    if (!f.isNull())
        destino = f.asString();
}

}  // namespace

TributacaoDocumento CarregaTributacaoEmpresaNatureza(int idEmpresa, int idNatOperacao)
{
    TributacaoDocumento t;
    Transaction& tr = shared::mainConnection().IBTransaction;

    if (Rows q = firstRow(tr,
                          QStringLiteral("select ct_tributacao_ipi, ct_tributacao_icms, po_aliquota_ir, po_aliquota_csll,"
                                         " po_aliquota_simples, st_trib_irpj, st_trib_pis, st_trib_cofins, st_trib_csll, st_trib_iss,"
                                         " po_aliquota_pis, po_aliquota_cofins from cad_pessoa where id_pessoa = :id"),
                          {{"id", idEmpresa}})) {
        flagTributacao(t.sEmpresaTributaIPI, q, "ct_tributacao_ipi");
        flagTributacao(t.sEmpresaTributaICMS, q, "ct_tributacao_icms");
        flagTributacao(t.sEmpST_TRIB_IR, q, "st_trib_irpj");
        flagTributacao(t.sEmpST_TRIB_PIS, q, "st_trib_pis");
        flagTributacao(t.sEmpST_TRIB_COFINS, q, "st_trib_cofins");
        flagTributacao(t.sEmpST_TRIB_CSLL, q, "st_trib_csll");
        flagTributacao(t.sEmpST_TRIB_ISS, q, "st_trib_iss");
        t.cPoIRPJEmpresa = q["po_aliquota_ir"].asDecimal();
        t.cPoCSLLEmpresa = q["po_aliquota_csll"].asDecimal();
        t.cPoPISEmpresa = q["po_aliquota_pis"].asDecimal();
        t.cPoCOFINSEmpresa = q["po_aliquota_cofins"].asDecimal();
        t.cPoSimpleEmpresa = q["po_aliquota_simples"].asDecimal();
    }

    if (Rows q = firstRow(tr,
                          QStringLiteral("select st_trib_ipi, st_trib_icms, st_trib_pis, st_trib_cofins, id_modelo_doc, st_trib_irpj,"
                                         " st_trib_csll, st_trib_iss from tab_nat_operacao where id_nat_operacao = :id"),
                          {{"id", idNatOperacao}})) {
        flagTributacao(t.sOperacaoTributaIPI, q, "st_trib_ipi");
        flagTributacao(t.sOperacaoTributaICMS, q, "st_trib_icms");
        flagTributacao(t.sOperacaoTributaPIS, q, "st_trib_pis");
        flagTributacao(t.sOperacaoTributaCOFINS, q, "st_trib_cofins");
        flagTributacao(t.sOperacaoTributaIR, q, "st_trib_irpj");
        flagTributacao(t.sOperacaoTributaCSLL, q, "st_trib_csll");
        flagTributacao(t.sOperacaoTributaISS, q, "st_trib_iss");
        t.iModeloDoc = q["id_modelo_doc"].asInteger();
    }

    if (Rows q = firstRow(tr, QStringLiteral("select po_comissao_max from tab_parametro")))
        t.cPoMaxComissao = q["po_comissao_max"].asDecimal();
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
