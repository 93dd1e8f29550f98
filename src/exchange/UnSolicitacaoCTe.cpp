#include "exchange/UnSolicitacaoCTe.h"

#include "exchange/UnCTe.h"
#include "exchange/UnGruposNFe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/SharedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <stdexcept>

using namespace platform::db;

namespace {

QString limpoCTe(const QString& texto, int tamanho = 60) { return TratarTextoXML(texto).left(tamanho).trimmed(); }

QString codigoOpcaoCTe(Transaction& tr, const Field& id)
{
    if (id.isNull())
        return QString();
    return scalarOr<QString>(tr, QStringLiteral("select cd_opcao_tabela from tab_opcao_tabela where id_opcao_tabela = :id"),
                             {{"id", id.asInteger()}}, QString())
        .trimmed();
}

// The IBGE code, the cleaned name and the state of a city.
void cidadeCTe(Transaction& tr, const Field& id, const char* papel, QString& cMun, QString& xMun, QString& uf)
{
    const Rows c = id.isNull() ? Rows() : firstRow(tr, QStringLiteral("select cd_municipio, nm_cidade, sg_estado from tab_cidade"
                                                                       " where id_cidade = :id"),
                                                   {{"id", id.asInteger()}});
    if (id.isNull() || c.eof() || c[0].asString().trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe a cidade %1 do CT-e (com o código do IBGE).").arg(QString::fromUtf8(papel)));
    cMun = c[0].asString().trimmed();
    xMun = limpoCTe(c[1].asString());
    uf = c[2].asString().trimmed();
}

exchange::PessoaCTe pessoaCTe(Transaction& tr, const Field& id, const char* papel)
{
    exchange::PessoaCTe p;
    const Rows r = id.isNull() ? Rows()
                               : firstRow(tr,
                                          QStringLiteral("select first 1 p.no_cnpj_cpf, p.no_ie_rg, p.nm_pessoa, p.nm_pesquisa,"
                                                         " e.nm_logradouro, e.ds_numero, e.ds_complemento, e.nm_bairro, e.no_cep,"
                                                         " c.cd_municipio, c.nm_cidade, c.sg_estado, pa.cd_pais, pa.nm_pais,"
                                                         " (select first 1 f.no_fone from cad_contato_pessoa f where f.id_pessoa = p.id_pessoa"
                                                         "   and f.st_fone_principal = 'S' order by f.id_contato_pessoa) as fone,"
                                                         " p.id_regime_tributario"
                                                         " from cad_pessoa p"
                                                         " inner join cad_end_pessoa e on (e.id_pessoa = p.id_pessoa and e.st_fatura = 'S')"
                                                         " inner join tab_cidade c on (c.id_cidade = e.id_cidade)"
                                                         " inner join tab_estado es on (es.sg_estado = c.sg_estado)"
                                                         " inner join tab_pais pa on (pa.id_pais = es.id_pais)"
                                                         " where p.id_pessoa = :id order by e.id_end_pessoa"),
                                          {{"id", id.asInteger()}});
    if (r.eof())
        platform::ui::refuse(QStringLiteral("Informe o %1 do CT-e, com o endereço de faturamento (cidade, estado e país).")
                                 .arg(QString::fromUtf8(papel)));
    p.encontrada = true;
    p.documento = SomenteNumerosNFe(r["no_cnpj_cpf"].asString());
    const QString ie = r["no_ie_rg"].asString().trimmed();
    p.ie = ie.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0 ? QStringLiteral("ISENTO") : SomenteNumerosNFe(ie);
    p.xNome = limpoCTe(r["nm_pessoa"].asString());
    p.xFant = limpoCTe(r["nm_pesquisa"].asString());
    p.xLgr = limpoCTe(r["nm_logradouro"].asString(), 255);
    p.nro = limpoCTe(r["ds_numero"].asString());
    p.xCpl = limpoCTe(r["ds_complemento"].asString());
    p.xBairro = limpoCTe(r["nm_bairro"].asString());
    p.cMun = r["cd_municipio"].asString().trimmed();
    p.xMun = limpoCTe(r["nm_cidade"].asString());
    p.cep = SomenteNumerosNFe(r["no_cep"].asString());
    p.uf = r["sg_estado"].asString().trimmed();
    p.cPais = r["cd_pais"].asString().trimmed();
    p.xPais = limpoCTe(r["nm_pais"].asString());
    p.fone = SomenteNumerosNFe(r["fone"].asString());
    if (!r["id_regime_tributario"].isNull())
        p.crt = codigoOpcaoCTe(tr, r["id_regime_tributario"]);
    if (p.documento.size() != 11 && p.documento.size() != 14)
        platform::ui::refuse(QStringLiteral("O CNPJ ou CPF do %1 do CT-e (%2) deve ter 14 ou 11 dígitos.")
                                 .arg(QString::fromUtf8(papel), r["no_cnpj_cpf"].asString().trimmed()));
    if (p.xNome.size() < 2 || p.xLgr.size() < 2 || p.nro.isEmpty() || p.xBairro.size() < 2 || p.cMun.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o nome, o logradouro, o número, o bairro e a cidade (com o código do IBGE) do %1"
                                            " do CT-e.")
                                 .arg(QString::fromUtf8(papel)));
    return p;
}

// The approximate-tax text: municipal, state and national amounts over the
// service's value, with the rates, in the workstation's number format.
QString textoTributosCTe(const platform::Decimal& valor, const platform::Decimal& mun, const platform::Decimal& est,
                         const platform::Decimal& nac)
{
    auto v = [&valor](const platform::Decimal& aliq) { return (valor * aliq / platform::Decimal(100)).toBrazilian(2, true); };
    auto a = [](const platform::Decimal& aliq) { return aliq.toBrazilian(2, true); };
    return QStringLiteral("O valor aproximado de tributos incidentes sobre o valor deste servico e de R$") + v(mun) + QStringLiteral(" (")
           + a(mun) + QStringLiteral("% Municipal),") + QStringLiteral(" R$") + v(est) + QStringLiteral(" (") + a(est)
           + QStringLiteral("% Estadual),") + QStringLiteral(" R$") + v(nac) + QStringLiteral(" (") + a(nac) + QStringLiteral("% Federal).")
           + QStringLiteral(" Fonte: IBPT.");
}

bool foneValido(const QString& fone) { return fone.size() >= 7 && fone.size() <= 12; }

}  // namespace

