#include "exchange/UnPartesNFe.h"

#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"

using namespace platform::db;

namespace {

// Cut to n characters, then trimmed.
QString ajustaParte(const QString& s, int n) { return s.left(n).trimmed(); }
QString limpaParte(const QString& s, int n) { return TratarTextoNFe(ajustaParte(s, n)); }
QString cepParte(const QString& s) { return SomenteNumerosNFe(s).right(8).rightJustified(8, QLatin1Char('0')); }

void elParte(QXmlStreamWriter& w, const char* nome, const QString& valor) { w.writeTextElement(QString::fromLatin1(nome), valor); }

QString telefoneParte(int idPessoa)
{
    const QString fone = scalarOr<QString>(shared::mainConnection().IBTransaction,
                                           QStringLiteral("select first 1 NO_FONE from cad_contato_pessoa where id_pessoa = :id"
                                                          " and st_fone_principal = 'S'"),
                                           {{"id", idPessoa}}, QString());
    return FormataTelefoneXML(TratarTextoNFe(fone));
}

const QString& colunasEnderecoParte()
{
    static const QString c = QStringLiteral(
        " from cad_pessoa pe left join cad_end_pessoa cep on (cep.id_pessoa = pe.id_pessoa and cep.st_fatura = 'S')"
        " left join tab_cidade tc on (tc.id_cidade = cep.id_cidade) left join tab_estado te on (tc.sg_estado = te.sg_estado)"
        " left join tab_pais tp on (tp.id_pais = te.id_pais) where pe.id_pessoa = :id");
    return c;
}

// The address lines shared by enderDest and the delivery place.
void enderecoParte(QXmlStreamWriter& w, const Rows& r, const char* quem)
{
    elParte(w, "xLgr", limpaParte(r["nm_logradouro"].asString(), 60));
    const QString nro = limpaParte(r["ds_numero"].asString(), 60);
    elParte(w, "nro", nro.isEmpty() ? QStringLiteral(".") : nro);
    const QString cpl = limpaParte(r["ds_complemento"].asString(), 60);
    if (!cpl.isEmpty())
        elParte(w, "xCpl", cpl);
    const QString bairro = limpaParte(r["nm_bairro"].asString(), 60);
    if (bairro.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o bairro do endereço %1 para a NF-e.").arg(QString::fromUtf8(quem)));
    elParte(w, "xBairro", bairro);
}

}  // namespace

namespace exchange {

void EscrevePartesNFe(QXmlStreamWriter& w, DocumentoNFe& d, Rows& mc)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const int empresa = d.idEmpresa;
    const int destinatario = d.idDestinatario;
    const QString uf = mc["SG_ESTADO"].asString().trimmed();

