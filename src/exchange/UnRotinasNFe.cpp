#include "exchange/UnRotinasNFe.h"
#include "shared/UnDatas.h"

#include "commercial/UnCancelamentoOperacao.h"
#include "exchange/UnMonitorNFe.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnFuncoes.h"
#include "shell/PendingCalls.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace {

using platform::ui::Icon;

const QString& tituloAtencao()
{
    static const QString titulo = QStringLiteral("Atenção");
    return titulo;
}

void avisaAtencao(const QString& texto) { platform::ui::messageBox(texto, Icon::Warning, platform::ui::Ok, tituloAtencao()); }

// A CNPJ or an access key becomes a folder or file name: letters and
// digits only.
bool nomeSimplesNFe(const QString& nome)
{
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z0-9]+$"));
    return simples.match(nome).hasMatch();
}

QString barraFinalNFe(const QString& pasta)
{
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

// The daylight-saving source: the machine's zone and clock by default.
struct RelogioVerao {
    QTimeZone zona;
    std::function<QDateTime()> relogio;
};
RelogioVerao& relogioVerao()
{
    static RelogioVerao r;
    return r;
}

QString& pastaAreaTrabalhoDefinida()
{
    static QString pasta;
    return pasta;
}

// A file of the folder whose name matches without regard to letter case;
// empty when none does. (A name filter without wildcards matches the name
// itself, and filters ignore letter case.)
QString arquivoSemCaixa(const QString& pasta, const QString& nome)
{
    const QDir dir(pasta);
    if (dir.exists(nome))
        return dir.filePath(nome);
    const QStringList achados = dir.entryList({nome}, QDir::Files);
    return achados.isEmpty() ? QString() : dir.filePath(achados.first());
}

}  // namespace

QString ArquivoNFe(const QString& pasta, const QString& nome)
{
    const QString achado = arquivoSemCaixa(pasta, nome);
    return achado.isEmpty() ? pasta + nome : achado;
}

// The settings are asked for with the document open, whose screen keeps
// every menu locked: the way to them is said.
const QString kMenusBloqueadosNFe = QStringLiteral("\rOs menus ficam bloqueados com a operação aberta: feche a operação e abra "
                                                   "Arquivo > Configurações Gerais.");

bool ValidarParametrosNFe(int idEmpresa, bool validar, exchange::NfeCompanyContext* contexto)
{
    auto& tr = shared::mainConnection().IBT_Gen;
    bool resultado = true;
    exchange::NfeCompanyContext& ctx = exchange::nfeCompanyContext();
    const platform::db::Rows empresa = platform::db::firstRow(
        tr, QStringLiteral("select ST_EMITENTE_NFE, no_cnpj_cpf from cad_pessoa where id_pessoa = :id"), {{"id", idEmpresa}});
    ctx.EmpresaEmitenteNFe = empresa.eof() ? QString() : empresa["ST_EMITENTE_NFE"].asString();
    ctx.CNPJEmpresaNFe = empresa.eof() ? QString() : empresa["no_cnpj_cpf"].asString();
    const platform::db::Rows parametros = platform::db::firstRow(
        tr, QStringLiteral("select NM_CAMINHO_RAIZ_NFE, ID_FUSO_HORARIO, ST_HORARIO_DE_VERAO from tab_parametro where id_parametro = 1"));
    const bool semParametros = parametros.eof();
    ctx.PastaRaizNFe = semParametros ? QString() : PastaGravadaNFe(parametros["NM_CAMINHO_RAIZ_NFE"].asString());

    if (validar) {
        if (semParametros || parametros["ID_FUSO_HORARIO"].isNull()) {
            avisaAtencao(QStringLiteral("Procedimento não realizado. Faltou informar o Fuso Horário para NF-e em Arquivo / "
                                        "Configurações Gerais / 5. Documentos Fiscais / 5A. NF-e.")
                         + kMenusBloqueadosNFe);
            resultado = false;
        }
        if (semParametros || parametros["ST_HORARIO_DE_VERAO"].isNull()) {
            avisaAtencao(QStringLiteral("Procedimento não realizado. Faltou marcar ou desmarcar a opção de Horário de Verão em "
                                        "Arquivo / Configurações Gerais / 5. Documentos Fiscais / 5A. NF-e.")
                         + kMenusBloqueadosNFe);
            resultado = false;
        }
        const bool raizVazia = ctx.PastaRaizNFe.trimmed().isEmpty();
        if (!raizVazia)
            ctx.PastaRaizNFe = barraFinalNFe(ctx.PastaRaizNFe);
        if (ctx.EmpresaEmitenteNFe != QLatin1String("S")) {
            avisaAtencao(QStringLiteral("Esta Nossa Zodurad não está marcada como Emitente de NF-e."));
            resultado = false;
        }
        if (raizVazia) {
            avisaAtencao(QStringLiteral("Não foi informada a Pasta para controle da NF-e. Verifique em Configurações Gerais.")
                         + kMenusBloqueadosNFe);
            resultado = false;
        } else if (!QFileInfo(ctx.PastaRaizNFe).isDir()) {
            avisaAtencao(QStringLiteral("A Pasta para controle da NF-e não é válida para este computador. Verifique em "
                                        "Configurações Gerais.")
                         + kMenusBloqueadosNFe);
            resultado = false;
        }
        // The CNPJ names the company's folder: only letters and digits.
        if (ctx.EmpresaEmitenteNFe == QLatin1String("S") && !raizVazia && nomeSimplesNFe(ctx.CNPJEmpresaNFe)) {
            const QString pasta = ctx.PastaRaizNFe + ctx.CNPJEmpresaNFe;
            if (!QDir(pasta).exists())
                QDir().mkdir(pasta);
            if (!QDir(pasta + QStringLiteral("/Validar")).exists())
                QDir().mkdir(pasta + QStringLiteral("/Validar"));
        }
    }
    if (contexto)
        *contexto = ctx;
    return resultado;
}