namespace exchange {

RegistroCTe CarregarDadosCTe(Transaction& tr, int idCte)
{
    const Rows c = firstRow(
        tr,
        QStringLiteral("select first 1 ct.*, ret.cd_chave_acesso_cte, ret.no_cod_numerico_cte, ret.no_digito_verific_cte,"
                       " ret.id_formato_imp_cte, ret.id_forma_emissao_cte, ret.id_ambiente_cte, ret.no_protocolo_cte,"
                       " tno.cd_cfop, tno.nm_natureza_interno, tno.id_modelo_doc_fiscal, ts.cd_nbs"
                       " from mov_cte ct"
                       " inner join mov_cte_ret ret on (ret.id_cte = ct.id_cte)"
                       " inner join tab_nat_operacao tno on (tno.id_nat_operacao = ct.id_nat_operacao_cte)"
                       " inner join tab_servico ts on (ts.id_servico = tno.id_servico)"
                       " where ct.id_cte = :id order by ret.id_cte_ret"),
        {{"id", idCte}});
    if (c.eof())
        platform::ui::refuse(QStringLiteral("O CT-e não tem a linha de emissão, a natureza de operação ou o serviço da natureza:"
                                            " a solicitação não foi gerada."));
    RegistroCTe r;
    r.idCte = idCte;
    r.chave = c["cd_chave_acesso_cte"].asString().trimmed();
    if (r.chave.size() != 47 || !ChaveAcessoValida(r.chave.mid(3)))
        platform::ui::refuse(QStringLiteral("O CT-e não tem a chave de acesso: a solicitação não foi gerada."));

    cidadeCTe(tr, c["id_cidade_emit_cte"], "de emissão", r.cMunEnv, r.xMunEnv, r.ufEnv);
    cidadeCTe(tr, c["id_cidade_inicial_cte"], "de início", r.cMunIni, r.xMunIni, r.ufIni);
    cidadeCTe(tr, c["id_cidade_final_cte"], "de fim", r.cMunFim, r.xMunFim, r.ufFim);
    r.cUF = QString::number(scalarOr<int>(tr, QStringLiteral("select cd_estado from tab_estado where sg_estado = :uf"), {{"uf", r.ufEnv}}, 0));
    r.cCT = c["no_cod_numerico_cte"].asString().trimmed().rightJustified(8, QLatin1Char('0'));
    r.cfop = c["cd_cfop"].asString().trimmed();
    r.natOp = limpoCTe(c["nm_natureza_interno"].asString());
    r.mod = c["id_modelo_doc_fiscal"].asString().trimmed();
    r.serie = QString::number(c["ds_serie_cte"].asString().trimmed().toInt());
    r.nCT = c["no_doc_cte"].asString().trimmed();
    r.dhEmi = RetornaDataHoraXML(c["dt_emissao_cte"].asDate());
    r.tpImp = codigoOpcaoCTe(tr, c["id_formato_imp_cte"]);
    r.tpEmis = codigoOpcaoCTe(tr, c["id_forma_emissao_cte"]);
    r.tpAmb = codigoOpcaoCTe(tr, c["id_ambiente_cte"]);
    r.cDV = c["no_digito_verific_cte"].asString().trimmed();
    r.toma = codigoOpcaoCTe(tr, c["id_papel_tomador_serv"]);
    r.protocolo = c["no_protocolo_cte"].asString().trimmed();
    if (r.tpImp.isEmpty() || r.tpEmis.isEmpty() || r.tpAmb.isEmpty() || r.toma.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o formato de impressão, a forma de emissão, o ambiente e o tomador do serviço do CT-e."));
    {
        const QString versao = scalarOr<QString>(tr, QStringLiteral("select VERSAO_ERP from tab_parametro where id_parametro = 1"), {},
                                                 QString())
                                   .trimmed();
        r.verProc = (QCoreApplication::applicationName() + QLatin1Char(' ') + versao).trimmed().left(20).trimmed();
        if (r.verProc.isEmpty())
            r.verProc = QStringLiteral("ERP");
    }

    r.emitente = pessoaCTe(tr, c["id_empresa_cte"], "emitente");
    if (r.emitente.ie.isEmpty() || r.emitente.ie == QLatin1String("ISENTO"))
        platform::ui::refuse(QStringLiteral("Informe a inscrição estadual do emitente do CT-e."));
    if (r.emitente.documento.size() != 14)
        platform::ui::refuse(QStringLiteral("O emitente do CT-e deve ter um CNPJ de 14 dígitos."));
    if (r.emitente.crt.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o regime tributário do emitente do CT-e."));
    r.rntrc = scalarOr<QString>(tr, QStringLiteral("select cd_rntrc from cad_pessoa where id_pessoa = :id"),
                                {{"id", c["id_empresa_cte"].asInteger()}}, QString())
                  .trimmed();
    if (r.rntrc.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o RNTRC do emitente do CT-e."));
    r.destinatario = pessoaCTe(tr, c["id_destinatario_cte"], "destinatário");
    r.remetente = pessoaCTe(tr, c["id_remetente_cte"], "remetente");
    if (r.tpAmb == QLatin1String("2")) {
        const QString homologacao = limpoCTe(QStringLiteral("CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
        for (PessoaCTe* p : {&r.destinatario, &r.remetente})
            p->xNome = p->xFant = homologacao;
    }

    r.vTPrest = c["vl_total_prest"].asDecimal();
    r.cst = c["cd_cst_icms"].asString().trimmed();
    r.vBCOutraUF = c["vl_rec"].asDecimal();
    const QString nbs = c["cd_nbs"].asString().trimmed();
    const platform::Decimal nac = RetornaAliquotaIBPT(QStringLiteral("PO_ALIQ_NAC"), nbs, {1, 2}, r.ufEnv);
    const platform::Decimal est = RetornaAliquotaIBPT(QStringLiteral("PO_ALIQ_EST"), nbs, {1, 2}, r.ufEnv);
    const platform::Decimal mun = RetornaAliquotaIBPT(QStringLiteral("PO_ALIQ_MUN"), nbs, {1, 2}, r.ufEnv);
    r.vTotTrib = r.vTPrest * nac / platform::Decimal(100);
    r.infAdFisco = textoTributosCTe(r.vTPrest, mun, est, nac);
    r.vBCUFFim = c["VL_BC_UF_FIM"].asDecimal();
    r.pFCPUFFim = c["PO_FCP_UF_FIM"].asDecimal();
    r.pICMSUFFim = c["PO_ICMS_UF_FIM"].asDecimal();
    r.pICMSInter = c["PO_ICMS_INTER"].asDecimal();
    r.vFCPUFFim = c["VL_FCP_UF_FIM"].asDecimal();
    r.vICMSUFFim = c["VL_ICMS_UF_FIM"].asDecimal();
    r.vICMSUFIni = c["VL_ICMS_UF_INI"].asDecimal();
    r.vCarga = c["VL_TOTAL_CARGA"].asDecimal();
    r.pesoBruto = c["VL_TOTAL_PESO_BRUT"].asDecimal();
    r.volumes = c["VL_TOTAL_VOLUMES"].asDecimal();
    r.proPred = TratarTextoNFe(c["ds_produto_pred"].asString()).left(60).trimmed();
    if (r.proPred.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o produto predominante do CT-e."));

    // The NF-e carried: each with its key and its delivery city.
    Rows n = open(tr,
                  QStringLiteral("select mc.id_nf_comercio, mc.nr_nota_fiscal, mc.id_cidade_entrega,"
                                 " (select first 1 nfe.cd_chave_acesso_nfe from mov_nfe nfe where nfe.id_nf_comercio = mc.id_nf_comercio"
                                 "   order by nfe.id_nfe desc) as chave"
                                 " from mov_cte_nfe cn inner join mov_nf_comercio mc on (mc.id_nf_comercio = cn.id_nf_comercio)"
                                 " where cn.id_cte = :id order by cn.id_cte_nfe"),
                  {{"id", idCte}});
    for (; !n.eof(); n.next()) {
        const QString numero = n["nr_nota_fiscal"].asString().trimmed();
        const QString chave = n["chave"].asString().trimmed().mid(3);
        if (!ChaveAcessoValida(chave))
            platform::ui::refuse(QStringLiteral("A NF-e %1 do CT-e não tem uma chave de acesso válida.").arg(numero));
        if (n["id_cidade_entrega"].isNull())
            platform::ui::refuse(QStringLiteral("A NF-e %1 do CT-e não tem a cidade de entrega.").arg(numero));
        r.chavesNFe << chave;
    }
    if (r.chavesNFe.isEmpty())
        platform::ui::refuse(QStringLiteral("Inclua no CT-e as NF-e dos produtos transportados."));

    const ResponsavelTecnicoNFe resp = LeResponsavelTecnicoNFe();
    r.respCNPJ = resp.cnpj;
    r.respContato = limpoCTe(resp.contato);
    r.respEmail = resp.email.left(60).trimmed();
    r.respFone = resp.fone;
    return r;
}

QByteArray MontarXmlCTe(const RegistroCTe& r)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    auto el = [&w](const char* nome, const QString& valor) { w.writeTextElement(QString::fromLatin1(nome), valor); };
    auto abre = [&w](const char* nome) { w.writeStartElement(QString::fromLatin1(nome)); };
    auto fecha = [&w] { w.writeEndElement(); };
    auto v2 = [](const platform::Decimal& d) { return FormatarNumeroXML(2, d); };
    auto endereco = [&](const PessoaCTe& p, bool complemento, bool pais, bool foneNoEndereco) {
        el("xLgr", p.xLgr);
        el("nro", p.nro);
        if (complemento && !p.xCpl.isEmpty())
            el("xCpl", p.xCpl);
        el("xBairro", p.xBairro);
        el("cMun", p.cMun);
        el("xMun", p.xMun);
        el("CEP", p.cep);
        el("UF", p.uf);
        if (pais) {
            el("cPais", p.cPais);
            el("xPais", p.xPais);
        }
        if (foneNoEndereco && foneValido(p.fone))
            el("fone", p.fone);
    };
    auto documento = [&](const PessoaCTe& p) { el(p.documento.size() == 14 ? "CNPJ" : "CPF", p.documento); };

    w.writeStartDocument(QStringLiteral("1.0"), false);
    w.writeStartElement(QStringLiteral("CTe"));
    w.writeDefaultNamespace(QStringLiteral("http://www.portalfiscal.inf.br/cte"));
    abre("infCte");
    w.writeAttribute(QStringLiteral("Id"), r.chave);
    w.writeAttribute(QStringLiteral("versao"), QStringLiteral("4.00"));

    abre("ide");
    el("cUF", r.cUF);
    el("cCT", r.cCT);
    el("CFOP", r.cfop);
    el("natOp", r.natOp);
    el("mod", r.mod);
    el("serie", r.serie);
    el("nCT", r.nCT);
    el("dhEmi", r.dhEmi);
    el("tpImp", r.tpImp);
    el("tpEmis", r.tpEmis);
    el("cDV", r.cDV);
    el("tpAmb", r.tpAmb);
    el("tpCTe", QStringLiteral("0"));
    el("procEmi", QStringLiteral("0"));
    el("verProc", r.verProc);
    el("cMunEnv", r.cMunEnv);
    el("xMunEnv", r.xMunEnv);
    el("UFEnv", r.ufEnv);
    el("modal", QStringLiteral("01"));
    el("tpServ", QStringLiteral("0"));
    el("cMunIni", r.cMunIni);
    el("xMunIni", r.xMunIni);
    el("UFIni", r.ufIni);
    el("cMunFim", r.cMunFim);
    el("xMunFim", r.xMunFim);
    el("UFFim", r.ufFim);
    el("retira", QStringLiteral("1"));
    el("indIEToma", QStringLiteral("9"));
    abre("toma3");
    el("toma", r.toma);
    fecha();
    fecha();  // ide

    abre("compl");
    abre("Entrega");
    abre("semData");
    el("tpPer", QStringLiteral("0"));
    fecha();
    abre("semHora");
    el("tpHor", QStringLiteral("0"));
    fecha();
    fecha();
    el("origCalc", r.xMunIni);
    el("destCalc", r.xMunFim);
    fecha();  // compl

    abre("emit");
    el("CNPJ", r.emitente.documento);
    el("IE", r.emitente.ie);
    el("xNome", r.emitente.xNome);
    if (!r.emitente.xFant.isEmpty())
        el("xFant", r.emitente.xFant);
    abre("enderEmit");
    endereco(r.emitente, true, false, true);
    fecha();
    el("CRT", r.emitente.crt);
    fecha();  // emit

    abre("rem");
    documento(r.remetente);
    if (!r.remetente.ie.isEmpty())
        el("IE", r.remetente.ie);
    el("xNome", r.remetente.xNome);
    if (!r.remetente.xFant.isEmpty())
        el("xFant", r.remetente.xFant);
    if (foneValido(r.remetente.fone))
        el("fone", r.remetente.fone);
    abre("enderReme");
    endereco(r.remetente, true, true, false);
    fecha();
    fecha();  // rem

    abre("dest");
    documento(r.destinatario);
    if (r.destinatario.documento.size() == 14 && !r.destinatario.ie.isEmpty())
        el("IE", r.destinatario.ie);
    el("xNome", r.destinatario.xNome);
    if (foneValido(r.destinatario.fone))
        el("fone", r.destinatario.fone);
    abre("enderDest");
    endereco(r.destinatario, false, true, false);
    fecha();
    fecha();  // dest

    abre("vPrest");
    el("vTPrest", v2(r.vTPrest));
    el("vRec", v2(r.vTPrest));
    abre("Comp");
    el("xNome", QStringLiteral("FRETE VALOR"));
    el("vComp", v2(r.vTPrest));
    fecha();
    fecha();  // vPrest

    abre("imp");
    abre("ICMS");
    abre("ICMSOutraUF");
    // The other-state group admits one classification only, "90" (ICMS
    // outra UF), whatever the CT-e stores.
    el("CST", QStringLiteral("90"));
    el("vBCOutraUF", v2(r.vBCOutraUF));
    el("pICMSOutraUF", QStringLiteral("0.00"));
    el("vICMSOutraUF", QStringLiteral("0.00"));
    fecha();
    fecha();
    el("vTotTrib", v2(r.vTotTrib));
    el("infAdFisco", r.infAdFisco);
    abre("ICMSUFFim");
    el("vBCUFFim", v2(r.vBCUFFim));
    el("pFCPUFFim", v2(r.pFCPUFFim));
    el("pICMSUFFim", v2(r.pICMSUFFim));
    el("pICMSInter", v2(r.pICMSInter));
    el("vFCPUFFim", v2(r.vFCPUFFim));
    el("vICMSUFFim", v2(r.vICMSUFFim));
    el("vICMSUFIni", v2(r.vICMSUFIni));
    fecha();
    fecha();  // imp

    abre("infCTeNorm");
    abre("infCarga");
    el("vCarga", v2(r.vCarga));
    el("proPred", r.proPred);
    const struct {
        const char* unidade;
        const char* medida;
        platform::Decimal quantidade;
    } quantidades[] = {{"01", "KG", r.pesoBruto}, {"03", "UN", r.volumes}};
    for (const auto& q : quantidades) {
        abre("infQ");
        el("cUnid", QString::fromLatin1(q.unidade));
        el("tpMed", QString::fromLatin1(q.medida));
        el("qCarga", FormatarNumeroXML(4, q.quantidade));
        fecha();
    }
    el("vCargaAverb", v2(r.vCarga));
    fecha();  // infCarga
    abre("infDoc");
    for (const QString& chave : r.chavesNFe) {
        abre("infNFe");
        el("chave", chave);
        fecha();
    }
    fecha();  // infDoc
    abre("infModal");
    w.writeAttribute(QStringLiteral("versaoModal"), QStringLiteral("4.00"));
    abre("rodo");
    el("RNTRC", r.rntrc);
    fecha();
    fecha();  // infModal
    fecha();  // infCTeNorm

    if (!r.respCNPJ.isEmpty()) {
        if (r.respCNPJ != r.emitente.documento && r.respCNPJ != r.remetente.documento && r.respCNPJ != r.destinatario.documento) {
            abre("autXML");
            el("CNPJ", r.respCNPJ);
            fecha();
        }
        abre("infRespTec");
        el("CNPJ", r.respCNPJ);
        el("xContato", r.respContato);
        el("email", r.respEmail);
        el("fone", r.respFone);
        fecha();
    }
    fecha();  // infCte
    fecha();  // CTe
    w.writeEndDocument();
    xml.replace("\r\n", "\n");
    xml.replace("\n", "\r\n");
    return xml;
}

QString GerarXmlCTe(Transaction& tr, const RegistroCTe& r, const QString& cnpjEmitente)
{
    static const QRegularExpression simples(QStringLiteral("^[0-9]{14}$"));
    if (!simples.match(cnpjEmitente).hasMatch())
        platform::ui::refuse(QStringLiteral("O CNPJ do emitente do CT-e (%1) deve ter 14 dígitos.").arg(cnpjEmitente));
    const QByteArray xml = MontarXmlCTe(r);
    const QString pasta = RetornaPastaCTe(1, RetornaCaminhoRaizCTe(tr), cnpjEmitente);
    // The exchange folder is the transmitter's: it is not made here, and its
    // absence is said by name.
    if (!QFileInfo(pasta).isDir())
        platform::ui::refuse(QStringLiteral("A pasta de envio do CT-e não existe: %1\rConfira a pasta raiz do CT-e nos parâmetros "
                                            "e a instalação do transmissor.")
                                 .arg(QDir::toNativeSeparators(QDir::cleanPath(pasta))));
    const QString caminho = platform::joinPath(pasta, r.chave + QStringLiteral("-cte.xml"));
    QString erro;
    if (!platform::writeFileNoFollow(caminho, xml, &erro))
        throw std::runtime_error(erro.toStdString());
    return caminho;
}

QString GerarCTe(Transaction& tr, int idCte)
{
    const int empresa = scalarOr<int>(tr, QStringLiteral("select id_empresa_cte from mov_cte where id_cte = :id"), {{"id", idCte}}, 0);
    const QString cnpj = VerificarEmitenteCTe(tr, empresa);
    const RegistroCTe r = CarregarDadosCTe(tr, idCte);
    return GerarXmlCTe(tr, r, cnpj);
}

}  // namespace exchange
