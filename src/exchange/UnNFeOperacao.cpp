#include "exchange/UnNFeOperacao.h"
#include "shared/UnSituacaoDocumento.h"
#include "exchange/UnConfiguracoesEstacao.h"
#include "shared/UnDatas.h"
#include "exchange/UnNFSeMunicipal.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnImpressaoOperacao.h"
#include "exchange/UnConsultasNFe.h"
#include "exchange/UnDespachoNFSe.h"
#include "exchange/UnDpsNacional.h"
#include "exchange/UnGruposNFe.h"
#include "fiscal/UnValoresEmissao.h"
#include "exchange/UnLogProcessoNFe.h"
#include "exchange/UnPastasNFe.h"
#include "exchange/UnRotinasNFe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "shared/UnLugarConfiguracao.h"
#include "shared/UnLog.h"
#include "shared/UnWeb.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QUrl>

namespace exchange {

using commercial::AbreTelaOperacao;
using commercial::impressaoDocumentos;
using commercial::telasOperacao;
using commercial::transacaoTelas;
using platform::db::Rows;

namespace {

// The workstation's program for the DANFE, typed on its settings screen.
class ImpressoraDANFEComando : public ImpressoraDANFE {
public:
    bool imprime(const QStringList& parametros) override
    {
        const QString comando = LeConfiguracoesEstacao().comandoDANFE;
        if (comando.isEmpty()) {
            platform::ui::showInfo(QStringLiteral("A impressão do DANFE não está disponível nesta estação: informe o "
                                                  "programa de impressão do DANFE em ")
                                   + QString::fromUtf16(kTelaConfiguracoesEstacao) + QLatin1Char('.'));
            return false;
        }
        return QProcess::startDetached(comando, parametros);
    }
};

std::shared_ptr<ImpressoraDANFE>& impressoraDANFEAtual()
{
    static std::shared_ptr<ImpressoraDANFE> atual = std::make_shared<ImpressoraDANFEComando>();
    return atual;
}

// The company folder of the transmitter (root + CNPJ).
QString pastaEmpresaDANFE(const QString& cnpj) { return RetornaPastaRaizNFe() + cnpj; }

// The files of an authorised NF-e the transmitter may leave under the bare
// 44 digits: the authorised XML, then the request.
const char* const kSufixosRecuperacao[] = {"-procNFe.xml", "-nfe.xml"};

// pc_RenomearXMLNFe: the bare-digit files of the key in the folder take the
// prefixed names, with the pauses the transmitter and its monitor need; a
// rename that fails is left for the next round.
void renomeiaXMLNFe(const QString& pasta, const QString& chave)
{
    PausaNFe(std::chrono::milliseconds(2000));
    for (const char* sufixo : kSufixosRecuperacao) {
        const QString devolvido = ArquivoNFe(pasta, chave.mid(3) + QLatin1String(sufixo));
        if (QFileInfo::exists(devolvido) && !QFileInfo::exists(ArquivoNFe(pasta, chave + QLatin1String(sufixo))))
            QFile::rename(devolvido, pasta + chave + QLatin1String(sufixo));
    }
    PausaNFe(std::chrono::milliseconds(1000));
}

// pc_CopiarXMLNFe: from the transmitter's "Autorizados" folder of the
// emission month into the backup folder, each file renamed there first when
// it lies under the bare digits; a file already in the backup is kept.
void copiaAutorizadoDANFE(int idNfComercio, const QString& destino)
{
    const Rows l = firstRow(transacaoTelas(),
                            QStringLiteral("select first 1 nfe.cd_chave_acesso_nfe, mc.dt_emissao, emp.no_cnpj_cpf from "
                                           "mov_nf_comercio mc inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa) "
                                           "left join mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio) where "
                                           "mc.id_nf_comercio = :id order by nfe.id_nfe desc"),
                            {{"id", idNfComercio}});
    if (l.eof())
        return;
    const QString chave = l[0].asString().trimmed();
    if (chave.size() != 47)
        return;
    const QString origem = RetornaPastaUniNFe(9, pastaEmpresaDANFE(l[2].asString().trimmed()))
                           + l[1].asDate().toString(QStringLiteral("yyyyMM")) + QLatin1Char('/');
    for (const char* sufixo : kSufixosRecuperacao) {
        const QString nome = chave + QLatin1String(sufixo);
        const QString digitos = ArquivoNFe(origem, chave.mid(3) + QLatin1String(sufixo));
        if (QFileInfo::exists(digitos) && !QFileInfo::exists(ArquivoNFe(origem, nome))) {
            QFile::rename(digitos, origem + nome);
            PausaNFe(std::chrono::milliseconds(500));
        }
        const QString arquivo = ArquivoNFe(origem, nome);
        if (QFileInfo::exists(arquivo)) {
            PausaNFe(std::chrono::milliseconds(500));
            if (!QFileInfo::exists(ArquivoNFe(destino, nome)))
                QFile::copy(arquivo, destino + QFileInfo(arquivo).fileName());
        }
    }
}

}  // namespace

ImpressoraDANFE& impressoraDANFE() { return *impressoraDANFEAtual(); }

void setImpressoraDANFE(std::shared_ptr<ImpressoraDANFE> impressora)
{
    impressoraDANFEAtual() = impressora ? std::move(impressora) : std::make_shared<ImpressoraDANFEComando>();
}

RecuperacaoXMLNFe& recuperacaoXMLNFe()
{
    static RecuperacaoXMLNFe r = recuperacaoXMLNFePadrao();
    return r;
}

RecuperacaoXMLNFe recuperacaoXMLNFePadrao()
{
    return RecuperacaoXMLNFe{
        [](int id) { GerarXMLNFe(id, NFeRecuperacao); },
        [](const QString& chave) {
            if (impressaoDocumentos().geraConsultaSituacaoNFe)
                impressaoDocumentos().geraConsultaSituacaoNFe(chave);
        },
        renomeiaXMLNFe, copiaAutorizadoDANFE};
}

ParametrosDANFE MontaParametrosDANFE(int idNfComercio)
{
    const Rows l = firstRow(
        transacaoTelas(),
        QStringLiteral("select first 1 nfe.cd_chave_acesso_nfe, nfe.no_protocolo_nfe, tot.cd_opcao_tabela, mc.id_st_nf, "
                       "coalesce(nfe.id_motivo_cancel_nfe, mc.id_motivo_cancel_nfe), mc.dt_emissao, mc.id_empresa, "
                       "mc.ds_serie_nf, tno.st_config_unidanfe, emp.no_cnpj_cpf from mov_nf_comercio mc inner join "
                       "mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio) inner join cad_pessoa emp on "
                       "(emp.id_pessoa = mc.id_empresa) left join tab_nat_operacao tno on (tno.id_nat_operacao = "
                       "mc.id_nat_operacao) left join tab_opcao_tabela tot on ("
                       "tot.id_opcao_tabela = nfe.id_forma_emissao_nfe) where mc.id_nf_comercio = :id order by nfe.id_nfe desc"),
        {{"id", idNfComercio}});
    ParametrosDANFE p;
    if (l.eof())
        return p;
    const QString chave = l[0].asString().trimmed();
    const bool semProtocolo = l[1].asString().trimmed().isEmpty();
    const QString forma = l[2].asString().trimmed();
    const bool cancelada = l[3].asInteger() == 4;
    const bool denegada = cancelada && l[4].asInteger() == -308;
    const QString mes = l[5].asDate().toString(QStringLiteral("yyyyMM"));
    const int empresa = l[6].asInteger();
    const QString cnpj = l[9].asString().trimmed();
    QString pasta, sufixo;
    if (denegada) {
        pasta = RetornaPastaBackupNFe(cnpj, mes, empresa, true);
        sufixo = QStringLiteral("-den.xml");
    } else if (forma == QLatin1String("5") && semProtocolo) {
        pasta = RetornaPastaUniNFe(8, pastaEmpresaDANFE(cnpj));
        sufixo = QStringLiteral("-nfe.xml");
    } else {
        pasta = RetornaPastaBackupNFe(cnpj, mes, empresa, false);
        sufixo = QStringLiteral("-procnfe.xml");
    }
    p.arquivo = ArquivoNFe(pasta, chave + sufixo);
    p.parametros << QStringLiteral("arquivo=") + p.arquivo << QStringLiteral("COPIAS=1") << QStringLiteral("SAIDAERROS=A");
    if (cancelada && !denegada)
        p.parametros << QStringLiteral("CANCELADA=1") << QStringLiteral("ENVIAEMAIL=0");
    if (l[8].asString() == QLatin1String("S"))
        p.parametros << QStringLiteral("C=") + cnpj + l[7].asString().trimmed();
    p.impresso = !cancelada;
    return p;
}

bool ImprimirDANFE(int idNfComercio)
{
    ParametrosDANFE p = MontaParametrosDANFE(idNfComercio);
    if (p.arquivo.isEmpty())
        platform::ui::refuse(QStringLiteral("Não foi encontrado o registro da NF-e deste documento."));
    while (!QFileInfo::exists(p.arquivo)) {
        const bool recupera =
            platform::ui::messageBox(QStringLiteral("Não foi encontrado o arquivo XML para impressão do DANFE.\n\nArquivo: ")
                                         + p.arquivo
                                         + QStringLiteral("\n\nA recuperação deste arquivo da SEFAZ demora em torno de 20 "
                                                          "segundos. Deseja recuperar este XML?"),
                                     platform::ui::Icon::Warning, platform::ui::Yes | platform::ui::No)
            == platform::ui::Yes;
        if (!recupera)
            throw platform::SilentAbort();
        const Rows l = firstRow(transacaoTelas(),
                                QStringLiteral("select first 1 mc.id_empresa, nfe.cd_chave_acesso_nfe from mov_nf_comercio mc "
                                               "inner join mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio) where "
                                               "mc.id_nf_comercio = :id order by nfe.id_nfe desc"),
                                {{"id", idNfComercio}});
        ValidarParametrosNFe(l[0].asInteger(), false);
        const QString chave = l[1].asString().trimmed();
        const QString pasta = QFileInfo(p.arquivo).path() + QLatin1Char('/');
        auto& r = recuperacaoXMLNFe();
        if (r.regravaSolicitacao)
            r.regravaSolicitacao(idNfComercio);
        if (r.consultaSituacao)
            r.consultaSituacao(chave);
        if (r.renomeia)
            r.renomeia(pasta, chave);
        p.arquivo = ArquivoNFe(pasta, QFileInfo(p.arquivo).fileName());
        if (!QFileInfo::exists(p.arquivo) && r.copiaAutorizado)
            r.copiaAutorizado(idNfComercio, pasta);
        // The file may come back under the transmitter's letter case.
        p.arquivo = ArquivoNFe(pasta, QFileInfo(p.arquivo).fileName());
        p.parametros.replace(0, QStringLiteral("arquivo=") + p.arquivo);
    }
    const bool iniciou = impressoraDANFE().imprime(p.parametros);
    return iniciou && p.impresso;
}

bool ImprimePreviaNFe(int idNfComercio)
{
    const Rows l = firstRow(transacaoTelas(),
                            QStringLiteral("select mc.ds_serie_nf, mc.nr_nota_fiscal, pe.no_cnpj_cpf from mov_nf_comercio mc "
                                           "inner join cad_pessoa pe on (pe.id_pessoa = mc.id_empresa) where "
                                           "mc.id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    if (l.eof())
        return false;
    const QString arquivo = QDir(platform::programFolder()).filePath(
        QStringLiteral("XML/Documento ") + l[0].asString().trimmed() + QLatin1Char('-') + l[1].asString().trimmed()
        + QStringLiteral(".xml"));
    if (!QFileInfo::exists(arquivo))
        platform::ui::refuse(QStringLiteral("Não foi encontrado o arquivo XML para a geração da previa da NFe"));
    return impressoraDANFE().imprime({QStringLiteral("ARQUIVO=") + arquivo, QStringLiteral("COPIAS=1"),
                                      QStringLiteral("SAIDAERROS=A"),
                                      QStringLiteral("CONFIGURACAO=P") + l[2].asString().trimmed()});
}

namespace {

int modeloFiscalNFe(int idNfComercio)
{
    return scalarOr<int>(transacaoTelas(),
                         QStringLiteral("select id_modelo_doc_fiscal from mov_nf_comercio where id_nf_comercio = :id"),
                         {{"id", idNfComercio}}, 0);
}

QString chaveNFeDocumento(int idNfComercio)
{
    return scalarOr<QString>(transacaoTelas(),
                             QStringLiteral("select first 1 nfe.cd_chave_acesso_nfe from mov_nfe nfe where "
                                            "nfe.id_nf_comercio = :id order by nfe.id_nfe desc"),
                             {{"id", idNfComercio}}, QString())
        .trimmed();
}

void abreDetalhesNFe(int idNfComercio, bool modal)
{
    const bool nfse = modeloFiscalNFe(idNfComercio) == 99;
    AbreTelaOperacao(nfse ? QStringLiteral("TfrmDetalhesNFSe") : QStringLiteral("TfrmDetalhesNFe"),
                     {{QStringLiteral("iidNfComercio"), idNfComercio}}, modal);
}

}  // namespace

bool ConsultaNFeNoSite(int idNfComercio)
{
    const QString chave = chaveNFeDocumento(idNfComercio);
    if (telasOperacao().areaTransferencia)
        telasOperacao().areaTransferencia(chave.startsWith(QLatin1String("NFe")) ? chave.mid(3) : chave);
    const QString site = scalarOr<QString>(transacaoTelas(),
                                           QStringLiteral("select first 1 nm_site_consulta_nfe from tab_parametro"), {},
                                           QString())
                             .trimmed();
    if (site.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Não foi informado o link para consulta da NFe no cadastro de parâmetros"));
        return false;
    }
    const int modelo = modeloFiscalNFe(idNfComercio);
    if (modelo == 99) {
        abreDetalhesNFe(idNfComercio, false);
        return false;
    }
    if (modelo != 55)
        return false;
    const QString endereco = site + (chave.startsWith(QLatin1String("NFe")) ? chave.mid(3) : chave);
    const QString esquema = QUrl(endereco).scheme().toLower();
    if (esquema != QLatin1String("http") && esquema != QLatin1String("https"))
        platform::ui::refuse(QStringLiteral("O link para consulta da NFe no cadastro de parâmetros deve ser um endereço "
                                            "http ou https."));
    return telasOperacao().abreEndereco && telasOperacao().abreEndereco(endereco);
}

void DetalhesNFe(int idNfComercio) { abreDetalhesNFe(idNfComercio, true); }

void ConsultaSituacaoNFe(int idNfComercio)
{
    // An NFS-e is consulted by its RPS.
    if (modeloFiscalNFe(idNfComercio) == 99) {
        const QString envio = scalarOr<QString>(transacaoTelas(),
                                                QStringLiteral("select first 1 nfse.cd_chave_envio_dps from mov_nfse nfse "
                                                               "where nfse.id_nf_comercio = :id order by nfse.id_nfse desc"),
                                                {{"id", idNfComercio}}, QString())
                                  .trimmed();
        if (envio.isEmpty()) {
            platform::ui::showInfo(QStringLiteral("Não foi encontrado a chave de acesso para a consulta da NFe !"));
            return;
        }
        GerarConsultaNFSePorRPS(envio);
        abreDetalhesNFe(idNfComercio, true);
        return;
    }
    const int empresa = scalarOr<int>(transacaoTelas(),
                                      QStringLiteral("select id_empresa from mov_nf_comercio where id_nf_comercio = :id"),
                                      {{"id", idNfComercio}}, 0);
    // Without the monitor no answer would ever reach the details (it says why).
    if (!IniciarMonitorDANFE(empresa))
        throw platform::SilentAbort();
    const QString chave = chaveNFeDocumento(idNfComercio);
    if (chave.isEmpty()) {
        platform::ui::showInfo(QStringLiteral("Não foi encontrado a chave de acesso para a consulta da NFe !"));
        return;
    }
    if (!ValidarParametrosNFe(empresa, true))
        throw platform::SilentAbort();
    // The details wait for the answer to a consult: none written, none to wait for.
    if (GerarConsultaSituacaoNFe(chave).isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Não foi possível gerar a consulta da situação da NF-e."));
        throw platform::SilentAbort();
    }
    abreDetalhesNFe(idNfComercio, true);
}

QString CopiaXMLAreaTrabalho(int idNfComercio)
{
    QString caminho;
    if (modeloFiscalNFe(idNfComercio) == 55) {
        const Rows l = firstRow(transacaoTelas(),
                                QStringLiteral("select mc.dt_emissao, mc.id_empresa, emp.no_cnpj_cpf from mov_nf_comercio mc "
                                               "inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa) where "
                                               "mc.id_nf_comercio = :id"),
                                {{"id", idNfComercio}});
        caminho = RetornaPastaBackupNFe(l[2].asString().trimmed(), l[0].asDate().toString(QStringLiteral("yyyyMM")),
                                        l[1].asInteger(), false)
                  + chaveNFeDocumento(idNfComercio) + QStringLiteral("-procnfe.xml");
    } else if (modeloFiscalNFe(idNfComercio) == 99) {
        // Only the national NFS-e keeps its lot answer in a backup folder.
        const Rows l = firstRow(transacaoTelas(),
                                QStringLiteral("select first 1 mc.id_empresa, ns.cd_chave_acesso_nfse, ns.cd_chave_envio_dps "
                                               "from mov_nf_comercio mc left join mov_nfse ns on (ns.id_nf_comercio = "
                                               "mc.id_nf_comercio) where mc.id_nf_comercio = :id order by ns.id_nfse desc"),
                                {{"id", idNfComercio}});
        if (l.eof() || !fiscal::EmissorNacionalNFSe(l[0].asInteger()))
            return QString();
        const QString chave = l[1].asString().trimmed();
        QString pasta = RetornaPastaBackupNFSe(chave, 0);
        if (pasta.isEmpty() || !QDir(pasta).exists())
            pasta = RetornaPastaBackupNFSe(chave, 1);
        if (!pasta.isEmpty())
            caminho = pasta + l[2].asString().trimmed() + QStringLiteral("-ret-loterps.xml");
    }
    AbreTelaOperacao(QStringLiteral("TfrmOpcoesArquivoXMLNF"), {{QStringLiteral("caminho"), caminho}}, true);
    return caminho;
}

QString PrefixoChaveNFe(const QString& cdEstado, const QString& aamm, const QString& cnpj, const QString& serie,
                        const QString& numero)
{
    return QStringLiteral("NFe") + cdEstado.trimmed() + aamm + cnpj.trimmed().rightJustified(14, QLatin1Char('0'))
           + QStringLiteral("55") + serie.trimmed().rightJustified(3, QLatin1Char('0'))
           + numero.trimmed().rightJustified(9, QLatin1Char('0'));
}

bool RecuperaNFeExcluida(int idNfComercio)
{
    const QString sql = QStringLiteral(
        "select first 1 tno.id_modelo_doc_fiscal, tno.st_nota_empresa, tno.st_imprime_nota, mc.id_st_nf, "
        "emp.no_cnpj_cpf, te.cd_estado, mc.ds_serie_nf, mc.dt_emissao, mc.nr_nota_fiscal, "
        "(select first 1 nfe.cd_chave_acesso_nfe from mov_nfe nfe where nfe.id_nf_comercio = mc.id_nf_comercio and "
        "nfe.cd_chave_acesso_nfe is not null) from mov_nf_comercio mc inner join tab_nat_operacao tno on "
        "(tno.id_nat_operacao = mc.id_nat_operacao) inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa) "
        "inner join cad_end_pessoa cep on (cep.id_pessoa = emp.id_pessoa and cep.st_fatura = 'S') inner join "
        "tab_cidade tc on (tc.id_cidade = cep.id_cidade) inner join tab_estado te on (te.sg_estado = tc.sg_estado) "
        "where mc.id_nf_comercio = :id");
    auto& tr = transacaoTelas();
    Rows l = firstRow(tr, sql, {{"id", idNfComercio}});
    if (l.eof())
        platform::ui::refuse(QStringLiteral("Esta operação é válida apenas para NF-e"));
    if (l[0].asInteger() != 55)
        platform::ui::refuse(QStringLiteral("Esta operação é válida apenas para NF-e"));
    if (l[1].asString() != QLatin1String("S") || l[2].asString() != QLatin1String("S"))
        platform::ui::refuse(QStringLiteral("Esta operação é válida apenas para NF-e impressa pela empresa"));
    if (l[3].asInteger() != 2)
        platform::ui::refuse(QStringLiteral("Esta operação é válida apenas para documento com a situação CALCULADO"));
    if (!l[9].asString().trimmed().isEmpty() && !l[9].isNull())
        platform::ui::refuse(QStringLiteral("Este documento já está vinculado aos dados da NF-e"));
    if (l[8].asInteger() == 0) {
        // The number window writes the number when confirmed.
        if (!AbreTelaOperacao(QStringLiteral("TfrmRecuperarNFeExcluida"), {{QStringLiteral("iidNfComercio"), idNfComercio}},
                              true))
            return false;
        l = firstRow(tr, sql, {{"id", idNfComercio}});
        if (l[8].asInteger() == 0)
            return false;
    }
    const QString serie = l[6].asString().trimmed();
    const QString numero = l[8].asString().trimmed();
    const QString prefixo = PrefixoChaveNFe(l[5].asString(), l[7].asDate().toString(QStringLiteral("yyMM")),
                                            l[4].asString(), serie, numero);
    const int idNfe = scalarOr<int>(tr,
                                    QStringLiteral("select first 1 nfe.id_nfe from mov_nfe nfe where "
                                                   "nfe.cd_chave_acesso_nfe starting with :prefixo order by nfe.id_nfe"),
                                    {{"prefixo", prefixo}}, 0);
    if (idNfe == 0)
        platform::ui::refuse(QStringLiteral("Chave de acesso não encontrada. Verifique o emitente, data de emissão, série e "
                                            "número da NF-e."));
    {
        // One unit of work of its own: relink, keyless row, situation and log.
        platform::db::Transaction unidade(&shared::mainConnection().IBDezeridi,
                                          platform::db::Transaction::EndAction::Rollback);
        exec(unidade, QStringLiteral("update mov_nfe set id_nf_comercio = :doc where id_nfe = :nfe"),
             {{"doc", idNfComercio}, {"nfe", idNfe}});
        exec(unidade, QStringLiteral("delete from mov_nfe where id_nf_comercio = :doc and cd_chave_acesso_nfe is null"),
             {{"doc", idNfComercio}});
        shared::GravaSituacaoDocumento(unidade, idNfComercio, 3);
        GravaLogEvento(29, shared::logUser(), idNfComercio, QVariant(), QVariant(), QDateTime(),
                       shared::agoraEmpresa(),
                       QStringLiteral("Recuperada a NF-e Série ") + serie + QStringLiteral(" Nº ") + numero, QString(),
                       &unidade);
        unidade.commit();
    }
    GravaLogProcessoNFe(idNfComercio, QStringLiteral("Gerada uma consulta para recuperação de NF-e excluída"),
                                  shared::mainConnection().IBDezeridi);
    platform::ui::showWarning(QStringLiteral("NF-e recuperada com sucesso"));
    DetalhesNFe(idNfComercio);
    return true;
}

void InstalaNFeOperacao()
{
    auto& a = commercial::acoesNFe();
    a.detalhes = DetalhesNFe;
    a.consultaSite = [](int id) { ConsultaNFeNoSite(id); };
    a.consultaSituacao = ConsultaSituacaoNFe;
    a.copiaXML = [](int id) { CopiaXMLAreaTrabalho(id); };
    a.recupera = RecuperaNFeExcluida;
    impressaoDocumentos().imprimeDANFE = ImprimirDANFE;
    InstalaConsultasNFe();
    InstalaDespachoNFSe();
    InstalaNFSeNacional();
    InstalaNFSeMunicipal();
}

}  // namespace exchange
