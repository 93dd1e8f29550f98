#include "exchange/UnSolicitacaoNFe.h"
#include "platform/core/SharedFile.h"
#include "shared/UnDatas.h"

#include "commercial/UnImpressaoOperacao.h"
#include "exchange/UnGruposNFe.h"
#include "exchange/UnPartesNFe.h"
#include "exchange/UnPastasNFe.h"
#include "exchange/UnRotinasNFe.h"
#include "exchange/UnTipoEmissaoUniNFe.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnTextoXML.h"
#include "fiscal/UnValoresEmissao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/Pending.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

using namespace platform::db;
using platform::Decimal;

namespace {

QString& cnpjAutorizadoXML()
{
    static QString c;
    return c;
}

int codigoListaNFe(int lista, const Field& id)
{
    if (id.isNull() || id.asInteger() == 0)
        return -1;
    const QString c = scalarOr<QString>(shared::mainConnection().IBTransaction,
                                        QStringLiteral("select cd_opcao_tabela from tab_opcao_tabela where id_tabela = :l"
                                                       " and id_opcao_tabela = :id"),
                                        {{"l", lista}, {"id", id.asInteger()}}, QString());
    bool ok = false;
    const int v = c.trimmed().toInt(&ok);
    return ok ? v : -1;
}

QString pastaArquivoNFe(const QString& pasta)
{
    if (!QDir().mkpath(pasta))
        throw std::runtime_error(("Não pode ser Criado o Diretório " + pasta).toStdString());
    return pasta;
}

}  // namespace

namespace exchange {

QString textoNFe(const QString& sql, const Params& params)
{
    const Rows r = firstRow(shared::mainConnection().IBTransaction, sql, params);
    return r.eof() || r[0].isNull() ? QString() : r[0].asString().trimmed();
}
int inteiroNFe(const QString& sql, const Params& params) { return textoNFe(sql, params).toInt(); }
Decimal decimalNFe(const QString& sql, const Params& params)
{
    const Rows r = firstRow(shared::mainConnection().IBTransaction, sql, params);
    return r.eof() ? Decimal() : r[0].asDecimal();
}
QString codigoOpcaoNFe(int idOpcao)
{
    return textoNFe(QStringLiteral("select cd_opcao_tabela from tab_opcao_tabela where id_opcao_tabela = :id"), {{"id", idOpcao}});
}
int municipioEntregaNFe(int idPessoa)
{
    return inteiroNFe(QStringLiteral("select first 1 tc.cd_municipio from cad_end_pessoa cep inner join tab_cidade tc"
                                     " on (tc.id_cidade = cep.id_cidade) where cep.id_pessoa = :id and cep.st_entrega = 'S'"),
                      {{"id", idPessoa}});
}
int enderecoNFe(int idPessoa, bool entrega)
{
    return inteiroNFe(entrega ? QStringLiteral("select first 1 id_end_pessoa from cad_end_pessoa where id_pessoa = :id and st_entrega = 'S'")
                              : QStringLiteral("select first 1 id_end_pessoa from cad_end_pessoa where id_pessoa = :id and st_fatura = 'S'"),
                      {{"id", idPessoa}});
}

GruposSolicitacaoNFe& gruposSolicitacaoNFe()
{
    static GruposSolicitacaoNFe g;
    return g;
}

void setCNPJAutorizadoXML(const QString& cnpj) { cnpjAutorizadoXML() = cnpj.trimmed(); }

QString CNPJAutorizadoXML() { return cnpjAutorizadoXML(); }

}  // namespace exchange