    // emit
    QString iest = scalarOr<QString>(tr, QStringLiteral("select first 1 ts.no_ie from tab_ie_st ts where ts.id_nossa_empresa = :e and ts.sg_estado = :uf"),
                                     {{"e", empresa}, {"uf", uf}}, QString());
    if (!exists(tr, QStringLiteral("select 1 from tab_ie_st ts where ts.id_nossa_empresa = :e and ts.sg_estado = :uf"),
                {{"e", empresa}, {"uf", uf}}))
        iest = scalarOr<QString>(tr, QStringLiteral("select first 1 ts.no_ie from tab_ie_st ts where ts.id_nossa_empresa = :e and ts.sg_estado is null"),
                                 {{"e", empresa}}, QString());
    const Rows emp = firstRow(tr, QStringLiteral("select first 1 pe.no_cnpj_cpf, pe.NM_PESSOA, pe.NM_PESQUISA, cep.nm_logradouro,"
                                                 " pe.NO_INSC_MUNICIPAL, cep.ds_numero, cep.nm_bairro, tc.cd_municipio, tc.nm_cidade,"
                                                 " tc.sg_estado, pe.CD_CNAE_FISCAL, cep.no_cep, tp.cd_pais, tp.nm_pais, pe.NO_IE_RG,"
                                                 " cep.ds_complemento, pe.id_regime_tributario")
                                      + colunasEnderecoParte(),
                              {{"id", empresa}});
    w.writeStartElement(QStringLiteral("emit"));
    elParte(w, "CNPJ", SomenteNumerosNFe(emp["no_cnpj_cpf"].asString()));
    elParte(w, "xNome", limpaParte(emp["NM_PESSOA"].asString(), 60));
    const QString fantasia = limpaParte(emp["NM_PESQUISA"].asString(), 60);
    if (!fantasia.isEmpty())
        elParte(w, "xFant", fantasia);
    w.writeStartElement(QStringLiteral("enderEmit"));
    enderecoParte(w, emp, "da empresa emitente");
    elParte(w, "cMun", emp["cd_municipio"].asString().trimmed());
    elParte(w, "xMun", limpaParte(emp["nm_cidade"].asString(), 60));
    elParte(w, "UF", emp["sg_estado"].asString().trimmed());
    elParte(w, "CEP", cepParte(emp["no_cep"].asString()));
    elParte(w, "cPais", emp["cd_pais"].asString().trimmed());
    elParte(w, "xPais", limpaParte(emp["nm_pais"].asString(), 60));
    const QString foneEmp = telefoneParte(empresa);
    if (!foneEmp.isEmpty())
        elParte(w, "fone", foneEmp);
    w.writeEndElement();  // enderEmit
    const QString ieEmp = emp["NO_IE_RG"].asString().trimmed().toUpper();
    const QString ie = ieEmp == QLatin1String("ISENTO") || ieEmp == QLatin1String("MEI") ? QStringLiteral("ISENTO") : SomenteNumerosNFe(ieEmp);
    if (ie.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe a inscrição estadual da empresa emitente (ou ISENTO)."));
    elParte(w, "IE", ie);
    if (!iest.trimmed().isEmpty())
        elParte(w, "IEST", TratarTextoNFe(SomenteNumerosNFe(iest)));
    const QString im = TratarTextoNFe(emp["NO_INSC_MUNICIPAL"].asString().trimmed());
    if (!im.isEmpty()) {
        elParte(w, "IM", im);
        const QString cnae = TratarTextoNFe(emp["CD_CNAE_FISCAL"].asString().trimmed());
        if (!cnae.isEmpty())
            elParte(w, "CNAE", cnae);
    }
    const QString crt = emp["id_regime_tributario"].isNull() ? QString() : codigoOpcaoNFe(emp["id_regime_tributario"].asInteger()).trimmed();
    if (crt.toInt() == 0)
        platform::ui::refuse(QStringLiteral("Informe o regime tributário da empresa emitente para a NF-e."));
    elParte(w, "CRT", QString::number(crt.toInt()));
    w.writeEndElement();  // emit

    // dest
    const Rows dst = firstRow(tr, QStringLiteral("select first 1 pe.no_cnpj_cpf, pe.NM_PESSOA, cep.nm_logradouro, cep.ds_numero, cep.nm_bairro,"
                                                 " tc.cd_municipio, tc.nm_cidade, tc.sg_estado, cep.no_cep, tp.cd_pais, tp.nm_pais,"
                                                 " pe.NO_IE_RG, pe.tp_pessoa, pe.ct_contribuinte_icms, cep.ds_complemento, te.id_st_estado,"
                                                 " pe.cd_produtor, pe.NO_REG_SUFRAMA, pe.cd_pessoa")
                                      + colunasEnderecoParte(),
                              {{"id", destinatario}});
    d.codigoDestinatario = dst["cd_pessoa"].asString().trimmed();
    d.suframaDestinatario = dst["NO_REG_SUFRAMA"].asString().trimmed();
    const bool juridica = dst["tp_pessoa"].asString().trimmed() == QLatin1String("J");
    const bool exterior = dst["id_st_estado"].asInteger() == 3;
    const bool importExport = d.cfopOperacao.startsWith(QLatin1Char('3')) || d.cfopOperacao.startsWith(QLatin1Char('7'));
    QString registro;
    if (juridica) {
        const QString ieRg = dst["NO_IE_RG"].asString().trimmed();
        registro = ieRg == QLatin1String("ISENTO") || ieRg == QLatin1String("MEI") ? ieRg : SomenteNumerosNFe(ieRg);
    } else {
        const QString produtor = dst["cd_produtor"].asString().trimmed();
        registro = produtor == QLatin1String("ISENTO") ? produtor : SomenteNumerosNFe(produtor);
    }
    w.writeStartElement(QStringLiteral("dest"));
    // The document's digits, its tag by their number.
    auto documento = [&] {
        const DocumentoParteXML doc = DocumentoParte(dst["no_cnpj_cpf"].asString(), dst["NM_PESSOA"].asString());
        elParte(w, doc.cpf ? "CPF" : "CNPJ", doc.numero);
    };
    if (d.tpAmb == 1) {
        if (!exterior && !importExport)
            documento();
        else
            // An abroad recipient is identified by the foreign id, empty here.
            elParte(w, "idEstrangeiro", QString());
        elParte(w, "xNome", limpaParte(dst["NM_PESSOA"].asString(), 60));
    } else {
        if (!importExport)
            documento();
        else
            elParte(w, "idEstrangeiro", QString());
        elParte(w, "xNome", QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
    }
    w.writeStartElement(QStringLiteral("enderDest"));
    enderecoParte(w, dst, "do destinatário");
    if (!exterior) {
        const QString mun = dst["cd_municipio"].asString().trimmed();
        if (mun.isEmpty())
            platform::ui::refuse(QStringLiteral("Informe o código do município para NF-e do Remetente/Destinatário"));
        elParte(w, "cMun", mun);
        elParte(w, "xMun", limpaParte(dst["nm_cidade"].asString(), 60));
        elParte(w, "UF", dst["sg_estado"].asString().trimmed());
        elParte(w, "CEP", cepParte(dst["no_cep"].asString()));
    } else {
        elParte(w, "cMun", QStringLiteral("9999999"));
        elParte(w, "xMun", QStringLiteral("EXTERIOR"));
        elParte(w, "UF", QStringLiteral("EX"));
        elParte(w, "CEP", QStringLiteral("00000000"));
    }
    elParte(w, "cPais", dst["cd_pais"].asString().trimmed());
    elParte(w, "xPais", limpaParte(dst["nm_pais"].asString(), 60));
    const QString foneDst = telefoneParte(destinatario);
    if (!foneDst.isEmpty())
        elParte(w, "fone", foneDst);
    w.writeEndElement();  // enderDest
    const bool contribuinte = dst["ct_contribuinte_icms"].asString().trimmed() == QLatin1String("S");
    const bool semIE = registro.isEmpty() || registro == QLatin1String("ISENTO") || registro == QLatin1String("MEI");
    if (importExport) {
        elParte(w, "indIEDest", QStringLiteral("9"));
    } else if (dst["tp_pessoa"].asString().trimmed() == QLatin1String("F")) {
        if (contribuinte && registro == QLatin1String("ISENTO")) {
            elParte(w, "indIEDest", QStringLiteral("2"));
        } else if (contribuinte) {
            elParte(w, "indIEDest", QStringLiteral("1"));
            // An empty registration is left out: the layout takes none.
            if (!registro.isEmpty())
                elParte(w, "IE", registro);
        } else {
            elParte(w, "indIEDest", QStringLiteral("9"));
        }
    } else if (contribuinte) {
        static const QStringList nove = {"AM", "BA", "CE", "GO", "MG", "MS", "MT", "PE", "RN", "SE", "SP"};
        if (semIE) {
            elParte(w, "indIEDest", nove.contains(uf) ? QStringLiteral("9") : QStringLiteral("2"));
        } else {
            elParte(w, "indIEDest", QStringLiteral("1"));
            elParte(w, "IE", registro);
        }
    } else {
        elParte(w, "indIEDest", QStringLiteral("9"));
        if (!semIE)
            elParte(w, "IE", registro);
    }
    const QString suframa = dst["NO_REG_SUFRAMA"].asString().trimmed();
    if (!suframa.isEmpty())
        elParte(w, "ISUF", suframa);
    const QString email = scalarOr<QString>(tr, QStringLiteral("select first 1 NM_E_MAIL from cad_contato_pessoa where id_pessoa = :id"
                                                               " and st_email_nfe = 'S'"),
                                            {{"id", destinatario}}, QString()).trimmed();
    if (!email.isEmpty() && email.size() <= 60)
        elParte(w, "email", email);
    w.writeEndElement();  // dest

    // retirada / entrega
    const QString fatura = QString::number(enderecoNFe(destinatario, false));
    const int idEntrega = enderecoNFe(destinatario, true);
    if (idEntrega != 0 && QString::number(idEntrega) != fatura) {
        const Rows ent = firstRow(tr, QStringLiteral("select first 1 pe.no_cnpj_cpf, cep.nm_logradouro, cep.ds_numero, cep.nm_bairro,"
                                                     " tc.cd_municipio, tc.nm_cidade, tc.sg_estado, cep.no_cep, tp.cd_pais, tp.nm_pais,"
                                                     " pe.tp_pessoa, cep.ds_complemento, pe.nm_pessoa from cad_end_pessoa cep"
                                                     " inner join cad_pessoa pe on (pe.id_pessoa = cep.id_pessoa)"
                                                     " left join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                                                     " left join tab_estado te on (tc.sg_estado = te.sg_estado)"
                                                     " left join tab_pais tp on (tp.id_pais = te.id_pais) where cep.id_end_pessoa = :id"),
                                      {{"id", idEntrega}});
        const Rows rec = firstRow(tr, QStringLiteral("select first 1 ccp.nm_empresa, ccp.no_cnpj_cpf, ccp.no_ie_rg, ccp.nm_e_mail, ccp.no_fone"
                                                     " from cad_contato_pessoa ccp where ccp.id_pessoa = :id and ccp.st_recebedor_entrega = 'S'"),
                                      {{"id", destinatario}});
        w.writeStartElement(d.tpNF == QLatin1String("0") ? QStringLiteral("retirada") : QStringLiteral("entrega"));
        if (!rec.eof()) {
            const DocumentoParteXML doc = DocumentoParte(rec["no_cnpj_cpf"].asString(), rec["nm_empresa"].asString());
            elParte(w, doc.cpf ? "CPF" : "CNPJ", doc.numero);
            const QString nome = ajustaParte(rec["nm_empresa"].asString(), 60);
            if (!nome.isEmpty())
                elParte(w, "xNome", nome);
        } else {
            const DocumentoParteXML doc = DocumentoParte(ent["no_cnpj_cpf"].asString(), ent["nm_pessoa"].asString());
            elParte(w, doc.cpf ? "CPF" : "CNPJ", doc.numero);
        }
        enderecoParte(w, ent, "de entrega do destinatário");
        elParte(w, "cMun", ent["cd_municipio"].asString().trimmed());
        elParte(w, "xMun", limpaParte(ent["nm_cidade"].asString(), 60));
        elParte(w, "UF", ent["sg_estado"].asString().trimmed());
        if (!ent["no_cep"].asString().trimmed().isEmpty())
            elParte(w, "CEP", cepParte(ent["no_cep"].asString()));
        elParte(w, "cPais", ent["cd_pais"].asString().trimmed());
        elParte(w, "xPais", limpaParte(ent["nm_pais"].asString(), 60));
        if (!rec.eof()) {
            const QString fone = ajustaParte(rec["no_fone"].asString(), 14);
            if (!fone.isEmpty())
                elParte(w, "fone", fone);
            const QString mail = ajustaParte(rec["nm_e_mail"].asString(), 60);
            if (!mail.isEmpty())
                elParte(w, "email", mail);
            const QString ieRec = ajustaParte(rec["no_ie_rg"].asString(), 14);
            if (!ieRec.isEmpty())
                elParte(w, "IE", ieRec);
        }
        w.writeEndElement();
    }

    // autXML
    auto autoriza = [&w](bool cnpj, const QString& numero) {
        w.writeStartElement(QStringLiteral("autXML"));
        elParte(w, cnpj ? "CNPJ" : "CPF", numero);
        w.writeEndElement();
    };
    if (!CNPJAutorizadoXML().isEmpty())
        autoriza(true, CNPJAutorizadoXML());
    auto pessoa = [](const char* coluna, int id) {
        return textoNFe(QStringLiteral("select %1 from cad_pessoa where id_pessoa = :id").arg(QLatin1String(coluna)), {{"id", id}});
    };
    const int contador = inteiroNFe(QStringLiteral("select first 1 id_escritorio_contab from cad_pessoa_efd where id_nossa_empresa = :id"),
                                    {{"id", empresa}});
    if (contador != 0 && contador != empresa)
        autoriza(pessoa("tp_pessoa", contador) == QLatin1String("J"), pessoa("no_cnpj_cpf", contador));
    const QString leitor = pessoa("no_cnpj_cpf_xml_nfe", empresa);
    if (!leitor.isEmpty())
        autoriza(pessoa("tp_pessoa", empresa) == QLatin1String("J"), leitor);
}

}  // namespace exchange