QString PastaEmpresaNFe(const exchange::NfeCompanyContext& contexto)
{
    return barraFinalNFe(barraFinalNFe(contexto.PastaRaizNFe) + contexto.CNPJEmpresaNFe);
}

QString RetornaPastaRaizNFSe()
{
    return barraFinalNFe(platform::nativePath(LeParametro(QStringLiteral("NM_CAMINHO_RAIZ_NFSE"))));
}

QString RetornaPastaNFSe(int tipo, const QString& raiz, const QString& cnpj)
{
    if (tipo == 99)
        return platform::joinPath(platform::programFolder(), QStringLiteral("NFSe/Retorno"));
    static const char* const sufixos[] = {nullptr, "Envio", "Retorno", "Erro", "Validar", "Retorno/OK"};
    if (tipo < 1 || tipo > 5)
        return QString();
    const QString empresa = platform::joinPath(platform::nativePath(raiz), cnpj);
    return barraFinalNFe(platform::joinPath(empresa, QString::fromLatin1(sufixos[tipo])));
}

void CriarPastasNFSe(const QString& raiz, const QString& cnpj)
{
    if (!nomeSimplesNFe(cnpj))
        return;
    const QString empresa = platform::joinPath(platform::nativePath(raiz), cnpj);
    if (!QDir(empresa).exists())
        QDir().mkdir(empresa);
    for (int tipo = 1; tipo <= 5; ++tipo) {
        const QString pasta = RetornaPastaNFSe(tipo, raiz, cnpj);
        if (!QDir(pasta).exists())
            QDir().mkdir(pasta);
    }
}

bool IniciarUniNFe() { return exchange::MonitorNFeLigado(); }

namespace {

bool monitorLigadoOuAvisa(const QString& efeito)
{
    if (exchange::MonitorNFeLigado())
        return true;
    avisaAtencao(QStringLiteral("O monitor dos documentos fiscais está desligado nesta estação.\n") + efeito);
    return false;
}

}  // namespace

bool IniciarMonitorDANFE(int idEmpresa)
{
    return monitorLigadoOuAvisa(QStringLiteral("A comunicação com a Receita não funcionará."))
           && exchange::VerificaPastasTrocaNFe(idEmpresa, true);
}

bool IniciarMonitorNFSe(int idEmpresa)
{
    return monitorLigadoOuAvisa(QStringLiteral("Os processos de Envio e Recebimento junto a SEFAZ não funcionarão."))
           && exchange::VerificaPastasTrocaNFe(idEmpresa, true);
}

bool VerificarUniDANFE(int idEmpresa)
{
    return monitorLigadoOuAvisa(QStringLiteral("A impressão do DANFE / CCe e envio da NF-e não serão feitos."))
           && exchange::VerificaPastasTrocaNFe(idEmpresa, false);
}

bool HorarioVeraoWindowsAtivo()
{
    const RelogioVerao& r = relogioVerao();
    const QTimeZone zona = r.zona.isValid() ? r.zona : QTimeZone::systemTimeZone();
    const QDateTime agora = r.relogio ? r.relogio() : shared::agoraEmpresa();
    return zona.isDaylightTime(agora);
}