QString GerarXMLNFe(int idNfComercio, int modo)
{
    using namespace exchange;
    QCoreApplication::processEvents();
    const GruposSolicitacaoNFe& grupos = gruposSolicitacaoNFe();
    // The groups are registered at start-up (InstalaGruposNFe); without them
    // no partial request is written.
    if (!grupos.impostosItem || !grupos.ibsCbsItem || !grupos.totais || !grupos.fechamento) {
        platform::ui::refuse(QStringLiteral("A geração completa da NF-e (impostos dos itens, totais, transporte, cobrança, "
                                            "pagamento e informações adicionais) ainda não está disponível nesta versão do sistema."),
                             platform::ui::Icon::Information);
    }
    auto& tr = shared::mainConnection().IBTransaction;
    Rows nfe = firstRow(tr, QStringLiteral("select first 1 nfe.* from mov_nfe nfe where nfe.id_nf_comercio = :id order by nfe.id_nfe desc"),
                        {{"id", idNfComercio}});
    Rows mc = firstRow(tr, QStringLiteral("select mc.* from mov_nf_comercio mc where mc.id_nf_comercio = :id"), {{"id", idNfComercio}});
    if (mc.eof())
        platform::ui::refuse(QStringLiteral("Operação não encontrada."));
    const int idNat = mc["ID_NAT_OPERACAO"].asInteger();
    Rows tno = firstRow(tr,
                        QStringLiteral("select NM_CFOP, ST_IMPRIMIR_DATA_ENT_SAI, CD_CFOP, ID_INDIC_INTERMEDIADOR, ID_INDIC_PRES_COMPRADOR, ID_TP_NF_DEBITO,"
                                       " ID_TP_NF_CREDITO, ID_FINALIDADE_NFE"
                                       " from tab_nat_operacao where id_nat_operacao = :id"),
                        {{"id", idNat}});

    DocumentoNFe d;
    d.idNfComercio = idNfComercio;
    d.modo = modo;
    d.idEmpresa = mc["ID_EMPRESA"].asInteger();
    d.idDestinatario = mc["ID_DESTINATARIO_REMETENTE"].asInteger();
    d.chave = nfe.eof() ? QString() : nfe["CD_CHAVE_ACESSO_NFE"].asString().trimmed();
    d.vTotTrib = scalarOr<QString>(tr, QStringLiteral("select first 1 ST_TAG_VTOTTRIB from tab_parametro"), {}, QString()).trimmed()
                 == QLatin1String("S");
    d.usaCSOSN = UsaCSOSN(idNfComercio);
    if (!nfe.eof()) {
        const int te = codigoListaNFe(41, nfe["ID_FORMA_EMISSAO_NFE"]);
        d.tpEmis = te < 0 ? 1 : te;
        const int fin = codigoListaNFe(43, nfe["ID_FINALIDADE_NFE"]);
        d.finNFe = fin < 0 ? 1 : fin;
        const int amb = codigoListaNFe(42, nfe["ID_AMBIENTE_NFE"]);
        d.tpAmb = amb < 0 ? 2 : amb;
    }
    if (modo == NFeVisualizacao)
        d.tpAmb = 2;
    if (!nfe.eof() && !nfe["ID_FINALIDADE_NFE"].isNull() && !d.chave.isEmpty()
        && tno["ID_FINALIDADE_NFE"].asInteger() != nfe["ID_FINALIDADE_NFE"].asInteger())
        platform::ui::refuse(QStringLiteral("A finalidade da NF-e gerada está diferente da finalidade da Natureza de Operação. "
                                            "Altere para a natureza de operação original para imprimir esta NF-e."));
    if (modo != NFeVisualizacao && d.chave.size() != 47)
        platform::ui::refuse(QStringLiteral("Esta NF-e não tem chave de acesso."));

    // The company's city.
    const Rows cidade = firstRow(tr,
                                 QStringLiteral("select first 1 te.cd_estado, tc.cd_municipio, tc.sg_estado, tc.po_retencao_iss"
                                                " from cad_end_pessoa cep"
                                                " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                                                " inner join tab_estado te on (te.sg_estado = tc.sg_estado)"
                                                " where cep.id_pessoa = :id and cep.st_fatura = 'S'"),
                                 {{"id", d.idEmpresa}});
    if (cidade.eof())
        platform::ui::refuse(QStringLiteral("Informe o endereço de faturamento da empresa emitente."));
    d.cUF = cidade["cd_estado"].asString().trimmed();
    d.cMunFG = cidade["cd_municipio"].asString().trimmed();
    d.ufEmpresa = cidade["sg_estado"].asString().trimmed();
    d.aliquotaISS = cidade["po_retencao_iss"].isNull() ? platform::Decimal() : cidade["po_retencao_iss"].asDecimal();
    d.cfopOperacao = tno["CD_CFOP"].asString().trimmed();
    d.idTipoNFDebito = tno["ID_TP_NF_DEBITO"].asInteger();
    const int mov = mc["ID_TP_MOV_ESTOQUE"].asInteger();
    const bool entrada = mov == 1 || mov == 3 || mov == 5;
    d.tpNF = entrada ? QStringLiteral("0") : QStringLiteral("1");
    {
        // Abroad by the state's kind; otherwise inside or outside the
        // company's state (the installed states are all of kind 2).
        const Rows st = firstRow(tr,
                                 QStringLiteral("select first 1 te.id_st_estado, te.sg_estado from cad_end_pessoa cep"
                                                " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                                                " inner join tab_estado te on (te.sg_estado = tc.sg_estado)"
                                                " where cep.id_pessoa = :p and (cep.id_end_pessoa = :e or (cast(:e2 as integer) is null"
                                                " and cep.st_fatura = 'S'))"),
                                 {{"p", d.idDestinatario}, {"e", mc["ID_END_FATURAMENTO"].value()}, {"e2", mc["ID_END_FATURAMENTO"].value()}});
        d.idDest = !st.eof() && st[0].asInteger() == 3 ? 3 : st.eof() || st[1].asString().trimmed() == d.ufEmpresa ? 1 : 2;
    }

    // The file.
    QString pasta, nome;
    if (modo == NFeVisualizacao) {
        pasta = pastaArquivoNFe(platform::joinPath(platform::programFolder(), QStringLiteral("XML")));
        const QString serie = mc["DS_SERIE_NF"].asString().trimmed();
        const QString numero = mc["NR_NOTA_FISCAL"].asString().trimmed();
        // Series and number name the file: letters, digits and blanks only.
        static const QRegularExpression nomeSimples(QStringLiteral("^[A-Za-z0-9 ]*$"));
        if (!nomeSimples.match(serie).hasMatch() || !nomeSimples.match(numero).hasMatch())
            platform::ui::refuse(QStringLiteral("A série e o número do documento devem ter apenas letras e números."));
        nome = QStringLiteral("Documento ") + serie + QLatin1Char('-') + numero + QStringLiteral(".xml");
    } else {
        NfeCompanyContext contexto;
        ValidarParametrosNFe(d.idEmpresa, false, &contexto);
        static const QRegularExpression simples(QStringLiteral("^[A-Za-z0-9]+$"));
        if (!simples.match(contexto.CNPJEmpresaNFe).hasMatch() || !simples.match(d.chave).hasMatch())
            platform::ui::refuse(QStringLiteral("O CNPJ da empresa ou a chave de acesso da NF-e não formam um nome de arquivo válido."));
        const QString base = PastaEmpresaNFe(contexto);
        if (modo == NFeEmissao) {
            pasta = RetornaPastaUniNFe(d.tpEmis == 5 ? 6 : 1, base);
            nome = d.chave + QStringLiteral("-nfe.xml");
        } else {
            pasta = RetornaPastaUniNFe(11, base);
            nome = d.chave.mid(3) + QStringLiteral("-nfe.xml");
        }
        pastaArquivoNFe(pasta);
    }

    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument(QStringLiteral("1.0"), false);
    w.writeStartElement(QStringLiteral("NFe"));
    w.writeDefaultNamespace(QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
    w.writeStartElement(QStringLiteral("infNFe"));
    w.writeAttribute(QStringLiteral("Id"), d.chave);
    w.writeAttribute(QStringLiteral("versao"), QStringLiteral("4.00"));

    // ide
    auto el = [&w](const char* nome, const QString& valor) { w.writeTextElement(QString::fromLatin1(nome), valor); };
    w.writeStartElement(QStringLiteral("ide"));
    el("cUF", d.cUF);
    el("cNF", nfe.eof() ? QStringLiteral("00000000") : nfe["NO_COD_NUMERICO_NFE"].asString().trimmed().rightJustified(8, QLatin1Char('0')));
    el("natOp", TratarTextoNFe(tno["NM_CFOP"].asString().left(60).trimmed()));
    el("mod", QStringLiteral("55"));
    {
        bool ok = false;
        const int serie = mc["DS_SERIE_NF"].asString().trimmed().toInt(&ok);
        // A series that is not a number goes as 0 (its key carries "000").
        el("serie", ok && serie >= 0 && serie <= 999 ? QString::number(serie) : QStringLiteral("0"));
    }
    el("nNF", mc["NR_NOTA_FISCAL"].asString().trimmed());
    el("dhEmi", RetornaDataHoraXML(mc["DT_EMISSAO"].asDate()));
    if (tno["ST_IMPRIMIR_DATA_ENT_SAI"].asString().trimmed() == QLatin1String("N") && !mc["DT_SAIDA_ENTRADA"].isNull())
        el("dhSaiEnt", RetornaDataHoraXML(mc["DT_SAIDA_ENTRADA"].asDate()));
    el("tpNF", d.tpNF);
    el("idDest", QString::number(d.idDest));
    el("cMunFG", d.cMunFG);
    const int munIBS = municipioEntregaNFe(entrada ? d.idEmpresa : d.idDestinatario);
    if (munIBS != 0)
        el("cMunFGIBS", QString::number(munIBS));
    const int tpImp = nfe.eof() ? -1 : codigoListaNFe(40, nfe["ID_FORMATO_IMP_DANFE"]);
    el("tpImp", QString::number(tpImp < 0 ? 1 : tpImp));
    el("tpEmis", QString::number(d.tpEmis));
    el("cDV", d.chave.right(1));
    el("tpAmb", QString::number(d.tpAmb));
    el("finNFe", QString::number(d.finNFe));
    int tipoCredito = -1;
    if (d.finNFe == 6)
        el("tpNFDebito", QStringLiteral("%1").arg(codigoOpcaoNFe(tno["ID_TP_NF_DEBITO"].asInteger()).trimmed().toInt(), 2, 10, QLatin1Char('0')));
    if (d.finNFe == 5) {
        tipoCredito = codigoOpcaoNFe(tno["ID_TP_NF_CREDITO"].asInteger()).trimmed().toInt();
        el("tpNFCredito", QStringLiteral("%1").arg(tipoCredito, 2, 10, QLatin1Char('0')));
    }
    el("indFinal", nfe.eof() ? QStringLiteral("0") : nfe["CD_OP_CONSUMIDOR_FINAL"].asString().trimmed());
    const int pres = codigoListaNFe(78, tno["ID_INDIC_PRES_COMPRADOR"]);
    el("indPres", QString::number(pres < 0 ? 0 : pres));
    if ((pres == 2 || pres == 3 || pres == 4 || pres == 9) && !tno["ID_INDIC_INTERMEDIADOR"].isNull()
        && tno["ID_INDIC_INTERMEDIADOR"].asInteger() != 0)
        el("indIntermed", QString::number(codigoListaNFe(93, tno["ID_INDIC_INTERMEDIADOR"])));
    const int proc = nfe.eof() ? -1 : codigoListaNFe(44, nfe["ID_PROCESSO_EMISSAO_NFE"]);
    el("procEmi", QString::number(proc < 0 ? 0 : proc));
    el("verProc", nfe.eof() ? QString() : nfe["NO_VERSAO_EMISSOR_NFE"].asString().trimmed());
    if (d.tpEmis == 3 || d.tpEmis == 5 || d.tpEmis == 6 || d.tpEmis == 7) {
        el("dhCont", DataHoraRede());
        el("xJust", QStringLiteral("Servico indisponivel na Receita Estadual"));
    }
    const QString chaveRef = mc["CD_CHAVE_ACESSO_NFE"].asString().trimmed();
    const int idFinalidade = nfe.eof() ? 0 : nfe["ID_FINALIDADE_NFE"].asInteger();
    const bool referencia = idFinalidade == -265 || idFinalidade == -292
                            || (d.finNFe == 5 && (tipoCredito == 1 || tipoCredito == 3 || tipoCredito == 4) && !chaveRef.isEmpty());
    const bool antecipado = mc["ST_REF_NFE_ANTECIPACAO_PAGTO"].asString().trimmed() == QLatin1String("S");
    if ((referencia || antecipado) && chaveRef.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe a chave de acesso da NF-e referenciada."));
    if ((referencia || antecipado) && !ChaveAcessoValida(chaveRef))
        platform::ui::refuse(QStringLiteral("A chave de acesso da NF-e referenciada (%1) não é válida: são 44 dígitos,"
                                            " o último o dígito verificador.")
                                 .arg(chaveRef));
    if (referencia) {
        w.writeStartElement(QStringLiteral("NFref"));
        el("refNFe", chaveRef);
        w.writeEndElement();
    }
    if (!mc["ID_TP_ENTE_GOVERNAMENTAL"].isNull() && mc["ID_TP_ENTE_GOVERNAMENTAL"].asInteger() != 0) {
        w.writeStartElement(QStringLiteral("gCompraGov"));
        el("tpEnteGov", codigoOpcaoNFe(mc["ID_TP_ENTE_GOVERNAMENTAL"].asInteger()).trimmed());
        el("pRedutor", FormatarNumeroXML(4, mc["PO_REDUCAO_ALIQ_ENTE_GOVERN"].asDecimal()));
        el("tpOperGov", codigoOpcaoNFe(mc["ID_TP_OPERACAO_GOVERNAMENTAL"].asInteger()).trimmed());
        w.writeEndElement();
    }
    if (antecipado) {
        w.writeStartElement(QStringLiteral("gPagAntecipado"));
        el("refNFe", chaveRef);
        w.writeEndElement();
    }
    w.writeEndElement();  // ide

    exchange::EscrevePartesNFe(w, d, mc);
    exchange::EscreveItensNFe(w, d, mc);
    grupos.totais(w, d);
    grupos.fechamento(w, d);
    w.writeEndElement();  // infNFe
    w.writeEndElement();  // NFe
    w.writeEndDocument();

    xml.replace("\r\n", "\n");
    xml.replace("\n", "\r\n");
    const QString caminho = platform::joinPath(pasta, nome);
    QString erro;
    if (!platform::writeFileNoFollow(caminho, xml, &erro))
        throw std::runtime_error(erro.toStdString());
    exchange::LogSolicitacaoNFe(idNfComercio, QStringLiteral("Gerada a solicitação para emissão da NF-e"));
    // The transmitter takes the file before the caller goes on.
    if (modo != NFeVisualizacao)
        exchange::PausaNFe(std::chrono::seconds(3));
    return caminho;
}

bool GerarSolicitacaoNFe(int idNfComercio, bool visualizacao)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const Rows r = firstRow(tr,
                            QStringLiteral("select first 1 nfe.ID_NFE, nfe.ID_FORMA_EMISSAO_NFE, nfe.NO_COD_NUMERICO_NFE, mc.ID_EMPRESA"
                                           " from mov_nf_comercio mc left join mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio)"
                                           " where mc.id_nf_comercio = :id order by nfe.id_nfe desc"),
                            {{"id", idNfComercio}});
    if (r.eof())
        return false;
    if (!visualizacao && !r["ID_FORMA_EMISSAO_NFE"].isNull()) {
        exchange::NfeCompanyContext contexto;
        ValidarParametrosNFe(r["ID_EMPRESA"].asInteger(), false, &contexto);
        if (!contexto.PastaRaizNFe.trimmed().isEmpty())
            AlteraTipoEmissaoUniNFe(contexto.PastaRaizNFe, contexto.CNPJEmpresaNFe, r["ID_FORMA_EMISSAO_NFE"].asInteger());
    }
    if (visualizacao) {
        CarregaParametrosNFe(idNfComercio, NFeVisualizacao);
        GerarXMLNFe(idNfComercio, NFeVisualizacao);
        return true;
    }
    CarregaParametrosNFe(idNfComercio, NFeEmissao);
    if (r["NO_COD_NUMERICO_NFE"].asString().trimmed().isEmpty()) {
        const QString chave = GeraChaveAcessoNFe(idNfComercio);
        exec(tr, QStringLiteral("update mov_nfe set CD_CHAVE_ACESSO_NFE = :c, NO_COD_NUMERICO_NFE = :n where id_nfe = :id"),
             {{"c", chave}, {"n", chave.mid(38, 8)}, {"id", r["ID_NFE"].asInteger()}});
        tr.commitWork();
    }
    GerarXMLNFe(idNfComercio, NFeEmissao);
    return true;
}

namespace exchange {

void InstalaSolicitacaoNFe()
{
    commercial::impressaoDocumentos().geraSolicitacaoNFe = [](int id, bool xml01) { return GerarSolicitacaoNFe(id, xml01); };
    // Printing an NF-e checks the NF-e's settings first (time zone, summer
    // time, the issuer mark, its folders), and numbers an NFS-e by the way
    // the company issues it.
    commercial::ganchosImpressao().validarParametrosNFe = [](int empresa) { return ValidarParametrosNFe(empresa, true); };
    commercial::ganchosImpressao().emissorNacionalNFSe = [](int empresa) { return fiscal::EmissorNacionalNFSe(empresa); };
}

}  // namespace exchange
