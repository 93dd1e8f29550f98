#include "exchange/UnNFSeIndaiatuba.h"

#include "commercial/UnAcessoDados.h"
#include "exchange/UnNFSeMunicipal.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnTextoXML.h"
#include "shared/UnValoresProduto.h"

namespace exchange {

using platform::Decimal;
using platform::db::Rows;

namespace {

const QString kNsAbrasfIndaiatuba = QStringLiteral("http://www.abrasf.org.br/nfse.xsd");

// The replaced operation of a substitution (empty values when none).
struct SubstituidaIndaiatuba {
    QString serie, numero, cnpj, inscricao, municipio;
};

SubstituidaIndaiatuba leSubstituidaIndaiatuba(const DocumentoNFSe& d)
{
    SubstituidaIndaiatuba s;
    const Rows r = firstRow(commercial::transacaoTelas(),
                            QStringLiteral("select first 1 mc.ds_serie_nf, mc.nr_nota_fiscal, pe.no_cnpj_cpf, "
                                           "pe.no_insc_municipal, mc.id_empresa from mov_nf_comercio mc inner join "
                                           "tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao) inner join "
                                           "mov_nfse nfse on (nfse.id_nf_comercio = mc.id_nf_comercio) inner join "
                                           "cad_pessoa pe on (pe.id_pessoa = mc.id_empresa) where mc.id_nf_comercio = "
                                           ":origem order by nfse.id_nfse desc"),
                            {{"origem", d.inteiro(d.doc, "id_doc_origem")}});
    if (r.eof())
        return s;
    s.serie = d.txt(r, "ds_serie_nf");
    s.numero = d.txt(r, "nr_nota_fiscal");
    s.cnpj = SomenteNumerosNFe(d.txt(r, "no_cnpj_cpf"));
    s.inscricao = d.txt(r, "no_insc_municipal");
    s.municipio = QString::number(::RetornaMunicipioFatura(r["id_empresa"].asInteger()));
    return s;
}

constexpr auto kGrupoIndaiatuba = ElementoNFSe::Grupo;

// The RPS's declaration from level `b` (1 in a lot, 2 in a substitution).
ElementosNFSe rpsIndaiatuba(int b, const DocumentoNFSe& d, const SubstituidaIndaiatuba* substituida)
{
    const Rows& doc = d.doc;
    const Rows& emp = d.empresa;
    const QString data = doc["dt_emissao"].asDate().toString(QStringLiteral("yyyy-MM-dd"));
    const bool retido = d.dec(doc, "vl_retencao_iss") > Decimal();
    const int regime = d.inteiro(emp, "id_regime_tributario");
    const int idServico = d.inteiro(doc, "id_servico");
    const auto cidade = [&](const QString& tipo) {
        return QString::number(tipo.trimmed() == QLatin1String("T")
                                   ? ::RetornaMunicipioEntrega(d.inteiro(doc, "id_destinatario_remetente"))
                                   : ::RetornaMunicipioFatura(d.inteiro(doc, "id_empresa")));
    };
    QString atributos = QStringLiteral("Id=\"RPS_") + EscapaXmlNFSe(d.lote) + QLatin1Char('"');
    if (!substituida)
        atributos += QStringLiteral(" xmlns=\"") + kNsAbrasfIndaiatuba + QLatin1Char('"');
    // The rate goes to a taker of another city; in the company's own city
    // only for the Simples Nacional with a rate.
    const Decimal aliquota = d.dec(doc, "po_aliquota_iss");
    const bool mesmaCidade = d.txt(emp, "cd_municipio") == d.txt(d.tomador, "cd_municipio");
    const bool responsavel = d.txt(d.tomador, "tp_pessoa") == QLatin1String("J") && retido;
    TomadorNFSe tomador = LeTomadorNFSe(d);
    tomador.inscricao = d.txt(d.tomador, "no_insc_municipal");
    tomador.complementoVazio = false;
    tomador.comPais = true;
    const QString cnpj = d.txt(emp, "no_cnpj_cpf");
    return JuntaNFSe({
        {{b, "Rps", {}, true, kGrupoIndaiatuba},
         {b + 1, "InfDeclaracaoPrestacaoServico", atributos, true, kGrupoIndaiatuba},
         {b + 2, "Rps", {}, true, kGrupoIndaiatuba}},
        IdentificacaoRpsNFSe(b + 3, d.txt(doc, "nr_nota_fiscal"), d.txt(doc, "ds_serie_nf")),
        {{b + 3, "DataEmissao", data}, {b + 3, "Status", QStringLiteral("1")}},
        IdentificacaoRpsNFSe(b + 3, substituida ? substituida->numero : QString(), substituida ? substituida->serie : QString(),
                             "RpsSubstituido", substituida != nullptr),
        {{b + 2, "Competencia", data},
         {b + 2, "Servico", {}, true, kGrupoIndaiatuba},
         {b + 3, "Valores", {}, true, kGrupoIndaiatuba}},
        ValoresRetidosNFSe(b + 4, d, d.valor("vl_produtos")),
        {{b + 4, "OutrasRetencoes", QStringLiteral("0.00")},
         {b + 4, "ValTotTributos",
          ValorNFSe(d.dec(doc, "vl_outros_tributos") + d.dec(doc, "vl_outros_tributos_est") + d.dec(doc, "vl_outros_tributos_mun"))},
         {b + 4, "ValorIss", d.valor("vl_iss"), retido},
         {b + 4, "Aliquota", ValorNFSe(aliquota), !mesmaCidade || (regime == -158 && aliquota > Decimal())},
         {b + 4, "DescontoIncondicionado", QStringLiteral("0.00")},
         {b + 4, "DescontoCondicionado", QStringLiteral("0.00")},
         {b + 3, "IssRetido", responsavel ? QStringLiteral("1") : QStringLiteral("2")},
         {b + 3, "ResponsavelRetencao", QStringLiteral("2"), responsavel},
         {b + 3, "ItemListaServico", ItemListaIndaiatuba(d.txt(doc, "cd_servico_nfe"))},
         {b + 3, "CodigoCnae", d.txt(emp, "cd_cnae_fiscal")},
         {b + 3, "CodigoTributacaoMunicipio", d.tratado(doc, "cd_servico_nfe")},
         {b + 3, "Discriminacao", d.tratado(doc, "ds_servico_nf")},
         {b + 3, "CodigoMunicipio", cidade(RetornaTipoPrestadorServico(idServico))},
         {b + 3, "ExigibilidadeISS", d.opcaoOperacao},
         {b + 3, "MunicipioIncidencia", cidade(RetornaTipoIncidenciaImpostoServico(idServico))},
         {b + 2, "Prestador", {}, true, kGrupoIndaiatuba}},
        CpfCnpjBlocoNFSe(b + 3, cnpj),
        {{b + 3, "InscricaoMunicipal", d.txt(emp, "no_insc_municipal")}},
        TomadorBlocoNFSe(b + 2, "Tomador", tomador),
        {{b + 2, "Intermediario", {}, responsavel, kGrupoIndaiatuba},
         {b + 3, "IdentificacaoIntermediario", {}, true, kGrupoIndaiatuba}},
        CpfCnpjBlocoNFSe(b + 4, cnpj),
        {{b + 3, "RazaoSocial", d.tratado(emp, "nm_pessoa")},
         {b + 3, "CodigoMunicipio", d.tratado(emp, "cd_municipio")},
         {b + 2, "OptanteSimplesNacional", OptanteSimplesNFSe(regime)},
         {b + 2, "IncentivoFiscal", QStringLiteral("2")}},
    });
}

}  // namespace

QString GerarNFSeIndaiatuba(int idNfComercio)
{
    ConfereItemListaNFSe(idNfComercio);
    const DocumentoNFSe d = AbreDocumentoNFSe(idNfComercio);
    if (!d.substituta)
        return EscreveNFSe(d,
                           JuntaNFSe({{{0, "GerarNfseEnvio",
                                        QStringLiteral("xmlns=\"%1\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                                       "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"")
                                            .arg(kNsAbrasfIndaiatuba),
                                        true, kGrupoIndaiatuba}},
                                      rpsIndaiatuba(1, d, nullptr)}),
                           true);
    const SubstituidaIndaiatuba s = leSubstituidaIndaiatuba(d);
    const QString numero = EscapaXmlNFSe(s.numero);
    return EscreveNFSe(d,
                       JuntaNFSe({{{0, "SubstituirNfseEnvio", QStringLiteral("xmlns=\"%1\"").arg(kNsAbrasfIndaiatuba), true,
                                    kGrupoIndaiatuba},
                                   {1, "SubstituicaoNfse", QStringLiteral("Id=\"SUBS_") + numero + QLatin1Char('"'), true,
                                    kGrupoIndaiatuba},
                                   {2, "Pedido", {}, true, kGrupoIndaiatuba},
                                   {3, "InfPedidoCancelamento", QStringLiteral("Id=\"CANC_") + numero + QLatin1Char('"'), true,
                                    kGrupoIndaiatuba},
                                   {4, "IdentificacaoNfse", {}, true, kGrupoIndaiatuba},
                                   {5, "Numero", s.numero},
                                   {5, "CpfCnpj", {}, true, kGrupoIndaiatuba},
                                   {6, "Cnpj", s.cnpj},
                                   {5, "InscricaoMunicipal", s.inscricao},
                                   {5, "CodigoMunicipio", s.municipio},
                                   {4, "CodigoCancelamento", QStringLiteral("1")}},
                                  rpsIndaiatuba(2, d, &s)}),
                       true);
}

}  // namespace exchange
