#include "exchange/UnConsultasNFe.h"
#include "platform/core/SharedFile.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnImpressaoOperacao.h"
#include "exchange/UnLogProcessoNFe.h"
#include "exchange/UnPastasNFe.h"
#include "exchange/UnRotinasNFe.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnValoresEmissao.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringEncoder>
#include <optional>
#include <stdexcept>

namespace exchange {

const char* const kNamespaceNFe = "http://www.portalfiscal.inf.br/nfe";

namespace {

using commercial::transacaoTelas;
using platform::db::Rows;

// The providers' namespaces, from their schemas.
const char* const kNsBethaDps = "http://www.betha.com.br/e-nota-dps";
const char* const kNsBethaContribuinte = "http://www.betha.com.br/e-nota-contribuinte-ws";
const char* const kNsPontaGrossa = "http://www.e-governeapps2.com.br/Arquivos/nfse.xsd";
const char* const kNsCuritiba = "http://isscuritiba.curitiba.pr.gov.br/iss/nfse.xsd";
const char* const kNsAbrasf = "http://www.abrasf.org.br/nfse.xsd";

QString xmlConsulta(const QString& valor) { return valor.toHtmlEscaped(); }

bool cnpjDePastaConsulta(const QString& cnpj)
{
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z0-9]+$"));
    return simples.match(cnpj).hasMatch();
}

// Writes the text whole in the encoding its declaration names.
void gravaConsulta(const QString& arquivo, const QString& texto, bool latin1)
{
    QString erro;
    if (!platform::writeFileNoFollow(arquivo, latin1 ? QByteArray(QStringEncoder(QStringConverter::Latin1).encode(texto)) : texto.toUtf8(), &erro))
        throw std::runtime_error(erro.toStdString());
}

// What the NFS-e consults read of the operation of an mov_nfse row.
struct OperacaoConsultaNFSe {
    int empresa = 0;
    QString serie, numero, cnpj, inscricao, lote, protocolo, ambiente;
    int situacao = 0;
};

std::optional<OperacaoConsultaNFSe> leOperacaoNFSe(const QString& coluna, const QString& chave)
{
    // `coluna` is one of the two key columns below, never outside text.
    const QString sql =
        QStringLiteral("select first 1 mc.id_empresa, tno.ds_serie_nf, mc.nr_nota_fiscal, pe.no_cnpj_cpf, "
                       "pe.no_insc_municipal, ns.no_lote_nfse, ns.no_protocolo_lote, tot.cd_opcao_tabela, mc.id_st_nf "
                       "from mov_nfse ns inner join mov_nf_comercio mc on (mc.id_nf_comercio = ns.id_nf_comercio) "
                       "inner join cad_pessoa pe on (pe.id_pessoa = mc.id_empresa) left join tab_nat_operacao tno on "
                       "(tno.id_nat_operacao = mc.id_nat_operacao) left join tab_opcao_tabela tot on "
                       "(tot.id_opcao_tabela = ns.id_ambiente_nfse) where ns.")
        + (coluna == QLatin1String("envio") ? QStringLiteral("cd_chave_envio_dps") : QStringLiteral("cd_chave_acesso_nfse"))
        + QStringLiteral(" = :chave order by ns.id_nfse desc");
    const Rows l = firstRow(transacaoTelas(), sql, {{"chave", chave}});
    if (l.eof())
        return std::nullopt;
    OperacaoConsultaNFSe o;
    o.empresa = l[0].asInteger();
    o.serie = l[1].asString();
    o.numero = l[2].isNull() ? QString() : QString::number(l[2].asInteger());
    o.cnpj = l[3].asString().trimmed();
    o.inscricao = l[4].asString().trimmed();
    o.lote = l[5].asString().trimmed();
    o.protocolo = l[6].asString().trimmed();
    o.ambiente = l[7].asString().trimmed();
    o.situacao = l[8].asInteger();
    return o;
}

QString pastaEnvioNFSe(const OperacaoConsultaNFSe& o)
{
    IniciarMonitorNFSe(o.empresa);
    CriarPastasNFSe(RetornaPastaRaizNFSe(), o.cnpj);
    return RetornaPastaNFSe(1, RetornaPastaRaizNFSe(), o.cnpj);
}

QString declaracaoConsulta(const char* codificacao)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1String(codificacao));
}

