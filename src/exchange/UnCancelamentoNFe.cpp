#include "exchange/UnCancelamentoNFe.h"
#include "platform/core/SharedFile.h"

#include "commercial/UnAcessoDados.h"
#include "exchange/UnConsultasNFe.h"
#include "exchange/UnLogProcessoNFe.h"
#include "exchange/UnPastasNFe.h"
#include "exchange/UnRotinasNFe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnTextoXML.h"
#include "fiscal/UnValoresEmissao.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "shared/UnValoresFinanceiro.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <stdexcept>

namespace exchange {

namespace {

using commercial::transacaoTelas;
using platform::db::Rows;

const QString kTituloCancelamento = QStringLiteral("Aviso do Sistema");
const char* const kTextoCancelado = " DOCUMENTO CANCELADO EM ";

void avisoCancelamento(const QString& texto, const QString& titulo = kTituloCancelamento)
{
    platform::ui::messageBox(texto, platform::ui::Icon::Warning, platform::ui::Ok, titulo);
}

QString xmlCancelamento(const QString& v) { return v.toHtmlEscaped(); }

void gravaCancelamento(const QString& arquivo, const QStringList& linhas)
{
    QString erro;
    if (!platform::writeFileNoFollow(arquivo, (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), &erro))
        throw std::runtime_error(erro.toStdString());
}

bool cnpjDePastaCancelamento(const QString& cnpj)
{
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z0-9]+$"));
    return simples.match(cnpj).hasMatch();
}

int codigoFormaEmissao(const QString& sql, const platform::db::Params& parametros)
{
    const Rows l = firstRow(transacaoTelas(), sql, parametros);
    return l.eof() ? 0 : l[1].asString().trimmed().toInt();
}

}  // namespace

CancelamentosNFSe& cancelamentosNFSe()
{
    static CancelamentosNFSe c;
    return c;
}

bool verificaSeNfe(int idNfComercio)
{
    if (idNfComercio <= 0)
        return false;
    return scalarOr<int>(transacaoTelas(),
                         QStringLiteral("select id_modelo_doc_fiscal from mov_nf_comercio where id_nf_comercio = :id"),
                         {{"id", idNfComercio}}, 0)
           == 55;
}

bool VerificarTipoEmissaoNFe(int idNfComercio, EstadoAcompanhamentoNFe& estado)
{
    const int p = codigoFormaEmissao(
        QStringLiteral("select first 1 tp.id_forma_emissao_nfe, tot.cd_opcao_tabela from tab_parametro tp inner join "
                       "tab_opcao_tabela tot on (tot.id_opcao_tabela = tp.id_forma_emissao_nfe)"),
        {});
    int d = codigoFormaEmissao(
        QStringLiteral("select first 1 mn.id_forma_emissao_nfe, tot.cd_opcao_tabela from mov_nfe mn inner join "
                       "tab_opcao_tabela tot on (tot.id_opcao_tabela = mn.id_forma_emissao_nfe) where mn.id_nf_comercio = "
                       ":id order by mn.id_nfe desc"),
        {{"id", idNfComercio}});
    if (d != 1 && d != 3 && d != 5 && d != 6 && d != 7)
        return true;
    if (d == 6 || d == 7)
        d = 3;
    if (d == 5 && p != 1) {
        avisoCancelamento(QStringLiteral("Esta NF-e foi emitida em Contingência em Formulário de Segurança e só poderá ser "
                                         "cancelada com o tipo de emissão Normal."));
        return false;
    }
    if (p == d)
        return true;
    estado.cancelarDocumento = false;
    if (d == 1) {
        avisoCancelamento(QStringLiteral("Esta NF-e só poderá ser cancelada com o tipo de emissão Normal."));
        return false;
    }
    if (d == 3) {
        avisoCancelamento(QStringLiteral("Esta NF-e foi emitida em Contingência SCAN e só poderá ser cancelada com este "
                                         "mesmo tipo de emissão."));
        return false;
    }
    return true;
}

QList<QPair<int, QString>> MotivosCancelamento()
{
    QList<QPair<int, QString>> lista;
    Rows l = open(transacaoTelas(),
                  QStringLiteral("select id_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = 45 "
                                 "order by ds_opcao_tabela"));
    for (; !l.eof(); l.next())
        lista.append({l[0].asInteger(), l[1].asString().trimmed()});
    return lista;
}