void AjustarHorarioVeraoAutomatico()
{
    if (!exchange::MonitorNFeLigado())
        return;
    auto& banco = shared::mainConnection().IBDezeridi;
    const QString valor = [&] {
        platform::db::Transaction tr(&banco, platform::db::Transaction::EndAction::Rollback);
        const platform::db::Rows p = platform::db::firstRow(
            tr, QStringLiteral("select ST_AJUSTE_AUTO_HR_VERAO, ST_HORARIO_DE_VERAO from tab_parametro where id_parametro = 1"));
        if (p.eof() || p["ST_AJUSTE_AUTO_HR_VERAO"].asString() != QLatin1String("S"))
            return QString();
        const bool verao = HorarioVeraoWindowsAtivo();
        const QString atual = p["ST_HORARIO_DE_VERAO"].asString();
        if (verao && atual != QLatin1String("S"))
            return QStringLiteral("S");
        if (!verao && atual != QLatin1String("N"))
            return QStringLiteral("N");
        return QString();
    }();
    if (valor.isEmpty())
        return;
    platform::db::Transaction tr(&banco, platform::db::Transaction::EndAction::Rollback);
    try {
        platform::db::exec(tr, QStringLiteral("update tab_parametro set st_horario_de_verao = :v"), {{"v", valor}});
        tr.commit();
    } catch (const platform::db::DatabaseError& e) {
        // The parameters being edited on this workstation or another: the
        // next activation tries again.
        if (!e.isLockConflict())
            throw;
        return;
    }
    platform::ui::messageBox(QStringLiteral("IMPORTANTE: O sistema Quorvel %1 automaticamente o Horário de Verão utilizando a "
                                            "configuração do Windows. Caso necessário, desative esta opção nas Configurações "
                                            "Gerais / Documentos Fiscais.")
                                 .arg(valor == QLatin1String("S") ? QStringLiteral("ativou") : QStringLiteral("desativou")),
                             Icon::Warning);
}

void AbrirXMLNFe(int idNFComercio)
{
    const platform::db::Rows nf = platform::db::firstRow(
        shared::mainConnection().IBT_Gen,
        QStringLiteral("select nc.id_empresa, nc.dt_emissao, nc.ds_serie_nf, nc.nr_nota_fiscal, nfe.cd_chave_acesso_nfe,"
                       " p.no_cnpj_cpf from mov_nf_comercio nc"
                       " left join mov_nfe nfe on nfe.id_nf_comercio = nc.id_nf_comercio"
                       " left join cad_pessoa p on p.id_pessoa = nc.id_empresa"
                       " where nc.id_nf_comercio = :id order by nfe.id_nfe desc"),
        {{"id", idNFComercio}});
    QStringList candidatos;
    if (!nf.eof()) {
        const QString chave = nf["cd_chave_acesso_nfe"].asString().trimmed();
        const QString cnpj = nf["no_cnpj_cpf"].asString().trimmed();
        if (nomeSimplesNFe(chave) && nomeSimplesNFe(cnpj)) {
            const QString mes = nf["dt_emissao"].asDate().toString(QStringLiteral("yyyyMM"));
            candidatos << arquivoSemCaixa(RetornaPastaBackupNFe(QString(), mes, nf["id_empresa"].asInteger(), false),
                                          chave + QStringLiteral("-procnfe.xml"));
            candidatos << arquivoSemCaixa(RetornaPastaRaizNFe() + cnpj + QStringLiteral("/Erro/"), chave + QStringLiteral("-nfe.xml"));
        }
        // Series and number are digits; anything else names no file of ours.
        const QString serie = nf["ds_serie_nf"].asString().trimmed();
        const QString numero = nf["nr_nota_fiscal"].asString().trimmed();
        if (nomeSimplesNFe(serie) && nomeSimplesNFe(numero))
            candidatos << platform::joinPath(platform::programFolder(),
                                             QStringLiteral("XML/Documento %1-%2.xml").arg(serie, numero));
    }
    for (const QString& arquivo : candidatos) {
        if (!arquivo.isEmpty() && QFileInfo(arquivo).isFile()) {
            shared::openDesktopUrl(QUrl::fromLocalFile(arquivo));
            return;
        }
    }
    platform::ui::refuse(QStringLiteral("Não foi encontrado o arquivo XML desta NF-e"), Icon::Error);
}