QString espConsulta(int n) { return QString(n, QLatin1Char(' ')); }

QString blocoRps(const OperacaoConsultaNFSe& o)
{
    return espConsulta(3) + QStringLiteral("<IdentificacaoRps>") + espConsulta(6) + QStringLiteral("<Numero>") + xmlConsulta(o.lote)
           + QStringLiteral("</Numero>") + espConsulta(6) + QStringLiteral("<Serie>") + xmlConsulta(o.serie.trimmed())
           + QStringLiteral("</Serie>") + espConsulta(6) + QStringLiteral("<Tipo>1</Tipo>") + espConsulta(3)
           + QStringLiteral("</IdentificacaoRps>");
}

QString tagConsulta(int recuo, const char* nome, const QString& valor)
{
    const QString n = QLatin1String(nome);
    return espConsulta(recuo) + QLatin1Char('<') + n + QLatin1Char('>') + xmlConsulta(valor) + QStringLiteral("</") + n
           + QLatin1Char('>');
}

// The nfse/pesquisa consult of city 4104907 (lines, ISO-8859-1).
QString pesquisaNFSe(const OperacaoConsultaNFSe& o)
{
    const QString fim = QStringLiteral("\r\n");
    return declaracaoConsulta("iso-8859-1") + fim + QStringLiteral("<nfse>") + fim + espConsulta(3) + QStringLiteral("<pesquisa>")
           + fim + tagConsulta(6, "numero", o.numero) + fim + tagConsulta(6, "serie", o.serie) + fim + tagConsulta(6, "cadastro", o.inscricao)
           + fim + espConsulta(3) + QStringLiteral("</pesquisa>") + fim + QStringLiteral("</nfse>") + fim;
}

}  // namespace

QString GerarConsultaSituacaoNFe(const QString& chave)
{
    const Rows l = firstRow(transacaoTelas(),
                            QStringLiteral("select first 1 tot.cd_opcao_tabela, nfe.id_nf_comercio, mc.id_empresa from "
                                           "mov_nfe nfe left join tab_opcao_tabela tot on (tot.id_opcao_tabela = "
                                           "nfe.id_ambiente_nfe) left join mov_nf_comercio mc on (mc.id_nf_comercio = "
                                           "nfe.id_nf_comercio) where nfe.cd_chave_acesso_nfe = :chave order by nfe.id_nfe desc"),
                            {{"chave", chave}});
    if (l.eof() || l[0].asString().trimmed().isEmpty())
        return QString();
    const QString ambiente = l[0].asString().trimmed();
    const int idNfComercio = l[1].asInteger();
    const QString chave44 = chave.mid(3);
    // No consult without the monitor that reads its answer.
    if (!IniciarMonitorDANFE(l[2].asInteger()))
        return QString();
    const NfeCompanyContext& ctx = nfeCompanyContext();
    if (!cnpjDePastaConsulta(ctx.CNPJEmpresaNFe))
        return QString();
    const QString arquivo = RetornaPastaUniNFe(1, ctx.PastaRaizNFe + ctx.CNPJEmpresaNFe) + chave44
                            + QStringLiteral("-ped-sit.xml");
    const QString fim = QStringLiteral("\r\n");
    gravaConsulta(arquivo,
                  declaracaoConsulta("UTF-8") + fim + QStringLiteral("<consSitNFe xmlns=\"%1\" versao=\"4.00\">")
                                                          .arg(QLatin1String(kNamespaceNFe))
                      + fim + tagConsulta(2, "tpAmb", ambiente) + fim + espConsulta(2) + QStringLiteral("<xServ>CONSULTAR</xServ>") + fim
                      + tagConsulta(2, "chNFe", chave44) + fim + QStringLiteral("</consSitNFe>") + fim,
                  false);
    GravaLogProcessoNFe(idNfComercio, QStringLiteral("Gerada uma consulta da situação da NF-e"),
                        shared::mainConnection().IBDezeridi);
    return arquivo;
}