bool MotivoCancelamentoVisivel(int idNfComercio)
{
    const Rows l = firstRow(transacaoTelas(),
                            QStringLiteral("select first 1 mc.id_modelo_doc_fiscal, mc.id_empresa, nfe.cd_chave_acesso_nfe "
                                           "from mov_nf_comercio mc left join mov_nfe nfe on (nfe.id_nf_comercio = "
                                           "mc.id_nf_comercio) where mc.id_nf_comercio = :id order by nfe.id_nfe desc"),
                            {{"id", idNfComercio}});
    if (l.eof())
        return false;
    if (!l[2].asString().trimmed().isEmpty())
        return true;
    return l[0].asInteger() == 99
           && (RetornaMunicipioFatura(l[1].asInteger()) == 4104907 || fiscal::EmissorNacionalNFSe(l[1].asInteger()));
}

namespace {

// The transmitter's "Envio" folder of the company loaded for the NF-e;
// empty, after telling so, when it does not exist.
QString pastaEnvioCancelamento()
{
    const NfeCompanyContext& ctx = nfeCompanyContext();
    const QString envio = RetornaPastaUniNFe(1, ctx.PastaRaizNFe + ctx.CNPJEmpresaNFe);
    if (ctx.CNPJEmpresaNFe.isEmpty() || !QDir(envio).exists()) {
        avisoCancelamento(QStringLiteral("Não foi encontrado o diretório ") + envio
                              + QStringLiteral(" para cancelar este documento."),
                          QStringLiteral("Aviso do sistema"));
        return QString();
    }
    return envio;
}

// The NF-e's protocol and key, when a cancellation request is to be written.
bool nfeComPedidoCancelamento(int idNfComercio)
{
    const Rows l = firstRow(transacaoTelas(),
                            QStringLiteral("select first 1 nfe.cd_chave_acesso_nfe, nfe.no_protocolo_nfe from mov_nfe nfe "
                                           "where nfe.id_nf_comercio = :id order by nfe.id_nfe desc"),
                            {{"id", idNfComercio}});
    return !l.eof() && !l[1].asString().trimmed().isEmpty() && l[0].asString().trimmed().length() == 47;
}

// The cities whose provider takes a cancellation file.
bool cidadeComArquivoCancelamento(int cidade)
{
    return cidade == 3520509 || cidade == 4100400 || cidade == 4106902 || cidade == 4119905;
}

}  // namespace

