#include "exchange/UnAcompanhamentoNFe.h"

#include "commercial/UnAcessoDados.h"
#include "exchange/UnConsultasNFe.h"
#include "exchange/UnLogProcessoNFe.h"
#include "exchange/UnNFeOperacao.h"
#include "exchange/UnPastasNFe.h"
#include "exchange/UnRotinasNFe.h"
#include "exchange/UnStatusNFe.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnWeb.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

namespace exchange {

namespace {

using commercial::transacaoTelas;
using platform::db::Rows;

const QString kTituloAcompanhamento = QStringLiteral("Aviso do Sistema");

QString codigoTexto(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

int codigoInteiro(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }

bool aguardaRetorno()
{
    return platform::ui::messageBox(QStringLiteral("O sistema ainda não obteve retorno da Receita.\r Deseja aguardar ?"),
                                    platform::ui::Icon::Warning, platform::ui::Yes | platform::ui::No,
                                    kTituloAcompanhamento)
           == platform::ui::Yes;
}

void avisoAcompanhamento(const QString& texto, platform::ui::Icon icone = platform::ui::Icon::Information)
{
    platform::ui::messageBox(texto, icone, platform::ui::Ok, kTituloAcompanhamento);
}

}  // namespace

QDate DataControleNotaDenegada() { return QDate(2024, 9, 9); }

RegistroNFe LeRegistroNFe(int idNfComercio)
{
    const Rows l = firstRow(
        transacaoTelas(),
        QStringLiteral("select first 1 nfe.cd_st_nfe, nfe.cd_st_cancel_nfe, nfe.cd_st_sit_nfe, nfe.cd_st_recebto_nfe, "
                       "nfe.cd_st_lote_nfe, nfe.cd_chave_acesso_nfe, nfe.no_prot_cancel_nfe, mc.ds_serie_nf, "
                       "nfe.tx_log_processo, mc.dt_emissao, mc.id_empresa, mc.id_nat_operacao, nfe.no_protocolo_nfe, "
                       "nfe.dh_remessa_nfe, fe.ds_opcao_tabela, amb.ds_opcao_tabela, fin.ds_opcao_tabela, "
                       "can.ds_opcao_tabela, nfe.no_cod_numerico_nfe, nfe.no_lote_nfe, nfe.no_recibo_nfe, "
                       "nfe.no_prot_sit_nfe, nfe.dh_recebto_nfe, nfe.dh_processa_nfe, nfe.dh_cancel_nfe, "
                       "nfe.dh_situacao_nfe from mov_nf_comercio mc "
                       "left join mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio) "
                       "left join tab_opcao_tabela fe on (fe.id_opcao_tabela = nfe.id_forma_emissao_nfe) "
                       "left join tab_opcao_tabela amb on (amb.id_opcao_tabela = nfe.id_ambiente_nfe) "
                       "left join tab_opcao_tabela fin on (fin.id_opcao_tabela = nfe.id_finalidade_nfe) "
                       "left join tab_opcao_tabela can on (can.id_opcao_tabela = nfe.id_motivo_cancel_nfe) "
                       "where mc.id_nf_comercio = :id order by nfe.id_nfe desc"),
        {{"id", idNfComercio}});
    RegistroNFe r;
    if (l.eof())
        return r;
    r.cdStNfe = l[0].value();
    r.cdStCancel = l[1].value();
    r.cdStSit = l[2].value();
    r.cdStRecebto = l[3].value();
    r.cdStLote = l[4].value();
    r.chave = l[5].asString().trimmed();
    r.protocoloCancelamento = l[6].asString().trimmed();
    r.serie = l[7].asString().trimmed();
    r.logProcesso = l[8].asString();
    r.emissao = l[9].asDate();
    r.idEmpresa = l[10].asInteger();
    r.idNatOperacao = l[11].asInteger();
    r.protocolo = l[12].asString().trimmed();
    r.remessa = l[13].isNull() ? QDateTime() : l[13].asDateTime();
    auto texto = [&l](int i) { return l[i].isNull() ? QString() : l[i].asString().trimmed(); };
    auto momento = [&l](int i) { return l[i].isNull() ? QDateTime() : l[i].asDateTime(); };
    r.formaEmissao = texto(14);
    r.ambiente = texto(15);
    r.finalidade = texto(16);
    r.motivoCancelamento = texto(17);
    r.codigoNumerico = texto(18);
    r.lote = texto(19);
    r.recibo = texto(20);
    r.protocoloSituacao = texto(21);
    r.recebimento = momento(22);
    r.processamento = momento(23);
    r.cancelamento = momento(24);
    r.situacao = momento(25);
    return r;
}

AcompanhamentoNFe::AcompanhamentoNFe(int idNfComercio, EstadoAcompanhamentoNFe& estado, OperacaoAcompanhada& operacao)
    : id_(idNfComercio), estado_(estado), operacao_(operacao)
{
}

void AcompanhamentoNFe::inicia()
{
    imprimiu_ = false;
    duplicidadeAtiva_ = true;
    ultimaConsulta_ = QDateTime();
}

bool AcompanhamentoNFe::tickAcompanhamento(const QDate& hoje)
{
    const RegistroNFe r = LeRegistroNFe(id_);
    const int st = codigoInteiro(r.cdStNfe);
    const int cancel = codigoInteiro(r.cdStCancel);
    const bool imprimir = estado_.acao == QLatin1String("imprimir");
    if (!r.protocoloCancelamento.isEmpty() && estado_.imprimirDANFECancelamento) {
        estado_.imprimirDANFECancelamento = false;
        ImprimirDANFECancelado(id_);
    }
    if (st == 100 && imprimir) {
        if (!imprimiu_) {
            // Set first: a missing file is told once, not every second.
            imprimiu_ = true;
            ImprimirDANFEAutorizado(id_);
        }
        return true;
    }
    if ((cancel == 135 || cancel == 155) && estado_.acao == QLatin1String("cancelar"))
        return true;
    return !r.cdStNfe.isNull() && StatusDenegacaoNFe(st, hoje) && imprimir;
}

bool AcompanhamentoNFe::tickDuplicidade(const QDateTime& agora)
{
    if (!duplicidadeAtiva_)
        return false;
    const RegistroNFe r = LeRegistroNFe(id_);
    const bool duplicada = codigoInteiro(r.cdStNfe) == 204;
    const bool cancelamentoDuplicado = codigoInteiro(r.cdStCancel) == 573;
    if (!duplicada && !cancelamentoDuplicado)
        return false;
    // A 573 that the monitor has not replaced yet asks again once a minute.
    const bool consulta = duplicada || !ultimaConsulta_.isValid() || ultimaConsulta_.secsTo(agora) >= 60;
    if (consulta && ValidarParametrosNFe(r.idEmpresa, true)) {
        ultimaConsulta_ = agora;
        GerarConsultaSituacaoNFe(r.chave);
    }
    if (!duplicada)
        return false;
    duplicidadeAtiva_ = false;
    avisoAcompanhamento(QStringLiteral("Houve um atraso no retorno da Receita Estadual. Tente imprimir novamente"),
                        platform::ui::Icon::Warning);
    return true;
}

bool AcompanhamentoNFe::podeFechar(const QDate& hoje)
{
    const Rows l = firstRow(transacaoTelas(),
                            QStringLiteral("select first 1 mn.cd_st_nfe, mnc.id_st_nf, mn.cd_st_cancel_nfe, "
                                           "mn.no_prot_cancel_nfe from mov_nfe mn inner join mov_nf_comercio mnc on "
                                           "mnc.id_nf_comercio = mn.id_nf_comercio where mnc.id_nf_comercio = :id "
                                           "order by mn.id_nfe desc"),
                            {{"id", id_}});
    const QString s = l.eof() ? QString() : codigoTexto(l[0].value());
    const QString c = l.eof() ? QString() : codigoTexto(l[2].value());
    const QString protCancel = l.eof() ? QString() : l[3].asString().trimmed();
    const int situacao = l.eof() ? 0 : l[1].asInteger();
    const bool denegada = !s.isEmpty() && StatusDenegacaoNFe(s.toInt(), hoje);
    if (!estado_.imprimirAcionado && s == QLatin1String("100") && c.isEmpty() && protCancel.isEmpty() && situacao == 2) {
        // A calculated document whose NF-e was authorised after its
        // follow-up ended (the clerk left the details before the answer) is
        // issued when the details find the authorisation.
        operacao_.statusNF(3);
        operacao_.habilitaCancelamento();
    }
    if (estado_.imprimirAcionado) {
        if (s.isEmpty()) {
            if (aguardaRetorno())
                return false;
        } else if (s == QLatin1String("100")) {
            if (protCancel.isEmpty()) {
                operacao_.statusNF(3);
                estado_.imprimirAcionado = false;
                operacao_.habilitaCancelamento();
            }
        } else if (denegada) {
            estado_.cancelarDocumento = true;
            avisoAcompanhamento(QStringLiteral(
                "Esta NF-e foi DENEGADA pela SEFAZ. Entre em contato com o seu cliente para informar sobre esta "
                "ocorrência. Esta NF-e ficará registrada no sistema como CANCELADA e não poderá ser utilizada para o "
                "transporte da mercadoria."));
        } else {
            avisoAcompanhamento(QStringLiteral("O uso desta NFe não foi autorizado pela SEFA do seu estado.\rVerifique o "
                                               "motivo e tome as ações necessárias."));
        }
    }
    if (!estado_.cancelarDocumento)
        return true;
    if (denegada) {
        operacao_.statusNF(4);
        operacao_.cancelarDocumento(QStringLiteral(" DOCUMENTO CANCELADO EM "), false);
        estado_.cancelarDocumento = false;
        GravarMotivoCancelamento(id_, -308);
    } else if (c.isEmpty() && s != QLatin1String("100")) {
        if (aguardaRetorno())
            return false;
    } else if (!c.isEmpty() && c != QLatin1String("101") && c != QLatin1String("135") && c != QLatin1String("155")) {
        avisoAcompanhamento(QStringLiteral("O cancelamento desta NFe não foi homologado pela SEFA do seu estado.\rVerifique "
                                           "o motivo e tome as ações necessárias."));
    } else if (!c.isEmpty()) {
        operacao_.statusNF(4);
        operacao_.cancelarDocumento(QStringLiteral(" DOCUMENTO CANCELADO EM "), false);
        estado_.cancelarDocumento = false;
    }
    return true;
}

QStringList ParametrosDANFEAutorizado(int idNfComercio, QString* arquivo)
{
    const Rows l = firstRow(
        transacaoTelas(),
        QStringLiteral("select tno.qt_copias, pe.no_cnpj_cpf, mc.id_empresa, mc.id_transportadora, mc.dt_emissao, "
                       "tp.nm_caminho_raiz_nfe, mc.id_destinatario_remetente from mov_nf_comercio mc inner join "
                       "tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao) inner join cad_pessoa pe on "
                       "(pe.id_pessoa = mc.id_empresa) inner join tab_parametro tp on (tp.id_parametro = 1) where "
                       "mc.id_nf_comercio = :id"),
        {{"id", idNfComercio}});
    if (l.eof())
        return {};
    const QString cnpj = l[1].asString().trimmed();
    const QString caminho = ArquivoNFe(RetornaPastaUniNFe(9, RetornaPastaRaizNFe() + cnpj)
                                           + l[4].asDate().toString(QStringLiteral("yyyyMM")) + QLatin1Char('/'),
                                       LeRegistroNFe(idNfComercio).chave + QStringLiteral("-procnfe.xml"));
    if (arquivo)
        *arquivo = caminho;
    const int copias = l[0].asInteger() >= 1 ? l[0].asInteger() : 1;
    QStringList p{QStringLiteral("ARQUIVO=") + caminho, QStringLiteral("COPIAS=") + QString::number(copias),
                  QStringLiteral("SAIDAERROS=A"), QStringLiteral("CONFIGURACAO=") + cnpj, QStringLiteral("EE=1")};
    const QString destinatario = RetornaEmailsNFe(l[6].asInteger());
    if (destinatario.length() > 60)
        p << QStringLiteral("E=") + destinatario;
    if (LeParametro(QStringLiteral("ST_ENVIAR_NFE_EMPRESA")) == QLatin1String("S")) {
        const QString empresa = RetornaEmailsNFe(l[2].asInteger());
        if (!empresa.isEmpty())
            p << QStringLiteral("EC=") + empresa;
    }
    int eo = -1;
    if (LeParametro(QStringLiteral("ST_ENVIAR_NFE_CONTAB")) == QLatin1String("S")) {
        const QString contador = RetornaEmailsNFe(RetornaEscritorioContabil(l[2].asInteger()));
        if (!contador.isEmpty()) {
            eo = p.size();
            p << QStringLiteral("EO=") + contador;
        }
    }
    if (LeParametro(QStringLiteral("ST_ENVIAR_NFE_TRANSP")) == QLatin1String("S")) {
        const QString transportador = RetornaEmailsNFe(l[3].asInteger());
        if (!transportador.isEmpty()) {
            if (eo >= 0)
                p[eo] += QLatin1Char(';') + transportador;
            else
                p << QStringLiteral("EO=") + transportador;
        }
    }
    return p;
}

bool ImprimirDANFEAutorizado(int idNfComercio)
{
    QString arquivo;
    const QStringList p = ParametrosDANFEAutorizado(idNfComercio, &arquivo);
    if (p.isEmpty())
        return false;
    if (!QFileInfo::exists(arquivo)) {
        platform::ui::messageBox(QStringLiteral("O arquivo de NFe \"") + arquivo + QStringLiteral("\" não foi encontrado.\r\n")
                                     + QStringLiteral("Não pode imprimir o DANFE."),
                                 platform::ui::Icon::Warning, platform::ui::Ok, QStringLiteral("Atenção"));
        return false;
    }
    if (!impressoraDANFE().imprime(p)) {
        platform::ui::showWarning(QStringLiteral("O DANFE não foi impresso: o programa de impressão do DANFE não iniciou."));
        return false;
    }
    GravaLogProcessoNFe(idNfComercio, QStringLiteral("Gerada a solicitação ao Uninfe para impressão da NF-e"),
                        shared::mainConnection().IBDezeridi);
    return true;
}

bool ImprimirDANFECancelado(int idNfComercio)
{
    const RegistroNFe r = LeRegistroNFe(idNfComercio);
    const NfeCompanyContext& ctx = nfeCompanyContext();
    const QString arquivo =
        ArquivoNFe(RetornaPastaBackupNFe(ctx.CNPJEmpresaNFe, r.emissao.toString(QStringLiteral("yyyyMM")), r.idEmpresa, false),
                   r.chave + QStringLiteral("-procnfe.xml"));
    QStringList p{QStringLiteral("ARQUIVO=") + arquivo, QStringLiteral("COPIAS=1"), QStringLiteral("SAIDAERROS=A"),
                  QStringLiteral("CANCELADA=1"), QStringLiteral("ENVIAEMAIL=0")};
    if (RetornaConfigUniDANFE(r.idNatOperacao) == QLatin1String("S"))
        p << QStringLiteral("C=") + nfeCompanyContext().CNPJEmpresaNFe + r.serie;
    if (!impressoraDANFE().imprime(p)) {
        platform::ui::showWarning(QStringLiteral("O DANFE não foi impresso: o programa de impressão do DANFE não iniciou."));
        return false;
    }
    return true;
}

QString EnderecoPesquisaRejeicao(const QString& codigo)
{
    const QString base = QSettings(shared::programIni(), QSettings::IniFormat)
                             .value(QStringLiteral("NFe/pesquisaRejeicao"))
                             .toString()
                             .trimmed();
    QUrl url(base);
    const QString esquema = url.scheme().toLower();
    if (base.isEmpty() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return QString();
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("s"),
                   QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("\"Rejeição ") + codigo)));
    url.setQuery(q);
    return url.toString(QUrl::FullyEncoded);
}