QString GerarConsultaNFSePorRPS(const QString& chaveEnvio)
{
    const auto o = leOperacaoNFSe(QStringLiteral("envio"), chaveEnvio);
    if (!o || !cnpjDePastaConsulta(o->cnpj))
        return QString();
    const int cidade = RetornaMunicipioFatura(o->empresa);
    const bool nacional = fiscal::EmissorNacionalNFSe(o->empresa);
    if (nacional && cidade != 4100400)
        return QString();
    static const QList<int> cidades{4100400, 4119905, 4106902, 3520509, 4104907};
    if (!cidades.contains(cidade))
        return QString();
    const QString pasta = pastaEnvioNFSe(*o);
    if (nacional) {
        const QString arquivo = pasta + chaveEnvio + QStringLiteral("-ped-sitloterps.xml");
        gravaConsulta(arquivo,
                      declaracaoConsulta("UTF-8")
                          + QStringLiteral("<e:ConsultarStatusDpsEnvio xmlns:e=\"%1\">").arg(QLatin1String(kNsBethaDps))
                          + tagConsulta(0, "e:tpAmb", o->ambiente) + tagConsulta(0, "e:codigoIbge", QString::number(cidade))
                          + tagConsulta(0, "e:cpfCnpjPrestador", o->cnpj) + tagConsulta(0, "e:protocolo", o->protocolo)
                          + tagConsulta(0, "e:tipoIntegracao",
                                o->situacao == 3 ? QStringLiteral("CANCELAMENTO") : QStringLiteral("EMISSAO"))
                          + QStringLiteral("</e:ConsultarStatusDpsEnvio>"),
                      false);
        return arquivo;
    }
    const QString arquivo = pasta + chaveEnvio + QStringLiteral("-ped-sitnfserps.xml");
    if (cidade == 4104907) {
        gravaConsulta(arquivo, pesquisaNFSe(*o), true);
        return arquivo;
    }
    QString abre, fecha, prestador;
    const QString cnpj = o->cnpj;
    switch (cidade) {
    case 4100400:
        abre = QStringLiteral("<e:ConsultarNfsePorRpsEnvio xmlns:e=\"%1\">").arg(QLatin1String(kNsBethaContribuinte));
        fecha = QStringLiteral("</e:ConsultarNfsePorRpsEnvio>");
        prestador = tagConsulta(6, "Cnpj", cnpj) + tagConsulta(6, "InscricaoMunicipal", o->inscricao);
        break;
    case 4119905:
        abre = QStringLiteral("<ConsultarNfseRpsEnvio xmlns=\"%1\">").arg(QLatin1String(kNsPontaGrossa));
        fecha = QStringLiteral("</ConsultarNfseRpsEnvio>");
        prestador = espConsulta(5) + QStringLiteral("<CpfCnpj>") + tagConsulta(8, "Cnpj", cnpj) + espConsulta(5) + QStringLiteral("</CpfCnpj>")
                    + tagConsulta(6, "InscricaoMunicipal", o->inscricao);
        break;
    case 4106902:
        abre = QStringLiteral("<ConsultarNfseRpsEnvio xmlns=\"%1\">").arg(QLatin1String(kNsCuritiba));
        fecha = QStringLiteral("</ConsultarNfseRpsEnvio>");
        prestador = tagConsulta(6, "Cnpj", cnpj) + tagConsulta(6, "InscricaoMunicipal", o->inscricao);
        break;
    default:  // 3520509
        abre = QStringLiteral("<ConsultarNfseRpsEnvio xmlns=\"%1\">").arg(QLatin1String(kNsAbrasf));
        fecha = QStringLiteral("</ConsultarNfseRpsEnvio>");
        prestador = espConsulta(5) + QStringLiteral("<CpfCnpj>") + tagConsulta(7, "Cnpj", cnpj) + espConsulta(5) + QStringLiteral("</CpfCnpj>")
                    + tagConsulta(5, "InscricaoMunicipal", o->inscricao);
        break;
    }
    gravaConsulta(arquivo,
                  declaracaoConsulta("UTF-8") + abre + blocoRps(*o) + espConsulta(3) + QStringLiteral("<Prestador>") + prestador
                      + espConsulta(3) + QStringLiteral("</Prestador>") + fecha,
                  false);
    return arquivo;
}