QString GerarCancelamentoNFe(int idNfComercio, int idMotivo, const QString& motivo)
{
    const Rows l = firstRow(
        transacaoTelas(),
        QStringLiteral("select first 1 nfe.id_nfe, nfe.cd_chave_acesso_nfe, nfe.no_protocolo_nfe, mc.id_empresa, "
                       "pe.no_cnpj_cpf, tot.cd_opcao_tabela from mov_nf_comercio mc inner join mov_nfe nfe on "
                       "(nfe.id_nf_comercio = mc.id_nf_comercio) inner join cad_pessoa pe on (pe.id_pessoa = "
                       "mc.id_empresa) left join tab_opcao_tabela tot on (tot.id_opcao_tabela = nfe.id_ambiente_nfe) "
                       "where mc.id_nf_comercio = :id order by nfe.id_nfe desc"),
        {{"id", idNfComercio}});
    if (l.eof())
        return QString();
    const QString chave = l[1].asString().trimmed();
    const QString protocolo = l[2].asString().trimmed();
    if (protocolo.isEmpty() || chave.length() != 47)
        return QString();
    const int empresa = l[3].asInteger();
    const QString envio = pastaEnvioCancelamento();
    if (envio.isEmpty())
        return QString();
    IniciarMonitorDANFE(empresa);
    auto& tr = transacaoTelas();
    exec(tr, QStringLiteral("update mov_nfe set id_motivo_cancel_nfe = :motivo where id_nfe = :nfe"),
         {{"motivo", idMotivo ? QVariant(idMotivo) : QVariant()}, {"nfe", l[0].asInteger()}});
    tr.commitWork();
    const QString estado = scalarOr<QString>(
        tr,
        QStringLiteral("select first 1 te.cd_estado from cad_end_pessoa cep inner join tab_cidade tc on (tc.id_cidade = "
                       "cep.id_cidade) inner join tab_estado te on (tc.sg_estado = te.sg_estado) where cep.st_fatura = 'S' "
                       "and cep.id_pessoa = :empresa"),
        {{"empresa", empresa}}, QString());
    const QString momento = DataHoraRede();
    // The event time must be a real date and time before anything is written.
    if (!QDateTime::fromString(momento.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss")).isValid())
        throw std::runtime_error(("Data e hora inválidas para o evento: " + momento).toStdString());
    const QString chave44 = chave.mid(3);
    const QString arquivo = envio + chave44 + QStringLiteral("-env-canc.xml");
    const QString ns = QLatin1String(kNamespaceNFe);
    auto linha = [](int recuo, const QString& texto) { return QString(recuo, QLatin1Char(' ')) + texto; };
    auto elemento = [&](int recuo, const char* nome, const QString& valor) {
        const QString n = QLatin1String(nome);
        return linha(recuo, QLatin1Char('<') + n + QLatin1Char('>') + xmlCancelamento(valor) + QStringLiteral("</") + n
                                + QLatin1Char('>'));
    };
    gravaCancelamento(
        arquivo,
        {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
         QStringLiteral("<envEvento versao=\"1.00\" xmlns=\"%1\">").arg(ns),
         linha(3, QStringLiteral("<idLote>000000000000001</idLote>")),
         linha(3, QStringLiteral("<evento versao=\"1.00\" xmlns=\"%1\">").arg(ns)),
         linha(6, QStringLiteral("<infEvento Id=\"ID110111") + chave44 + QStringLiteral("01\">")),
         elemento(9, "cOrgao", estado.trimmed()),
         elemento(9, "tpAmb", l[5].asString().trimmed()),
         elemento(9, "CNPJ", l[4].asString().trimmed()),
         elemento(9, "chNFe", chave44),
         elemento(9, "dhEvento", momento),
         linha(9, QStringLiteral("<tpEvento>110111</tpEvento>")),
         linha(9, QStringLiteral("<nSeqEvento>1</nSeqEvento>")),
         linha(9, QStringLiteral("<verEvento>1.00</verEvento>")),
         linha(9, QStringLiteral("<detEvento versao=\"1.00\">")),
         linha(12, QStringLiteral("<descEvento>Cancelamento</descEvento>")),
         elemento(12, "nProt", protocolo),
         elemento(12, "xJust", TratarTextoNFe(motivo)),
         linha(9, QStringLiteral("</detEvento>")),
         linha(6, QStringLiteral("</infEvento>")),
         linha(3, QStringLiteral("</evento>")),
         QStringLiteral("</envEvento>")});
    GravaLogProcessoNFe(idNfComercio, QStringLiteral("Gerada a solicitação para cancelamento da NF-e"),
                        shared::mainConnection().IBDezeridi);
    return arquivo;
}

QString GerarCancelamentoNFSeArquivo(int idNfComercio, int cidade)
{
    const Rows l = firstRow(transacaoTelas(),
                            QStringLiteral("select first 1 mc.nr_nota_fiscal, pe.no_cnpj_cpf, pe.no_insc_municipal, "
                                           "ns.cd_chave_acesso_nfse, mc.id_empresa from mov_nf_comercio mc inner join "
                                           "cad_pessoa pe on (pe.id_pessoa = mc.id_empresa) left join mov_nfse ns on "
                                           "(ns.id_nf_comercio = mc.id_nf_comercio) where mc.id_nf_comercio = :id order "
                                           "by ns.id_nfse desc"),
                            {{"id", idNfComercio}});
    if (l.eof())
        return QString();
    const QString cnpj = l[1].asString().trimmed();
    const QString chave = l[3].asString().trimmed();
    if (!cnpjDePastaCancelamento(cnpj) || !cnpjDePastaCancelamento(chave))
        return QString();
    const QString numero = xmlCancelamento(l[0].isNull() ? QString() : QString::number(l[0].asInteger()));
    const QString im = xmlCancelamento(l[2].asString().trimmed());
    const QString municipio = QString::number(cidade);
    const QString id = QString::number(idNfComercio);
    IniciarMonitorNFSe(l[4].asInteger());
    CriarPastasNFSe(RetornaPastaRaizNFSe(), cnpj);
    const QString arquivo = RetornaPastaNFSe(1, RetornaPastaRaizNFSe(), cnpj) + chave + QStringLiteral("-ped-cannfse.xml");
    const QString declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    auto raiz = [](const char* ns) { return QStringLiteral("<CancelarNfseEnvio xmlns=\"%1\">").arg(QLatin1String(ns)); };
    QStringList t;
    switch (cidade) {
    case 4100400:
    case 4119905:
        if (cidade == 4100400)
            t << raiz("http://www.betha.com.br/e-nota-contribuinte-ws") << QStringLiteral(" <Pedido> ")
              << QStringLiteral(" <InfPedidoCancelamento Id='ID%1'>").arg(id);
        else
            t << declaracao << raiz("http://www.e-governeapps2.com.br/Arquivos/nfse.xsd") << QStringLiteral(" <Pedido> ")
              << QStringLiteral("  <InfPedidoCancelamento Id='ID%1'>").arg(id);
        t << QStringLiteral(" <IdentificacaoNfse> ") << QStringLiteral(" <Numero>%1</Numero>").arg(numero)
          << QStringLiteral(" <CpfCnpj>")
          << (cidade == 4100400 ? QStringLiteral(" <Cnpj>%1</Cnpj>") : QStringLiteral("  <Cnpj>%1</Cnpj>")).arg(cnpj)
          << QStringLiteral(" </CpfCnpj>") << QStringLiteral(" <InscricaoMunicipal>%1</InscricaoMunicipal>").arg(im)
          << QStringLiteral(" <CodigoMunicipio>%1</CodigoMunicipio>").arg(municipio)
          << QStringLiteral(" </IdentificacaoNfse>")
          << (cidade == 4100400 ? QStringLiteral(" <CodigoCancelamento>1</CodigoCancelamento> ")
                                : QStringLiteral(" <CodigoCancelamento>1</CodigoCancelamento>"))
          << QStringLiteral(" </InfPedidoCancelamento>");
        break;
    case 4106902:
        t << declaracao << raiz("http://isscuritiba.curitiba.pr.gov.br/iss/nfse.xsd") << QStringLiteral(" <Pedido> ")
          << QStringLiteral("  <InfPedidoCancelamento>") << QStringLiteral("   <IdentificacaoNfse> ")
          << QStringLiteral("    <Numero>%1</Numero>").arg(numero) << QStringLiteral("    <Cnpj>%1</Cnpj>").arg(cnpj)
          << QStringLiteral("    <InscricaoMunicipal>%1</InscricaoMunicipal>").arg(im)
          << QStringLiteral("    <CodigoMunicipio>%1</CodigoMunicipio>").arg(municipio)
          << QStringLiteral("   </IdentificacaoNfse>") << QStringLiteral("   <CodigoCancelamento>1</CodigoCancelamento>")
          << QStringLiteral("  </InfPedidoCancelamento>");
        break;
    case 3520509:
        t << declaracao << raiz("http://www.abrasf.org.br/nfse.xsd") << QStringLiteral(" <Pedido> ")
          << QStringLiteral("  <InfPedidoCancelamento>") << QStringLiteral("   <IdentificacaoNfse> ")
          << QStringLiteral("    <Numero>%1</Numero>").arg(numero) << QStringLiteral("    <CpfCnpj>")
          << QStringLiteral("      <Cnpj>%1</Cnpj>").arg(cnpj) << QStringLiteral("    </CpfCnpj>")
          << QStringLiteral("    <InscricaoMunicipal>%1</InscricaoMunicipal>").arg(im)
          << QStringLiteral("    <CodigoMunicipio>%1</CodigoMunicipio>").arg(municipio)
          << QStringLiteral("   </IdentificacaoNfse>") << QStringLiteral("   <CodigoCancelamento>2</CodigoCancelamento>")
          << QStringLiteral("  </InfPedidoCancelamento>");
        break;
    default:
        return QString();
    }
    t << QStringLiteral(" </Pedido>") << QStringLiteral("</CancelarNfseEnvio>");
    gravaCancelamento(arquivo, t);
    return arquivo;
}

bool ConfirmaCancelamentoDocumento(int idNfComercio, int idMotivo, const QString& motivo,
                                   EstadoAcompanhamentoNFe& estado, OperacaoCancelada& operacao)
{
    const Rows l = firstRow(transacaoTelas(),
                            QStringLiteral("select first 1 mc.id_modelo_doc_fiscal, mc.id_empresa, pe.no_cnpj_cpf, "
                                           "pe.nm_pessoa, nfe.cd_chave_acesso_nfe from mov_nf_comercio mc inner join "
                                           "cad_pessoa pe on (pe.id_pessoa = mc.id_empresa) left join mov_nfe nfe on "
                                           "(nfe.id_nf_comercio = mc.id_nf_comercio) where mc.id_nf_comercio = :id order "
                                           "by nfe.id_nfe desc"),
                            {{"id", idNfComercio}});
    if (l.eof())
        return true;
    const int modelo = l[0].asInteger();
    const int empresa = l[1].asInteger();
    if (ContaParcelasBaixadas(idNfComercio) > 0)
        operacao.avisa(QStringLiteral("financeiropendente"));
    if ((modelo == 55 || modelo == 99)
        && !ValidarCertificadoEmpresa(l[2].asString().trimmed(), l[3].asString().trimmed()))
        return true;
    if (modelo == 99) {
        const int cidade = RetornaMunicipioFatura(empresa);
        if (fiscal::EmissorNacionalNFSe(empresa)) {
            if (!cancelamentosNFSe().nacional) {
                platform::ui::showInfo(QStringLiteral("O cancelamento de NFS-e do emissor nacional não está disponível."));
                return true;
            }
            if (motivo.trimmed().length() < 15 || motivo.trimmed().length() > 255) {
                avisoCancelamento(QStringLiteral("O motivo do cancelamento deve ter de 15 a 255 caracteres."));
                return false;
            }
            estado.cancelarDocumento = true;
            cancelamentosNFSe().nacional(idNfComercio, motivo);
            return true;
        }
        if (cidade == 4104907) {
            if (idMotivo == 0) {
                avisoCancelamento(QStringLiteral("Selecione o motivo do cancelamento."));
                return false;
            }
            if (!cancelamentosNFSe().castro) {
                platform::ui::showInfo(QStringLiteral("O cancelamento de NFS-e deste município não está disponível."));
                return true;
            }
            estado.cancelarDocumento = true;
            cancelamentosNFSe().castro(idNfComercio, motivo);
            return true;
        }
        // The request is named by the NFS-e's key: without one there is
        // nothing the provider's answer could be matched to.
        if (cidadeComArquivoCancelamento(cidade)
            && scalarOr<QString>(transacaoTelas(),
                                 QStringLiteral("select first 1 ns.cd_chave_acesso_nfse from mov_nfse ns where "
                                                "ns.id_nf_comercio = :id order by ns.id_nfse desc"),
                                 {{"id", idNfComercio}}, QString())
                   .trimmed()
                   .isEmpty()) {
            platform::ui::showWarning(QStringLiteral("A NFS-e deste documento não tem chave de acesso: consulte a sua "
                                                     "situação antes de cancelá-la. O documento não foi cancelado."));
            return true;
        }
        if (GerarCancelamentoNFSeArquivo(idNfComercio, cidade).isEmpty()) {
            platform::ui::showWarning(QStringLiteral("Não há cancelamento de NFS-e para o município desta empresa: o "
                                                     "documento não foi cancelado."));
            return true;
        }
        estado.cancelarDocumento = true;
        return true;
    }
    const bool temChave = !l[4].asString().trimmed().isEmpty();
    if (temChave && idMotivo == 0) {
        avisoCancelamento(QStringLiteral("Informe o motivo do cancelamento."));
        return false;
    }
    if (motivo.length() < 15) {
        avisoCancelamento(QStringLiteral("O Motivo do Cancelamento deve conter no mínimo 15 caracateres."));
        return false;
    }
    // A request that cannot be written keeps the window open and sets no
    // pending mark: the follow-up would wait for an answer that never comes.
    const bool nfe = verificaSeNfe(idNfComercio);
    if (nfe && nfeComPedidoCancelamento(idNfComercio) && pastaEnvioCancelamento().isEmpty())
        return false;
    estado.cancelarDocumento = true;
    if (!nfe) {
        operacao.cancelarDocumento(QLatin1String(kTextoCancelado), false);
        return true;
    }
    GerarCancelamentoNFe(idNfComercio, idMotivo, motivo);
    return true;
}

}  // namespace exchange
