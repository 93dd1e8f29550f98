#include "commercial/UnTributacaoDocumento.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

namespace commercial {

using platform::db::Field;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

struct FlagTributacao {
    QString TributacaoDocumento::*destino;
    const char* coluna;
};

// The flags as read; a null column stays "N" like a missing row.
template <size_t N> void leFlagsTributacao(TributacaoDocumento& t, const Rows& r, const FlagTributacao (&flags)[N])
{
    for (const FlagTributacao& flag : flags) {
        const Field f = r[flag.coluna];
        if (!f.isNull())
            t.*flag.destino = f.asString();
    }
}

}  // namespace

TributacaoDocumento CarregaTributacaoEmpresaNatureza(int idEmpresa, int idNatOperacao)
{
    TributacaoDocumento t;
    Transaction& tr = shared::mainConnection().IBTransaction;

    if (Rows q =
            firstRow(tr,
                     QStringLiteral("select ct_tributacao_ipi, ct_tributacao_icms, po_aliquota_ir, po_aliquota_csll,"
                                    " po_aliquota_simples, st_trib_irpj, st_trib_pis, st_trib_cofins, st_trib_csll, st_trib_iss,"
                                    " po_aliquota_pis, po_aliquota_cofins from cad_pessoa where id_pessoa = :id"),
                     {{"id", idEmpresa}})) {
        const FlagTributacao flags[] = {{&TributacaoDocumento::sEmpresaTributaIPI, "ct_tributacao_ipi"},
                                        {&TributacaoDocumento::sEmpresaTributaICMS, "ct_tributacao_icms"},
                                        {&TributacaoDocumento::sEmpST_TRIB_IR, "st_trib_irpj"},
                                        {&TributacaoDocumento::sEmpST_TRIB_PIS, "st_trib_pis"},
                                        {&TributacaoDocumento::sEmpST_TRIB_COFINS, "st_trib_cofins"},
                                        {&TributacaoDocumento::sEmpST_TRIB_CSLL, "st_trib_csll"},
                                        {&TributacaoDocumento::sEmpST_TRIB_ISS, "st_trib_iss"}};
        leFlagsTributacao(t, q, flags);
        t.cPoIRPJEmpresa = q["po_aliquota_ir"].asDecimal();
        t.cPoCSLLEmpresa = q["po_aliquota_csll"].asDecimal();
        t.cPoPISEmpresa = q["po_aliquota_pis"].asDecimal();
        t.cPoCOFINSEmpresa = q["po_aliquota_cofins"].asDecimal();
        t.cPoSimpleEmpresa = q["po_aliquota_simples"].asDecimal();
    }

    if (Rows q =
            firstRow(tr,
                     QStringLiteral("select st_trib_ipi, st_trib_icms, st_trib_pis, st_trib_cofins, id_modelo_doc, st_trib_irpj,"
                                    " st_trib_csll, st_trib_iss from tab_nat_operacao where id_nat_operacao = :id"),
                     {{"id", idNatOperacao}})) {
        const FlagTributacao flags[] = {{&TributacaoDocumento::sOperacaoTributaIPI, "st_trib_ipi"},
                                        {&TributacaoDocumento::sOperacaoTributaICMS, "st_trib_icms"},
                                        {&TributacaoDocumento::sOperacaoTributaPIS, "st_trib_pis"},
                                        {&TributacaoDocumento::sOperacaoTributaCOFINS, "st_trib_cofins"},
                                        {&TributacaoDocumento::sOperacaoTributaIR, "st_trib_irpj"},
                                        {&TributacaoDocumento::sOperacaoTributaCSLL, "st_trib_csll"},
                                        {&TributacaoDocumento::sOperacaoTributaISS, "st_trib_iss"}};
        leFlagsTributacao(t, q, flags);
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