DetalhesSituacao MostrarDetalhesSituacao(const QString& codigo)
{
    DetalhesSituacao d;
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return d;
    if (c.startsWith(QLatin1Char('1'))) {
        const Rows l = firstRow(transacaoTelas(),
                                QStringLiteral("select first 1 tot.ds_opcao_tabela, tot.ds_obs from tab_opcao_tabela tot "
                                               "where tot.id_tabela = 52 and tot.cd_opcao_tabela = :codigo"),
                                {{"codigo", c}});
        if (!l.eof() && !l[0].asString().trimmed().isEmpty()) {
            d.descricao = l[0].asString().trimmed();
            d.acao = l[1].asString().trimmed();
        }
        return d;
    }
    const QString endereco = EnderecoPesquisaRejeicao(c);
    if (endereco.isEmpty()) {
        platform::ui::showInfo(QStringLiteral("Informe o endereço de pesquisa das rejeições da NF-e nas configurações "
                                              "da estação."));
        return d;
    }
    d.abriuPesquisa = shared::openDesktopUrl(QUrl(endereco, QUrl::StrictMode));
    return d;
}

void GravarMotivoCancelamento(int idNfComercio, int idMotivo)
{
    // On the forms' transaction: the document on the screen is saved there.
    auto& unidade = transacaoTelas();
    exec(unidade, QStringLiteral("update mov_nf_comercio set id_motivo_cancel_nfe = :motivo where id_nf_comercio = :id"),
         {{"motivo", idMotivo}, {"id", idNfComercio}});
    exec(unidade, QStringLiteral("update mov_nfe set id_motivo_cancel_nfe = :motivo where id_nf_comercio = :id"),
         {{"motivo", idMotivo}, {"id", idNfComercio}});
    unidade.commitWork();
}

}  // namespace exchange