QString CopiarXMLAreaTrabalho(const QString& arquivo, bool abrir)
{
    const QString erro = QStringLiteral("Erro");
    try {
        if (!QFileInfo(arquivo).isFile()) {
            platform::ui::showError(QStringLiteral("XML do Documento não encontrado."));
            return QString();
        }
        const QString area = pastaAreaTrabalhoDefinida().isEmpty()
                                 ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                                 : pastaAreaTrabalhoDefinida();
        if (area.isEmpty() || !QFileInfo(area).isDir()) {
            platform::ui::messageBox(QStringLiteral("Não foi possível localizar a área de trabalho do Windows."), Icon::Error,
                                     platform::ui::Ok, erro);
            return QString();
        }
        const QString pasta = platform::joinPath(area, QStringLiteral("XML DFE"));
        if (!QFileInfo(pasta).isDir() && !QDir().mkdir(pasta)) {
            platform::ui::messageBox(QStringLiteral("Não foi possível criar a pasta \"XML DFE\" na área de trabalho."), Icon::Error,
                                     platform::ui::Ok, erro);
            return QString();
        }
        const QString copia = platform::joinPath(pasta, QFileInfo(arquivo).fileName());
        if (QFileInfo::exists(copia))
            QFile::remove(copia);
        if (!QFile::copy(arquivo, copia)) {
            platform::ui::messageBox(QStringLiteral("Falha ao copiar o XML para a pasta XML DFE."), Icon::Error, platform::ui::Ok, erro);
            return QString();
        }
        if (abrir)
            shared::openDesktopUrl(QUrl::fromLocalFile(copia));
        return copia;
    } catch (const std::exception& e) {
        platform::ui::messageBox(QStringLiteral("Erro ao copiar o XML: ") + QString::fromUtf8(e.what()), Icon::Error,
                                 platform::ui::Ok, erro);
        return QString();
    }
}

void CopiarNomeDocumentoFiscal(int idNFComercio)
{
    const platform::db::Rows nf = platform::db::firstRow(
        shared::mainConnection().IBT_Gen,
        QStringLiteral("select nc.id_modelo_doc_fiscal, nc.ds_serie_nf, nc.nr_nota_fiscal, p.nm_pesquisa from mov_nf_comercio nc"
                       " left join cad_pessoa p on p.id_pessoa = nc.id_destinatario_remetente"
                       " where nc.id_nf_comercio = :id"),
        {{"id", idNFComercio}});
    if (nf.eof())
        return;
    const QString nome = TratarTextoXML(nf["nm_pesquisa"].asString().trimmed());
    const QString numero = nf["nr_nota_fiscal"].asString();
    const QString texto = nf["id_modelo_doc_fiscal"].asInteger() == 99
                              ? nome + QStringLiteral(" NFS-e ") + numero
                              : nome + QStringLiteral(" NF-e ") + nf["ds_serie_nf"].asString().trimmed() + QLatin1Char(' ') + numero;
    shared::copyToClipboard(texto);
}

void CopiarNomeBoleto(int idFinanceiro)
{
    const platform::db::Rows fin = platform::db::firstRow(
        shared::mainConnection().IBT_Gen,
        QStringLiteral("select f.no_documento, f.dt_emissao, p.nm_pesquisa from mov_financeiro f"
                       " left join cad_pessoa p on p.id_pessoa = f.id_pessoa where f.id_financeiro = :id"),
        {{"id", idFinanceiro}});
    if (fin.eof())
        return;
    shared::copyToClipboard(QStringLiteral("Boleto ") + RemoveCaracteresEspeciais(fin["no_documento"].asString().trimmed())
                            + QLatin1Char(' ') + fin["nm_pesquisa"].asString().trimmed() + QLatin1Char(' ')
                            + fin["dt_emissao"].asDate().toString(QStringLiteral("dd-MM-yyyy")));
}

namespace exchange {

void setRelogioHorarioVerao(QTimeZone zona, std::function<QDateTime()> relogio)
{
    relogioVerao() = {std::move(zona), std::move(relogio)};
}

void setPastaAreaTrabalho(const QString& pasta) { pastaAreaTrabalhoDefinida() = pasta; }

void InstalaRotinasNFe()
{
    shell::setAjusteHorarioVerao(&AjustarHorarioVeraoAutomatico);
    commercial::setServicosCancelamento({[](int idEmpresa, int) { return ValidarParametrosNFe(idEmpresa, true); }});
}

}  // namespace exchange