QString GerarConsultaLoteNFSe(const QString& chaveNFSe)
{
    const auto o = leOperacaoNFSe(QStringLiteral("acesso"), chaveNFSe);
    if (!o || !cnpjDePastaConsulta(o->cnpj) || fiscal::EmissorNacionalNFSe(o->empresa))
        return QString();
    const int cidade = RetornaMunicipioFatura(o->empresa);
    if (cidade == 4100400) {
        platform::ui::showInfo(QStringLiteral("A consulta de lote de NFS-e não está disponível para este município."));
        return QString();
    }
    static const QList<int> cidades{4119905, 4106902, 3520509, 4104907};
    if (!cidades.contains(cidade))
        return QString();
    const QString pasta = pastaEnvioNFSe(*o);
    if (cidade == 4104907) {
        const QString arquivo = pasta + chaveNFSe + QStringLiteral("-ped-sitloterps.xml");
        gravaConsulta(arquivo, pesquisaNFSe(*o), true);
        return arquivo;
    }
    const QString fim = QStringLiteral("\r\n");
    const char* ns = cidade == 4119905 ? kNsPontaGrossa : cidade == 4106902 ? kNsCuritiba : kNsAbrasf;
    const QString cnpj = cidade == 4106902 ? tagConsulta(5, "Cnpj", o->cnpj) + fim
                                           : espConsulta(5) + QStringLiteral("<CpfCnpj>") + fim + tagConsulta(8, "Cnpj", o->cnpj) + fim
                                                 + espConsulta(5) + QStringLiteral("</CpfCnpj>") + fim;
    const QString arquivo =
        pasta + chaveNFSe + (cidade == 4106902 ? QStringLiteral("-ped-loterps.xml") : QStringLiteral("-ped-sitloterps.xml"));
    gravaConsulta(arquivo,
                  declaracaoConsulta("UTF-8") + fim
                      + QStringLiteral("<ConsultarLoteRpsEnvio xmlns=\"%1\">").arg(QLatin1String(ns)) + fim + espConsulta(3)
                      + QStringLiteral("<Prestador>") + fim + cnpj + tagConsulta(5, "InscricaoMunicipal", o->inscricao) + fim
                      + espConsulta(3) + QStringLiteral("</Prestador>") + fim + tagConsulta(3, "Protocolo", o->protocolo) + fim
                      + QStringLiteral("</ConsultarLoteRpsEnvio>") + fim,
                  false);
    return arquivo;
}

void InstalaConsultasNFe()
{
    commercial::impressaoDocumentos().geraConsultaSituacaoNFe = [](const QString& chave) {
        return !GerarConsultaSituacaoNFe(chave).isEmpty();
    };
    // The print of an NF-e or NFS-e not yet printed puts its short name on
    // the clipboard.
    commercial::impressaoDocumentos().copiaNomeDocumentoFiscal = [](int idNfComercio) { CopiarNomeDocumentoFiscal(idNfComercio); };
}

}  // namespace exchange
